// The drawing of the benchmark month's ledger pages, apart from the reading
// of the month's files. The month is read once and held; the benchmark then
// prints every account's ledger (--print all) into a PDF file with the job's
// own code, each ledger built from the held month as the job builds it, and
// reports pages per second and the time per page. An iteration prints about
// 2,000 pages; --benchmark_min_time=10 or --benchmark_repetitions=5 give
// steadier figures.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <iostream>
#include <memory>
#include <string>

#include "bench_month.h"
#include "books.h"
#include "chosen_ledgers.h"
#include "fonts.h"
#include "pdf_export.h"

namespace {

// The whole --print all job, loading included, is to print this many pages a
// second; the drawing has to be well within it.
constexpr double kTargetPagesPerSecond = 400;
// The books of the benchmark month, the month held.
struct HeldMonth {
    Books books{TheBenchMonth().dir.string()};
    std::shared_ptr<const MonthBooks> month = books.Month({TheBenchMonth().month, 0});
};

std::unique_ptr<HeldMonth> gHeld;

void BM_PrintAllLedgersToPdf(benchmark::State& state) {
    if (!gHeld) gHeld = std::make_unique<HeldMonth>();
    const YearMonth month = TheBenchMonth().month;
    const QTemporaryDir folder;
    const std::string pdf = folder.filePath(QStringLiteral("all.pdf")).toStdString();
    double pages = 0;
    for (auto _ : state) {
        ChosenLedgers all(gHeld->books, {{month, month}, AccountChoice::All, {}, 0},
                          LedgerForm::Month);
        const PdfExport written = PrintToPdf(pdf, "", all, "");
        if (!written.written) {
            state.SkipWithError(("no PDF written: " + written.error).c_str());
            return;
        }
        pages += written.tally.pages;
        state.counters["ledgers"] = written.tally.ledgers;
        state.counters["pages"] = written.tally.pages;
    }
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
    state.counters["s/page"] =
        benchmark::Counter(pages, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// The rates by the wall clock, which counts what else the machine is doing,
// and by the process's processor time.
BENCHMARK(BM_PrintAllLedgersToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrintAllLedgersToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    std::cout << "Target: the whole --print all job (loading included) at " << kTargetPagesPerSecond
              << " pages/s or more, that is " << 1000 / kTargetPagesPerSecond
              << " ms a page for everything; the drawing alone well under 2 ms a page.\n";
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
