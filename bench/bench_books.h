#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "data_records.h"
#include "demo_journal.h"

// One busy month for the benchmarks: a full grid of accounts and tens of
// thousands of slip lines, the same postings also as a plain-text journal
// that general ledger tools read.

struct BenchBooks {
    int year = 0;
    int month = 0;
    std::vector<AccountRecord> accounts;
    std::vector<CarryForwardRecord> carryForwards;
    std::vector<DemoSlip> slips;  // in file order
};

struct BenchOptions {
    int year = 2026;
    int month = 5;  // 31 days
    std::size_t lines = 50'000;
    std::uint32_t seed = 20260501;
    // Each slip of one department, its lines coded "1" to "4"; without,
    // department codes are empty. The other draws stay the same either way.
    bool departments = false;
};

// Slips of 1 to 6 lines on every day of the month, simple ones and compound
// ones with several accounts on one side, over the 134 accounts that fill
// the account buttons. Every account gets postings, fewer than the ledger
// grid's own rows. The same options always give the same books.
BenchBooks BuildBenchBooks(const BenchOptions& options);

// The slips laid out as lines, as the slip file holds them.
std::vector<SlipLine> BenchSlipLines(const BenchBooks& books);

// Writes 設定/勘定科目 and the month's 振伝 and 繰越 files under `dir`.
void WriteBenchBooks(const std::filesystem::path& dir, const BenchBooks& books);

// A run of `count` busy months from `first`'s month on, each as
// BuildBenchBooks makes it from `first`'s options with the seed of its own
// year and month (YYYYMM01, so May 2026 is the benchmark month's), written
// as WriteBenchBooks writes one. The first month's carry-forwards are its
// own opening balances; every later month's are the previous month's plus
// its postings, so that the carry-forwards follow on. With `journal`, the
// months' postings are appended to it as AppendBenchJournal writes them.
void WriteBenchMonths(const std::filesystem::path& dir, const BenchOptions& first, int count,
                      std::ostream* journal = nullptr);

// The same postings as a journal: one transaction per slip, dated by its
// day, one posting per debit (positive) and per credit (negative).
void WriteBenchJournal(const std::filesystem::path& file, const BenchBooks& books);

// The same journal text appended to `out`, for books of several months.
void AppendBenchJournal(std::ostream& out, const BenchBooks& books);
