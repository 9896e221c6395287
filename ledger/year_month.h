#pragma once

#include <optional>
#include <string_view>

// A calendar month: the unit the books are kept in, one slip file and one
// carry-forward file each.
struct YearMonth {
    int year = 0;
    int month = 0;  // 1..12
    bool operator==(const YearMonth&) const = default;
    auto operator<=>(const YearMonth&) const = default;
};

// The month `delta` months after `ym` (before it when negative).
YearMonth AddMonths(YearMonth ym, int delta);

// How many months `to` lies after `from` (negative when before).
int MonthsBetween(YearMonth from, YearMonth to);

// April of the fiscal year that holds `ym`: the books' year runs April to
// March of the next calendar year.
YearMonth FiscalYearStart(YearMonth ym);

// "YYYY-MM" with a four-digit year and a month 01..12, as the command line
// names a month; nothing for any other text.
std::optional<YearMonth> ParseIsoMonth(std::string_view text);
