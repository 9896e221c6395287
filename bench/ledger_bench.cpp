// One account's ledger built in process on the benchmark month: clear,
// carry-forward row, postings and sort, with the month's files read afresh
// (as --ledger does) and from the month read once (as clicks and printing do).

#include <benchmark/benchmark.h>

#include <iostream>

#include "bench_month.h"
#include "books.h"
#include "grobal.h"
#include "ledger_builder.h"
#include "ledger_columns.h"
#include "ledger_load.h"
#include "month_books.h"

namespace {

constexpr int kAccountClass = 1;

// Both tables are sized to the grid's record rows and ledger columns, and view holds references to
// the members declared above it, so their order matters.
struct LedgerTables {
    CellTable cells{Grobal::kRecordLastRow, kLastLedgerColumn};
    CellTable records{Grobal::kRecordLastRow, kLastLedgerColumn};
    std::string kari, kasi, allKari, allKasi;
    LedgerView view{cells, kari, kasi, allKari, allKasi};
};

// Reports throughput as the slip file bytes times the iteration count, which is what the 400 MB/s
// target in main is measured against.
void SetSlipFileRate(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(TheBenchMonth().slipFileBytes));
}

// A new Books each iteration reads the month's files again, so the timing includes parsing.
void LedgerFromTheFiles(benchmark::State& state) {
    const BenchMonth& month = TheBenchMonth();
    LedgerTables tables;
    for (auto _ : state) {
        Books books(month.dir.string());
        ShowLedger(tables.view, tables.records,
                   MonthLedger(books, {month.month, 0}, "現金", kAccountClass));
        // Keeps the build from being optimized away.
        benchmark::DoNotOptimize(tables.kari);
    }
    SetSlipFileRate(state);
}

// The month is loaded once outside the loop and held through a shared_ptr, so only building and
// showing the ledger is timed.
void LedgerFromTheMonthReadOnce(benchmark::State& state) {
    const BenchMonth& month = TheBenchMonth();
    Books books(month.dir.string());
    const std::shared_ptr<const MonthBooks> held = books.Month({month.month, 0});
    LedgerTables tables;
    for (auto _ : state) {
        ShowLedger(tables.view, tables.records, BuildLedger({held}, "現金", kAccountClass));
        benchmark::DoNotOptimize(tables.kari);
    }
    SetSlipFileRate(state);
}

BENCHMARK(LedgerFromTheFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(LedgerFromTheMonthReadOnce)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::cout << "target: one account's ledger from the files at 400 MB/s of slip file or more\n";
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
