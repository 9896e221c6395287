#include "print_job.h"

#include <QPrinter>
#include <algorithm>

#include "data_paths.h"
#include "ledger_pages.h"
#include "ledger_walk.h"
#include "month_titles.h"
#include "painter_page_context.h"
#include "print_engine.h"
#include "text_helpers.h"

namespace {

// Prints one chosen ledger, ending its page when it is one of a walk's; false
// once a page could not be started.
bool PrintLedger(PrintEngine& engine, PageContext& page, const LedgerPageSource& ledger,
                 const std::string& title, PrintTally& tally, bool ownPage) {
    if (SlipPrint(engine, page, ledger, 0, 0, title)) ++tally.ledgers;
    if (ownPage) page.NextPage();
    return page.PagesOk();
}

}  // namespace

void NameJob(QPrinter& printer, const LedgerPrintSource& source) {
    const std::optional<YearMonth> month = source.MonthInForce();
    const std::string shown = month ? MidCharacters(MonthInForceText(*month), 1, 8) : "";
    printer.setDocName(QString::fromStdString("総勘定元帳 " + shown));
}

PrintTally PrintLedgers(PageContext& page, PrintChoice choice, LedgerPrintSource& source) {
    PrintTally tally;
    // The engine holds the drawing offsets for this job only.
    PrintEngine engine;
    // Ledgers of the walk each end their page; the ledger on show is alone.
    const bool ownPage = choice != PrintChoice::AccountOnShow;
    ForEachChosenLedger(choice, source,
                        [&](const std::string& title, const LedgerPageSource& ledger) {
                            return PrintLedger(engine, page, ledger, title, tally, ownPage);
                        });
    tally.pages = page.PagesDrawn();
    tally.pagesOk = page.PagesOk();
    return tally;
}

PrinterOutcome PrintOnPrinter(QPrinter& printer, PrintChoice choice, LedgerPrintSource& source) {
    PrinterOutcome outcome;
    PainterPageContext page(printer);
    const PageExtent extent = LedgerPageExtent(page);
    page.FitToPrintableArea(QSizeF(extent.width, extent.height));
    outcome.scale = page.FitScale();
    outcome.tally = PrintLedgers(page, choice, source);
    outcome.finished = page.Finish() && outcome.tally.pagesOk;
    return outcome;
}

std::string BooksChangedWhilePrinting(int ledgersPrinted) {
    const std::string happened = "印刷している間に帳簿のファイルが書き換えられたため、";
    const std::string advice = "伝票の入力が済んでから、もう一度印刷してください。";
    if (ledgersPrinted == 0) return happened + "何も印刷せずに止めました。" + advice;
    return happened + "初めの " + std::to_string(ledgersPrinted) +
           " 件の元帳を印刷したところで止めました。残りの元帳は印刷していません。" + advice;
}
