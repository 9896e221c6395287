/*
 * Month arithmetic on YearMonth through a single month count, plus the fiscal year's start and the
 * parsing of "YYYY-MM".
 */
#include "year_month.h"

namespace {

// Counts months from year 0: 2026-03 is 2026 × 12 + 2 = 24314; adding one month gives 24315, which
// reads back as 2026-04.
int MonthIndex(YearMonth ym) { return ym.year * 12 + (ym.month - 1); }

YearMonth FromMonthIndex(int index) { return {index / 12, index % 12 + 1}; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

YearMonth AddMonths(YearMonth ym, int delta) { return FromMonthIndex(MonthIndex(ym) + delta); }

int MonthsBetween(YearMonth from, YearMonth to) { return MonthIndex(to) - MonthIndex(from); }

// Example: 2026-02 belongs to the year opened by 2025-04.
YearMonth FiscalYearStart(YearMonth ym) { return {ym.month >= 4 ? ym.year : ym.year - 1, 4}; }

std::optional<YearMonth> ParseIsoMonth(std::string_view text) {
    if (text.size() != 7 || text[4] != '-') return std::nullopt;
    for (const std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u}) {
        if (!IsDigit(text[i])) return std::nullopt;
    }
    const int year =
        (text[0] - '0') * 1000 + (text[1] - '0') * 100 + (text[2] - '0') * 10 + (text[3] - '0');
    const int month = (text[5] - '0') * 10 + (text[6] - '0');
    if (month < 1 || month > 12) return std::nullopt;
    return YearMonth{year, month};
}
