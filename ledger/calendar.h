#pragma once

#include <optional>
#include <string_view>

// The calendar the books are kept in: months, days, the fiscal year, and the
// day a slip's date names. Gregorian throughout.

// A calendar month: the unit the books are kept in, one slip file and one
// carry-forward file each.
struct YearMonth {
    int year = 0;
    int month = 0;  // 1..12
    bool operator==(const YearMonth&) const = default;
    auto operator<=>(const YearMonth&) const = default;
};

// A day of the calendar.
struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const CalendarDate&) const = default;
    auto operator<=>(const CalendarDate&) const = default;
};

// The month `delta` months after `ym` (before it when negative).
YearMonth AddMonths(YearMonth ym, int delta);

// How many months `to` lies after `from` (negative when before).
int MonthsBetween(YearMonth from, YearMonth to);

// Divisible by 4, and not by 100 unless by 400.
bool IsLeapYear(int year);

// How many days `month` has: 28 to 31.
int DaysInMonth(YearMonth month);

// The books' year runs from April to March of the next calendar year.
inline constexpr int kFiscalYearFirstMonth = 4;

// The first month of the fiscal year that holds `ym`.
YearMonth FiscalYearStart(YearMonth ym);

// Whether `ym` is the first month of its fiscal year, whose carry-forward
// comes from the year before.
bool OpensFiscalYear(YearMonth ym);

// "YYYY-MM" with a four-digit year and a month 01..12, as the command line
// names a month; nothing for any other text.
std::optional<YearMonth> ParseIsoMonth(std::string_view text);

// "YYYY-MM-DD", a day of the calendar with two-digit month and day; nothing
// for any other text or a day the month does not have.
std::optional<CalendarDate> ParseIsoDate(std::string_view text);

// The day of the month a slip's date field names: the number its last two
// characters start with (spaces and tabs before it skipped, so " 3" is 3 as
// well as "03"), when it is a whole number 1 to 31; nothing otherwise. The
// ledger sorts its postings by it, the search compares dates by it and the
// month check finds days out of range by it.
std::optional<int> DayOfSlipDate(std::string_view date);
