/*
 * Writes a Ledger as TAB-separated text lines: a carry-forward row, one row per posting, and the
 * month's and cumulative totals. The month form reads only the ledger's first month. The period
 * form writes the rows that PeriodRows lays out, then reports on err each month without books and
 * each month whose carry-forward does not follow on.
 */
#include "ledger_text.h"

#include "ledger_row_cells.h"
#include "messages.h"
#include "month_titles.h"
#include "period_rows.h"
#include "visible_text.h"

namespace {

void PrintCells(const LedgerRowCells& cells, std::ostream& out) {
    // A TAB goes before every cell but the first, so no line ends in a TAB, and every line ends in
    // a line feed.
    for (std::size_t column = 0; column < cells.size(); ++column) {
        if (column > 0) out << '\t';
        out << VisibleText(cells[column]);
    }
    out << '\n';
}

void PrintTotals(const char* caption, const LedgerTotals& totals, std::ostream& out) {
    // The totals line has three fields, caption, debit and credit, each separated by a TAB.
    out << caption << '\t' << YenTotal(totals.debit) << '\t' << YenTotal(totals.credit) << '\n';
}

void WritePeriodRow(const Ledger& ledger, const PeriodRow& row, std::ostream& out) {
    // row.month and row.posting are indices into ledger.months and that month's postings, and they
    // are converted to size_t for indexing.
    const LedgerMonth& month = ledger.months[static_cast<std::size_t>(row.month)];
    switch (row.kind) {
        case PeriodRowKind::CarryForward:
            // In the period form the carry-forward comes from ledger.Opening(), not from any
            // month's carryForward as in the month form.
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

// A month without books carries nothing forward: that, not a carry-forward
// that differs, is what is said of it, as the month check says it.
void ReportBreaks(const Ledger& ledger, std::ostream& err) {
    for (const LedgerMonth& month : ledger.months) {
        if (!month.hasBooks) {
            err << "mototyou: "
                << Say(Message::PeriodMonthWithoutBooks, {PeriodMonthTitle(month.month)}) << '\n';
            continue;
        }
        // Only months with books are checked. The message also names the period's first month,
        // which is where the carry-forward chain starts.
        if (!month.followsOn) {
            ReportCarryForwardBreak(ledger.account, month.month, ledger.period.first, err);
        }
    }
}

}  // namespace

void WriteMonthLedgerText(const Ledger& ledger, std::ostream& out) {
    // This assumes ledger.months is not empty; the callers in this program pass exactly one month.
    const LedgerMonth& month = ledger.months.front();
    PrintCells(CarryForwardCells(month.carryForward, ledger.accountClass), out);
    for (const LedgerPosting& posting : month.postings) {
        PrintCells(PostingCells(posting, ledger.accountClass), out);
    }
    // The month form's captions are written here as literals, while the period form takes its
    // captions from named constants.
    PrintTotals("当月合計", month.monthTotals, out);
    PrintTotals("累計", month.cumulativeTotals, out);
}

void WritePeriodLedgerText(const Ledger& ledger, std::ostream& out, std::ostream& err) {
    for (const PeriodRow& row : PeriodRows(ledger)) WritePeriodRow(ledger, row, out);
    // The breaks are reported only after every row is written, so `out` holds the whole ledger
    // whatever appears on `err`.
    ReportBreaks(ledger, err);
}

void ReportCarryForwardBreak(const std::string& account, YearMonth month, YearMonth first,
                             std::ostream& err) {
    err << "mototyou: "
        << Say(Message::CarryForwardBreak,
               {PeriodMonthTitle(month), VisibleText(account), PeriodMonthTitle(first)})
        << '\n';
}
