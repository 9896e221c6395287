/*
 * Month and date arithmetic for the books. Months become one running count, so adding and
 * comparing them is plain integer arithmetic. The fiscal year is taken from the first month the
 * header fixes. ISO texts and slip date fields give a number only when every digit and range
 * checks out.
 */
#include "calendar.h"

#include <cmath>
#include <string>

#include "text_helpers.h"

namespace {

constexpr int kLastDay = 31;

// Counts months from year 0, month 1. For example, 2024-04 is 2024*12+3 = 24291, and
// FromMonthIndex turns 24291 back into 24291/12 = 2024 and 24291%12+1 = 4.
int MonthIndex(YearMonth ym) { return ym.year * 12 + (ym.month - 1); }

YearMonth FromMonthIndex(int index) { return {index / 12, index % 12 + 1}; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number of the digits of `text` from `first`, `count` of them; nothing
// when one of them is no digit.
std::optional<int> Digits(std::string_view text, std::size_t first, std::size_t count) {
    int value = 0;
    for (std::size_t i = first; i < first + count; ++i) {
        if (!IsDigit(text[i])) return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

// For example, 2024-11 plus 3 is 24298+3 = 24301, which FromMonthIndex gives back as 2025-01.
YearMonth AddMonths(YearMonth ym, int delta) { return FromMonthIndex(MonthIndex(ym) + delta); }

int MonthsBetween(YearMonth from, YearMonth to) { return MonthIndex(to) - MonthIndex(from); }

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(YearMonth month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Only February of a leap year gains the extra day.
    return kDays[month.month - 1] + (month.month == 2 && IsLeapYear(month.year) ? 1 : 0);
}

YearMonth FiscalYearStart(YearMonth ym) {
    // A month before the first fiscal month belongs to the year begun the calendar year before:
    // 2025-02 gives 2024-04, while 2025-04 gives itself.
    return {ym.month >= kFiscalYearFirstMonth ? ym.year : ym.year - 1, kFiscalYearFirstMonth};
}

bool OpensFiscalYear(YearMonth ym) { return ym.month == kFiscalYearFirstMonth; }

std::optional<YearMonth> ParseIsoMonth(std::string_view text) {
    if (text.size() != 7 || text[4] != '-') return std::nullopt;
    const std::optional<int> year = Digits(text, 0, 4);
    const std::optional<int> month = Digits(text, 5, 2);
    if (!year || !month || *month < 1 || *month > 12) return std::nullopt;
    return YearMonth{*year, *month};
}

std::optional<CalendarDate> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[7] != '-') return std::nullopt;
    const std::optional<YearMonth> month = ParseIsoMonth(text.substr(0, 7));
    const std::optional<int> day = Digits(text, 8, 2);
    // The day is checked against the month's own length, so 2023-02-29 gives nothing while
    // 2024-02-29 passes.
    if (!month || !day || *day < 1 || *day > DaysInMonth(*month)) return std::nullopt;
    return CalendarDate{month->year, month->month, *day};
}

std::optional<int> DayOfSlipDate(std::string_view date) {
    const double day = ParseLeadingNumber(RightCharacters(std::string(date), 2));
    // Reading the last two characters, a date ending in " 3" gives 3, while "32" or a number with
    // a fraction gives nothing.
    if (day >= 1 && day <= kLastDay && day == std::floor(day)) return static_cast<int>(day);
    return std::nullopt;
}
