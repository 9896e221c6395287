/*
 * Writes the default benchmark month once per process into a fresh temporary folder made by
 * mkdtemp, records the size of its slip file, and registers removal of the folder at exit. The
 * folder stays alive through a function-local static.
 */
#include "bench_month.h"

#include <cstdlib>

#include "bench_books.h"
#include "data_paths.h"

namespace {

BenchMonth WriteBenchMonth() {
    char pattern[] = "/tmp/mototyou-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr) std::abort();
    const BenchOptions options;
    BenchMonth month{std::string(made) + "/", {options.year, options.month}, 0};
    WriteBenchBooks(month.dir, BuildBenchBooks(options));
    month.slipFileBytes = std::filesystem::file_size(
        SlipFilePath(YearFolderPath(month.dir.string(), month.month), month.month));
    // The lambda captures nothing, so it looks the folder up again through TheBenchMonth.
    std::atexit([] { std::filesystem::remove_all(TheBenchMonth().dir); });
    return month;
}

}  // namespace

const BenchMonth& TheBenchMonth() {
    static const BenchMonth month = WriteBenchMonth();
    return month;
}
