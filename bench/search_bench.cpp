// The search over the benchmark year in process: with the months kept as the
// search window keeps them (the window's figure), and with the year read
// afresh as --search reads it.

#include <benchmark/benchmark.h>

#include <iostream>

#include "bench_year.h"
#include "books.h"
#include "slip_search.h"

namespace {

// Every condition at once, as a bookkeeper narrows a search down.
SlipSearchConditions EveryCondition() {
    // Combines a date range, an amount range, an account, a word and a department in one search.
    SlipSearchConditions conditions;
    conditions.date =
        SearchRange<CalendarDate>{CalendarDate{2026, 5, 1}, CalendarDate{2027, 2, 28}};
    conditions.amount = SearchRange<std::int64_t>{1000, 2'000'000};
    conditions.account = "現金";
    conditions.words = {"精算"};
    conditions.department = 2;
    return conditions;
}

// Only the word is set; every other condition stays at its default.
SlipSearchConditions TextAlone() {
    SlipSearchConditions conditions;
    conditions.words = {"精算"};
    return conditions;
}

// Both ends of the range are 55,000, so the search is narrowed to that single amount.
SlipSearchConditions AmountAlone() {
    SlipSearchConditions conditions;
    conditions.amount = SearchRange<std::int64_t>{55'000, 55'000};
    return conditions;
}

// The Books object is opened once, outside timing, and an untimed search with empty conditions
// runs over the whole year first, so each timed pass searches a Books object that has already been
// through those months.
void Search(benchmark::State& state, const SlipSearchConditions& conditions) {
    const BenchYear& year = TheBenchYear();
    Books books(year.dir.string());
    const BooksSearch kept = SearchBooks(books, year.first, year.last, {}, [](SlipSearchHit&&) {});
    std::size_t found = 0;
    for (auto _ : state) {
        // Reset on each pass, so the reported counter holds the hits of the last pass only.
        found = 0;
        SearchBooks(books, year.first, year.last, conditions,
                    [&found](SlipSearchHit&&) { ++found; });
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}

void SearchEveryConditionInTheMonthsKept(benchmark::State& state) {
    Search(state, EveryCondition());
}
void SearchTextAloneInTheMonthsKept(benchmark::State& state) { Search(state, TextAlone()); }
void SearchAmountAloneInTheMonthsKept(benchmark::State& state) { Search(state, AmountAlone()); }

// Opens a fresh Books object on every pass, so each timed search reads the year from the directory
// again, and the hits are moved into a vector rather than merely counted.
void SearchEveryConditionReadingTheYear(benchmark::State& state) {
    const BenchYear& year = TheBenchYear();
    const SlipSearchConditions conditions = EveryCondition();
    for (auto _ : state) {
        Books books(year.dir.string());
        std::vector<SlipSearchHit> hits;
        SearchBooks(books, year.first, year.last, conditions,
                    [&hits](SlipSearchHit&& hit) { hits.push_back(std::move(hit)); });
        benchmark::DoNotOptimize(hits);
    }
    // Throughput is reckoned as the year's slip-file bytes once per iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(year.slipFileBytes));
}

BENCHMARK(SearchEveryConditionInTheMonthsKept)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchTextAloneInTheMonthsKept)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchAmountAloneInTheMonthsKept)->Unit(benchmark::kMillisecond);
// Wall-clock time, so time spent waiting on file reads counts as well as CPU time.
BENCHMARK(SearchEveryConditionReadingTheYear)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::cout << "target: a search with every condition in the months kept under 20 ms\n";
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
