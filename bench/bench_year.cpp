/*
 * Writes twelve months from April 2026 with departments, through WriteBenchMonths, into a fresh
 * mkdtemp folder once per process. It adds up the sizes of all twelve slip files and registers
 * removal of the folder at exit. A function-local static holds the result.
 */
#include "bench_year.h"

#include <cstdlib>

#include "bench_books.h"
#include "data_paths.h"

namespace {

constexpr int kMonthsOfAYear = 12;

BenchYear WriteBenchYear() {
    char pattern[] = "/tmp/mototyou-bench-year-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr) std::abort();
    BenchYear year{std::string(made) + "/", {2026, 4}, {2027, 3}, 0};
    BenchOptions first;
    first.year = year.first.year;
    first.month = year.first.month;
    first.departments = true;
    WriteBenchMonths(year.dir, first, kMonthsOfAYear);
    // Walks from first to last a month at a time; with {2026, 4} to {2027, 3} that is twelve slip
    // files.
    for (YearMonth month = year.first; month <= year.last; month = AddMonths(month, 1)) {
        year.slipFileBytes += std::filesystem::file_size(
            SlipFilePath(YearFolderPath(year.dir.string(), month), month));
    }
    std::atexit([] { std::filesystem::remove_all(TheBenchYear().dir); });
    return year;
}

}  // namespace

const BenchYear& TheBenchYear() {
    static const BenchYear year = WriteBenchYear();
    return year;
}
