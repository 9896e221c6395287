/*
 * Prints one account's period ledger as TAB-separated text. PrintPeriodLedger finds the account's
 * button and builds the ledger from the period's books. PrintRows then walks the row sequence
 * PeriodRows gives, formatting each row by its kind from the ledger and its months. ReportBreaks
 * then names every month whose carry-forward does not follow on, so all rows reach `out` before
 * any note reaches `err`.
 */
#include "period_ledger_command.h"

#include <optional>

#include "account_list.h"
#include "headless_commands.h"
#include "ledger_builder.h"
#include "ledger_row_cells.h"
#include "month_titles.h"
#include "period_ledger.h"
#include "period_rows.h"
#include "visible_text.h"

namespace {

// Each cell goes through VisibleText, so control characters inside a cell cannot add TABs or line
// ends that would shift the columns.
void PrintCells(const LedgerRowCells& cells, std::ostream& out) {
    for (std::size_t column = 0; column < cells.size(); ++column) {
        if (column > 0) out << '\t';
        out << VisibleText(cells[column]);
    }
    out << '\n';
}

void PrintTotals(const char* caption, const LedgerTotals& totals, std::ostream& out) {
    out << caption << '\t' << YenTotal(totals.debit) << '\t' << YenTotal(totals.credit) << '\n';
}

void PrintRows(const Ledger& ledger, std::ostream& out) {
    for (const PeriodRow& row : PeriodRows(ledger)) {
        // row.month and row.posting index ledger.months and that month's postings; the month is
        // looked up for every row, though only postings and totals use it.
        const LedgerMonth& month = ledger.months[static_cast<std::size_t>(row.month)];
        switch (row.kind) {
            case PeriodRowKind::CarryForward:
                // The carry-forward row takes the ledger's opening balance, not any month's
                // figures.
                PrintCells(CarryForwardCells(ledger.Opening(), ledger.accountClass), out);
                break;
            case PeriodRowKind::Posting:
                PrintCells(PostingCells(month.postings[static_cast<std::size_t>(row.posting)],
                                        ledger.accountClass),
                           out);
                break;
            case PeriodRowKind::MonthTotal:
                PrintTotals(kPeriodMonthTotalCaption, month.monthTotals, out);
                break;
            case PeriodRowKind::CumulativeTotal:
                PrintTotals(kPeriodCumulativeCaption, month.cumulativeTotals, out);
                break;
        }
    }
}

void ReportBreaks(const Ledger& ledger, std::ostream& err) {
    for (const LedgerMonth& month : ledger.months) {
        // Only a month whose followsOn is false gets a line, so a period with no breaks writes
        // nothing on `err`.
        if (month.followsOn) continue;
        err << "mototyou: ⚠ " << PeriodMonthTitle(month.month) << ": the carry-forward of "
            << VisibleText(ledger.account)
            << " differs from the 累計 of the months before it; the running figures go on from "
            << PeriodMonthTitle(ledger.period.first) << '\n';
    }
}

}  // namespace

bool PrintPeriodLedger(const std::string& basicPath,
                       const std::vector<std::shared_ptr<const MonthBooks>>& books,
                       const std::string& accountName, std::ostream& out, std::ostream& err) {
    const ButtonTables buttons = LoadAccountButtons(basicPath);
    const std::optional<ButtonCell> button = FindAccountButton(buttons, accountName);
    // An unknown name returns before the books are read into a ledger, so nothing is printed.
    if (!button) return false;
    // The button is indexed column first, then row; its name and colour become the ledger's
    // account and class.
    const Ledger ledger = BuildLedger(books, buttons.ButtonName[button->column][button->row],
                                      buttons.ButtonColor[button->column][button->row]);
    PrintRows(ledger, out);
    ReportBreaks(ledger, err);
    return true;
}
