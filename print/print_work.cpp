/*
 * Bundles what one print job draws (a trial balance paper, chosen ledgers or both) and drives it
 * on a printer. Each constructor sets at least one of the two, which Prepare and period rely on
 * when they fall back to the paper. PrintOnPrinter keeps a fixed order: Extent sizes the layout,
 * the printable area is fitted, then Draw runs and Finish ends the job. Draw prints the trial
 * balance first with its own engine, moves to a new page, then prints the ledgers and merges both
 * tallies into one PrintResult.
 */
#include "print_work.h"

#include <QPrinter>
#include <algorithm>

#include "month_titles.h"
#include "painter_page_context.h"
#include "print_engine.h"

PrintWork::PrintWork(ChosenLedgers& ledgers) : ledgers_(&ledgers), company_(ledgers.company()) {}

PrintWork::PrintWork(TrialBalancePaper paper, std::optional<CompanyNames> company)
    : paper_(std::move(paper)), company_(std::move(company)) {}

PrintWork::PrintWork(TrialBalancePaper paper, ChosenLedgers& ledgers)
    : paper_(std::move(paper)), ledgers_(&ledgers), company_(ledgers.company()) {}

bool PrintWork::Any() {
    if (paper_ && !paper_->trial.accounts.empty()) return true;
    return ledgers_ != nullptr && ledgers_->Any();
}

void PrintWork::Prepare(QPrinter& printer) const {
    // Only the trend sheet turns the page to landscape.
    if (paper_ && paper_->sheet == TrialBalanceSheet::Trend) {
        printer.setPageOrientation(QPageLayout::Landscape);
    }
    // A job with ledgers is named after them, even when it also prints a trial balance.
    if (ledgers_ != nullptr) {
        NameJob(printer, *ledgers_);
        return;
    }
    printer.setDocName(QString::fromStdString(TrialBalanceSheetTitle(*paper_) + " " +
                                              TrialBalancePeriodTitle(paper_->trial.period)));
}

PageExtent PrintWork::Extent(PageContext& page) const {
    PageExtent extent;
    if (paper_) extent = TrialBalancePageExtent(page, *paper_, company_);
    if (ledgers_ != nullptr) {
        const PageExtent ledgers = LedgerPageExtent(page, company_);
        // Taking the larger of each side lets one fit scale serve both: an 800×600 sheet and a
        // 700×1000 ledger give 800×1000.
        extent = {std::max(extent.width, ledgers.width), std::max(extent.height, ledgers.height)};
    }
    return extent;
}

PrintResult PrintWork::Draw(PageContext& page) {
    std::optional<TrialBalancePlaces> sheets;
    if (paper_) {
        // The engine holds the drawing offsets for the trial balance only.
        PrintEngine engine;
        engine.companyNames = company_;
        sheets = TrialBalancePrint(engine, page, *paper_);
        page.NextPage();
    }
    // Counted after the trial balance's NextPage and before any ledger draws.
    const int sheetPages = page.PagesDrawn();
    PrintResult result;
    if (ledgers_ != nullptr) result = PrintLedgers(page, *ledgers_);
    // PrintLedgers replaces result wholesale, so the trial balance places and the sheet count must
    // be set after it.
    result.trialBalance = std::move(sheets);
    result.tally.sheets = sheetPages;
    result.tally.pages = page.PagesDrawn();
    result.tally.pagesOk = page.PagesOk();
    return result;
}

const Period& PrintWork::period() const {
    return ledgers_ != nullptr ? ledgers_->period() : paper_->trial.period;
}

PrinterOutcome PrintOnPrinter(QPrinter& printer, PrintWork work) {
    PrinterOutcome outcome;
    PainterPageContext page(printer);
    const PageExtent extent = work.Extent(page);
    page.FitToPrintableArea(QSizeF(extent.width, extent.height));
    outcome.scale = page.FitScale();
    outcome.result = work.Draw(page);
    outcome.finished = page.Finish() && outcome.result.tally.pagesOk;
    return outcome;
}
