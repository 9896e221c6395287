/*
 * Lays out a period ledger as a flat list of rows, and turns carry-forward and posting rows into
 * the eight cell texts the grid shows.
 */
#include "period_ledger_rows.h"

#include "ledger_rows.h"

std::vector<PeriodRow> PeriodRows(const PeriodLedger& ledger) {
    // The carry-forward row always comes first, even with no months. Two months with one and zero
    // postings give six rows: carry-forward, posting, 月計, 累計, then 月計 and 累計 of the empty month.
    std::vector<PeriodRow> rows{{PeriodRowKind::CarryForward, 0, 0}};
    for (int month = 0; month < static_cast<int>(ledger.months.size()); ++month) {
        const auto& postings = ledger.months[static_cast<std::size_t>(month)].postings;
        for (int posting = 0; posting < static_cast<int>(postings.size()); ++posting) {
            rows.push_back({PeriodRowKind::Posting, month, posting});
        }
        rows.push_back({PeriodRowKind::MonthTotal, month, 0});
        rows.push_back({PeriodRowKind::CumulativeTotal, month, 0});
    }
    return rows;
}

LedgerRowCells CarryForwardCells(const CarryForwardRow& row, int accountClass) {
    LedgerRowCells cells;
    cells[3] = row.label;
    // Without a carry-forward record, only the label is filled and the amount cells stay empty.
    if (row.found) {
        cells[5] = YenCell(row.debit);
        cells[6] = YenCell(row.credit);
        cells[7] = YenCell(ShownBalance(row.balance, accountClass));
    }
    return cells;
}

LedgerRowCells PostingCells(const LedgerPosting& posting, int accountClass) {
    // A posting with an empty description shows kBlankDescription instead.
    return {posting.date,
            posting.counterAccount,
            posting.departmentCode,
            posting.description.empty() ? kBlankDescription : posting.description,
            posting.supplement,
            FiledCell(posting.debitText, posting.debit),
            FiledCell(posting.creditText, posting.credit),
            YenCell(ShownBalance(posting.balance, accountClass))};
}
