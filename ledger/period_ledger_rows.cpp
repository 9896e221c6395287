#include "period_ledger_rows.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "amount_text.h"

namespace {

// Posting descriptions are never empty in the grid: a blank one is an
// ideographic space, so the row stays in use.
constexpr const char* kBlankDescription = "\u3000";

double AmountOf(Yen amount) {
    return amount ? static_cast<double>(*amount) : std::numeric_limits<double>::quiet_NaN();
}

std::string TwoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

std::vector<PeriodRow> PeriodRows(const PeriodLedger& ledger) {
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

std::string YenCell(Yen amount) { return AmountCell(AmountOf(amount)); }

std::string YenTotal(Yen amount) { return AmountTotal(AmountOf(amount)); }

LedgerRowCells CarryForwardCells(const CarryForwardRow& row) {
    LedgerRowCells cells;
    cells[3] = row.label;
    if (row.found) {
        cells[5] = YenCell(row.debit);
        cells[6] = YenCell(row.credit);
        cells[7] = YenCell(row.balance);
    }
    return cells;
}

LedgerRowCells PostingCells(const LedgerPosting& posting) {
    return {posting.date,
            posting.counterAccount,
            posting.departmentCode,
            posting.description.empty() ? kBlankDescription : posting.description,
            posting.supplement,
            FiledAmountCell(posting.debitText),
            FiledAmountCell(posting.creditText),
            YenCell(posting.balance)};
}

std::string PeriodMonthTitle(YearMonth month) {
    return std::to_string(month.year) + "年" + TwoDigits(month.month) + "月";
}

std::string PeriodTitle(const Period& period) {
    return PeriodMonthTitle(period.first) + "〜" + PeriodMonthTitle(period.last);
}
