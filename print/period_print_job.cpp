/*
 * Turns a print choice into the list of accounts whose period ledgers print, then draws those
 * ledgers. ButtonAccounts and ChoosePeriodAccounts build a PeriodChoice. PrintPeriodLedgers walks
 * the books for those accounts and prints each ledger with PeriodSlipPrint through one engine,
 * recording where it went. PrintPeriodOnPrinter fits the ledger page extent to the printer's
 * printable area before drawing, then finishes the device.
 */
#include "period_print_job.h"

#include <QPrinter>

#include "account_buttons.h"
#include "ledger_pages.h"
#include "month_titles.h"
#include "painter_page_context.h"
#include "period_pages.h"
#include "print_engine.h"

std::vector<PeriodAccount> ButtonAccounts(const ButtonTables& buttons, const std::string& badName) {
    std::vector<PeriodAccount> accounts;
    // badName is passed to the walk, and each cell's name and colour are read at the same column
    // and row.
    for (const ButtonCell cell : AccountButtonsInOrder(buttons, ButtonWalk::Print, badName)) {
        accounts.push_back({buttons.ButtonName[cell.column][cell.row],
                            buttons.ButtonColor[cell.column][cell.row]});
    }
    return accounts;
}

PeriodChoice ChoosePeriodAccounts(PrintChoice choice, const ButtonTables& buttons,
                                  const std::string& badName, const PeriodAccount& onShow) {
    // The account on show prints even without postings, since postedOnly stays false.
    if (choice == PrintChoice::AccountOnShow) return {{onShow}, false};
    return {ButtonAccounts(buttons, badName), choice == PrintChoice::PostedAccounts};
}

PeriodPrintResult PrintPeriodLedgers(PageContext& page, const PeriodBooks& books,
                                     const PeriodChoice& choice) {
    PeriodPrintResult result;
    // The engine holds the drawing offsets for this job only.
    PrintEngine engine;
    result.booksChanged = !books.ForEachLedger(choice.accounts, [&](const Ledger& ledger) {
        // Skipping a ledger returns true so the walk goes on to the next account.
        if (choice.postedOnly && !HasPostings(ledger)) return true;
        const PeriodLedgerPlaces places = PeriodSlipPrint(engine, page, ledger, ledger.account);
        // A page the device could not start stops the walk before the ledger is counted or
        // recorded.
        if (!page.PagesOk()) return false;
        ++result.tally.ledgers;
        result.printed.push_back({places, ledger.account});
        return true;
    });
    result.tally.pages = page.PagesDrawn();
    result.tally.pagesOk = page.PagesOk();
    return result;
}

void NamePeriodJob(QPrinter& printer, const Period& period) {
    printer.setDocName(QString::fromStdString("総勘定元帳 " + PeriodTitle(period)));
}

PeriodPrinterOutcome PrintPeriodOnPrinter(QPrinter& printer, const PeriodBooks& books,
                                          const PeriodChoice& choice) {
    PeriodPrinterOutcome outcome;
    PainterPageContext page(printer);
    const PageExtent extent = LedgerPageExtent(page);
    page.FitToPrintableArea(QSizeF(extent.width, extent.height));
    outcome.scale = page.FitScale();
    outcome.result = PrintPeriodLedgers(page, books, choice);
    // Finish is evaluated first, so it runs even when a page failed.
    outcome.finished = page.Finish() && outcome.result.tally.pagesOk;
    return outcome;
}
