// mototyou-bench-year DIR [--lines N] [--journal FILE]: writes fiscal year
// 2026 (April 2026 to March 2027) into DIR, each month made as the benchmark
// month is (about N slip lines, 50,000 by default), and the year's postings
// as one plain-text journal into FILE. April's carry-forwards are the
// benchmark month's opening balances; every later month's are the previous
// month's plus its postings, so the carry-forwards follow on.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <utility>

#include "bench_books.h"

namespace {

// --lines and --journal take the next argument as their value; a lone `DIR` is the only argument
// without dashes.
constexpr const char* kUsage = "usage: mototyou-bench-year DIR [--lines N] [--journal FILE]";
constexpr int kFirstYear = 2026;
constexpr int kMonths = 12;

struct Arguments {
    std::filesystem::path dir;
    std::filesystem::path journal;
    // Defaults to the benchmark month's line target.
    std::size_t lines = BenchOptions{}.lines;
    bool usable = true;
};

// A flag at the end with no value, an unknown flag or a second folder makes the arguments
// unusable; a non-numeric --lines makes stoul throw, which main reports as exit 1.
Arguments Parse(int argc, char* argv[]) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool valued = i + 1 < argc;
        if (argument == "--lines" && valued) {
            arguments.lines = std::stoul(argv[++i]);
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

// Debit and credit carried forward, by account.
using Carried = std::map<std::string, std::pair<long long, long long>>;

// Matches the helpers in bench_books.cpp: opening balances, replacing a month's carry-forwards,
// and adding up postings.
Carried Opening(const BenchBooks& books) {
    Carried carried;
    for (const CarryForwardRecord& record : books.carryForwards) {
        carried[record.name] = {std::stoll(record.debit), std::stoll(record.credit)};
    }
    return carried;
}

void CarryInto(BenchBooks& books, const Carried& carried) {
    books.carryForwards.clear();
    for (const AccountRecord& account : books.accounts) {
        const auto found = carried.find(account.name);
        if (found == carried.end()) continue;
        books.carryForwards.push_back({account.name, std::to_string(found->second.first),
                                       std::to_string(found->second.second)});
    }
}

void AddPostings(Carried& carried, const BenchBooks& books) {
    for (const DemoSlip& slip : books.slips) {
        for (const DemoEntry& entry : slip.debits) carried[entry.account].first += entry.amount;
        for (const DemoEntry& entry : slip.credits) carried[entry.account].second += entry.amount;
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        const Arguments arguments = Parse(argc, argv);
        if (!arguments.usable) {
            std::cerr << kUsage << "\n";
            return 2;
        }
        std::ofstream journal;
        if (!arguments.journal.empty()) journal.open(arguments.journal, std::ios::binary);
        Carried carried;
        std::size_t lines = 0;
        for (int i = 0; i < kMonths; ++i) {
            BenchOptions options;
            // Nine months in the first year, then three: i = 0 gives April 2026, i = 8 December
            // 2026, i = 9 gives (12 % 12) + 1 = January 2027 and i = 11 March 2027.
            options.year = kFirstYear + (i >= 9 ? 1 : 0);
            options.month = (3 + i) % 12 + 1;
            options.lines = arguments.lines;
            // The seed is the default plus i, so April is drawn from the benchmark month's seed
            // 20260501, and its opening balances are the benchmark month's.
            options.seed += static_cast<std::uint32_t>(i);
            BenchBooks books = BuildBenchBooks(options);
            // Only the first month's drawn balances are kept; later months carry the running
            // totals from before their postings.
            if (i == 0) carried = Opening(books);
            CarryInto(books, carried);
            AddPostings(carried, books);
            WriteBenchBooks(arguments.dir, books);
            if (journal.is_open()) AppendBenchJournal(journal, books);
            // Lays each month's slips out again only to count lines for the report.
            lines += BenchSlipLines(books).size();
        }
        // Flush catches write errors on the journal.
        if (journal.is_open() && !journal.flush()) {
            throw std::runtime_error("cannot write " + arguments.journal.string());
        }
        std::cout << "wrote " << lines << " slip lines in 12 months into " << arguments.dir.string()
                  << "\n";
    } catch (const std::exception& error) {
        std::cerr << "mototyou-bench-year: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
