// The drawing of the benchmark month's ledger pages, apart from their
// loading. Every account's ledger of May 2026 is loaded once with the ledger
// functions the print job uses; the benchmark then prints all of them
// (--print all) into a PDF file with the job's own code and reports pages
// per second and the time per page. An iteration prints about 2,000 pages;
// --benchmark_min_time=10 or --benchmark_repetitions=5 give steadier figures.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "bench_month.h"
#include "button_tables.h"
#include "cell_table.h"
#include "fonts.h"
#include "ledger_columns.h"
#include "ledger_print_source.h"
#include "ledger_walk.h"
#include "pdf_export.h"
#include "standalone_ledger.h"

namespace {

// The whole --print all job, loading included, is to print this many pages a
// second; the drawing has to be well within it.
constexpr double kTargetPagesPerSecond = 400;
// A ledger as loaded: its rows in use and its totals.
struct LoadedLedger {
    CellTable cells{0, kLastLedgerColumn};
    std::string kari, kasi, allKari, allKasi;
};

// The ledgers of every account, loaded once, served to the print job as the
// command line's source serves them after loading each.
class PreloadedLedgers : public LedgerPrintSource {
  public:
    PreloadedLedgers(const std::string& basicPath, const std::string& monthText)
        : standalone_(basicPath, monthText), monthText_(monthText) {
        ForEachChosenLedger(PrintChoice::AllAccounts, standalone_,
                            [this](const std::string& name, const LedgerPageSource& ledger) {
                                ledgers_[name] = Copy(ledger);
                                return true;
                            });
    }

    int Count() const { return static_cast<int>(ledgers_.size()); }

    const ButtonTables& AccountButtons() const override { return standalone_.AccountButtons(); }
    std::string BadName() const override { return standalone_.BadName(); }
    std::string KamokuNameText() const override { return standalone_.KamokuNameText(); }
    std::optional<YearMonth> MonthInForce() const override { return standalone_.MonthInForce(); }
    int DepartmentIndex() const override { return standalone_.DepartmentIndex(); }
    LedgerPageSource LoadAccountForPrint(const LedgerMonth&, const std::string& name,
                                         int) override {
        shown_ = &ledgers_.at(name);
        return LedgerOnShow();
    }
    LedgerPageSource LedgerOnShow() const override {
        return {shown_->cells,   shown_->kari,    shown_->kasi,
                shown_->allKari, shown_->allKasi, monthText_};
    }

  private:
    // Only the rows up to the last one in use: the job prints nothing below.
    static LoadedLedger Copy(const LedgerPageSource& page) {
        int last = 0;
        for (int row = 1; row <= page.cells.lastRow(); ++row) {
            if (!page.cells.at(row, kDescriptionColumn).empty()) last = row;
        }
        LoadedLedger ledger{CellTable(last, kLastLedgerColumn), page.KariTotal, page.KasiTotal,
                            page.AllKariTotal, page.AllKasiTotal};
        for (int row = 1; row <= last; ++row) {
            for (int column = 1; column <= kLastLedgerColumn; ++column) {
                ledger.cells.set(row, column, page.cells.at(row, column));
            }
        }
        return ledger;
    }

    StandaloneLedger standalone_;
    std::map<std::string, LoadedLedger> ledgers_;
    const LoadedLedger* shown_ = nullptr;
    std::string monthText_;
};

std::unique_ptr<PreloadedLedgers> gLedgers;

void BM_PrintAllLedgersToPdf(benchmark::State& state) {
    if (!gLedgers) {
        gLedgers = std::make_unique<PreloadedLedgers>(TheBenchMonth().dir.string(),
                                                      TheBenchMonth().monthText);
    }
    const QTemporaryDir folder;
    const std::string pdf = folder.filePath(QStringLiteral("all.pdf")).toStdString();
    double pages = 0;
    for (auto _ : state) {
        const PdfExport written =
            PrintLedgersToPdf(pdf, "", PrintChoice::AllAccounts, *gLedgers, "");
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
