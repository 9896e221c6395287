// mototyou-bench-books DIR [--lines N] [--journal FILE]: writes the benchmark
// month (May 2026, about N slip lines, 50,000 by default) into DIR, the
// folder the ledger program is started with, and the same postings as a
// plain-text journal into FILE.

#include <filesystem>
#include <iostream>
#include <string>

#include "bench_books.h"

namespace {

constexpr const char* kUsage = "usage: mototyou-bench-books DIR [--lines N] [--journal FILE]";

struct Arguments {
    std::filesystem::path dir;
    std::filesystem::path journal;
    BenchOptions options;
    bool usable = true;
};

Arguments Parse(int argc, char* argv[]) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool valued = i + 1 < argc;
        if (argument == "--lines" && valued) {
            arguments.options.lines = std::stoul(argv[++i]);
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

}  // namespace

int main(int argc, char* argv[]) {
    try {
        const Arguments arguments = Parse(argc, argv);
        if (!arguments.usable) {
            std::cerr << kUsage << "\n";
            return 2;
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
