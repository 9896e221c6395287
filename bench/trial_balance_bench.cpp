// The trial balance of the benchmark year in process: from the months held,
// as the trial-balance window builds it once the months are read (the
// window's figure), and with the year read afresh as --trial-balance reads it.

#include <benchmark/benchmark.h>

#include <iostream>

#include "bench_year.h"
#include "books.h"
#include "trial_balance.h"

namespace {

std::vector<BooksMonth> YearMonths(const BenchYear& year) {
    std::vector<BooksMonth> months;
    for (const YearMonth month : PeriodMonths({year.first, year.last}))
        months.push_back({month, 0});
    return months;
}

void TrialBalanceOfTheMonthsHeld(benchmark::State& state) {
    const BenchYear& year = TheBenchYear();
    Books books(year.dir.string());
    const auto held = books.Months(YearMonths(year));
    const std::vector<ListedAccount> accounts = ListedAccounts(books.AccountButtons());
    for (auto _ : state) benchmark::DoNotOptimize(BuildTrialBalance(held, accounts));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(year.slipFileBytes));
}

void TrialBalanceReadingTheYear(benchmark::State& state) {
    const BenchYear& year = TheBenchYear();
    for (auto _ : state) {
        Books books(year.dir.string());
        benchmark::DoNotOptimize(BuildTrialBalance(books, {year.first, year.last}));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(year.slipFileBytes));
}

BENCHMARK(TrialBalanceOfTheMonthsHeld)->Unit(benchmark::kMillisecond);
BENCHMARK(TrialBalanceReadingTheYear)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::cout << "target: the year's trial balance of the months held under 50 ms\n";
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
