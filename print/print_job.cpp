/*
 * Draws a job's chosen ledgers through one PrintEngine, in the month or the period form, and
 * tallies what was drawn. PrintLedgers walks the ledgers with ChosenLedgers::ForEach and hands
 * each one to PrintMonthForm or PrintPeriodForm. Each returns false to stop the walk once the
 * device fails to start a page. NameJob and BooksChangedWhilePrinting supply the job's name and
 * the message for a walk cut short.
 */
#include "print_job.h"

#include <QPrinter>

#include "ledger_pages.h"
#include "messages.h"
#include "month_titles.h"
#include "page_context.h"
#include "print_engine.h"

namespace {

// Prints a ledger in its month form, ending its page when it is one of a
// walk's; false once a page could not be started.
bool PrintMonthForm(PrintEngine& engine, PageContext& page, const Ledger& ledger, bool ownPage,
                    PrintResult& result) {
    // A ledger counts only when SlipPrint reports it printed. A walk's ledger ends its page either
    // way.
    if (SlipPrint(engine, page, ledger, 0, 0, ledger.account)) ++result.tally.ledgers;
    if (ownPage) page.NextPage();
    return page.PagesOk();
}

bool PrintPeriodForm(PrintEngine& engine, PageContext& page, const Ledger& ledger,
                     PrintResult& result) {
    // No NextPage follows here, because PeriodSlipPrint starts each ledger on a new page itself.
    const PeriodLedgerPlaces places = PeriodSlipPrint(engine, page, ledger, ledger.account);
    if (!page.PagesOk()) return false;
    ++result.tally.ledgers;
    result.printed.push_back({places, ledger.account});
    return true;
}

}  // namespace

void NameJob(QPrinter& printer, const ChosenLedgers& chosen) {
    const std::string when = chosen.form() == LedgerForm::Month ? MonthTitle(chosen.period().first)
                                                                : PeriodTitle(chosen.period());
    printer.setDocName(QString::fromStdString("総勘定元帳 " + when));
}

PrintResult PrintLedgers(PageContext& page, ChosenLedgers& chosen) {
    PrintResult result;
    // The engine holds the drawing offsets for this job only.
    PrintEngine engine;
    // Company names are set before the walk, so every ledger's heading and footer can use them.
    engine.companyNames = chosen.company();
    const bool ownPage = !chosen.OnShow();
    result.booksChanged = !chosen.ForEach([&](const Ledger& ledger) {
        return chosen.form() == LedgerForm::Month
                   ? PrintMonthForm(engine, page, ledger, ownPage, result)
                   : PrintPeriodForm(engine, page, ledger, result);
    });
    result.tally.pages = page.PagesDrawn();
    result.tally.pagesOk = page.PagesOk();
    return result;
}

std::string BooksChangedWhilePrinting(int ledgersPrinted) {
    // A stop before any ledger printed gets its own message, with no count.
    if (ledgersPrinted == 0) return Say(Message::PrintStoppedAtOnce);
    return Say(Message::PrintStoppedAfter, {std::to_string(ledgersPrinted)});
}
