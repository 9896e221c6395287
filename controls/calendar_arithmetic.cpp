/*
 * Calendar arithmetic for the three-month picker: month lengths, the first weekday of a month
 * counted from 1920, and the clamp on the middle month.
 */
#include "calendar_arithmetic.h"

#include <algorithm>
#include <cassert>

int GetDaysOfMonth(int year, int month) { return DaysInMonth({year, month}); }

int GetDayOfWeek(int year, int month) {
    assert(year >= kFirstCalendarYear);
    // The 4 is the weekday of 1 January 1920. For (1921, 1) the sum is 365 + 4 + 1 leap day for
    // 1920 = 370, and 370 % 7 = 6, Saturday.
    long days = static_cast<long>(year - kFirstCalendarYear) * 365 + 4;
    for (int y = kFirstCalendarYear; y < year; ++y) {
        days += IsLeapYear(y) ? 1 : 0;
    }
    for (int m = 1; m < month; ++m) {
        days += GetDaysOfMonth(year, m);
    }
    return static_cast<int>(days % 7);
}

YearMonth ClampMiddleMonth(YearMonth ym) {
    const YearMonth first{kFirstCalendarYear, 2};
    const YearMonth last{kLastCalendarYear, 11};
    return std::clamp(ym, first, last);
}
