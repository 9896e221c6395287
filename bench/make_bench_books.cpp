// mototyou-bench-books DIR [--lines N] [--journal FILE]: writes the benchmark
// month (May 2026, about N slip lines, 50,000 by default) into DIR, the
// folder the ledger program is started with, and the same postings as a
// plain-text journal into FILE.
//
// mototyou-bench-books DIR --year [--lines N] [--journal FILE]: writes the
// benchmark year instead, the fiscal year April 2026 to March 2027 of such
// months, every slip with a department code and the carry-forwards following
// on from month to month, and the year's postings as one journal into FILE.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "bench_books.h"
#include "calendar.h"

namespace {

constexpr const char* kUsage =
    "usage: mototyou-bench-books DIR [--lines N] [--journal FILE]\n"
    "       mototyou-bench-books DIR --year [--lines N] [--journal FILE]";
constexpr YearMonth kBenchYearStart{2026, 4};
constexpr int kMonthsOfAYear = 12;

struct Arguments {
    std::filesystem::path dir;
    std::filesystem::path journal;
    BenchOptions options;
    bool year = false;
    bool usable = true;
};

Arguments Parse(int argc, char* argv[]) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool valued = i + 1 < argc;
        if (argument == "--lines" && valued) {
            arguments.options.lines = std::stoul(argv[++i]);
        } else if (argument == "--year") {
            arguments.year = true;
        } else if (argument == "--journal" && valued) {
            arguments.journal = argv[++i];
        } else if (arguments.dir.empty() && !argument.starts_with("--")) {
            arguments.dir = argument;
        } else {
            arguments.usable = false;
        }
    }
    arguments.usable = arguments.usable && !arguments.dir.empty();
    return arguments;
}

void WriteBenchYear(const std::filesystem::path& dir, const BenchOptions& first,
                    const std::filesystem::path& journalFile) {
    if (journalFile.empty()) {
        WriteBenchMonths(dir, first, kMonthsOfAYear);
        return;
    }
    std::ofstream journal(journalFile, std::ios::binary);
    WriteBenchMonths(dir, first, kMonthsOfAYear, &journal);
    if (!journal.flush()) throw std::runtime_error("cannot write " + journalFile.string());
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        const Arguments arguments = Parse(argc, argv);
        if (!arguments.usable) {
            std::cerr << kUsage << "\n";
            return 2;
        }
        if (arguments.year) {
            BenchOptions first = arguments.options;
            first.year = kBenchYearStart.year;
            first.month = kBenchYearStart.month;
            first.departments = true;
            WriteBenchYear(arguments.dir, first, arguments.journal);
            std::cout << "wrote " << kMonthsOfAYear << " months into " << arguments.dir.string()
                      << "\n";
            return 0;
        }
        const BenchBooks books = BuildBenchBooks(arguments.options);
        WriteBenchBooks(arguments.dir, books);
        if (!arguments.journal.empty()) WriteBenchJournal(arguments.journal, books);
        std::cout << "wrote " << books.accounts.size() << " accounts and "
                  << BenchSlipLines(books).size() << " slip lines in " << books.slips.size()
                  << " slips into " << arguments.dir.string() << "\n";
    } catch (const std::exception& error) {
        std::cerr << "mototyou-bench-books: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
