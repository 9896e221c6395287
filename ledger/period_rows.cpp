/*
 * Lists a Ledger's rows in display order: the carry-forward row first, then for each month its
 * postings, followed by a month-total row and a cumulative-total row.
 */
#include "period_rows.h"

std::vector<PeriodRow> PeriodRows(const Ledger& ledger) {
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
