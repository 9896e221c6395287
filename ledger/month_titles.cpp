#include "month_titles.h"

#include <cstdio>

#include "text_helpers.h"

namespace {

std::string TwoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

// The year is read back as characters 1 to 4, so years before 1000 keep
// their leading zeros: 999 is "0999", whose folder is "0999".
std::string MonthInForceText(YearMonth month) {
    char yearText[16];
    std::snprintf(yearText, sizeof yearText, "%04d", month.year);
    return yearText + std::string("年") + ZeroSup(month.month, 2) + "月現在";
}

std::string MonthTitle(YearMonth month) { return MidCharacters(MonthInForceText(month), 1, 8); }

std::string PeriodMonthTitle(YearMonth month) {
    return std::to_string(month.year) + "年" + TwoDigits(month.month) + "月";
}

std::string PeriodTitle(const Period& period) {
    return PeriodMonthTitle(period.first) + "〜" + PeriodMonthTitle(period.last);
}
