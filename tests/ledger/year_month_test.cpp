/*
 * Tests the month arithmetic. ParseIsoMonth accepts only a strict YYYY-MM text. FiscalYearStart
 * finds the fiscal year that begins in April. Month differences, addition and ordering are checked
 * across year ends.
 */
#include "year_month.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(ParseIsoMonth, AcceptsOnlyFourDigitYearsAndMonthsOneToTwelve) {
    struct Case {
        const char* name;
        std::string text;
        std::optional<YearMonth> expected;
    };
    // Only four digits, a hyphen and two digits for months 01 to 12 parse; the rest give nullopt.
    // "0999-01" shows a year with leading zeros is read as 999, while a sign or a one-digit month
    // is rejected.
    const Case cases[] = {
        {"ordinary month", "2026-12", YearMonth{2026, 12}},
        {"January of an early year", "0999-01", YearMonth{999, 1}},
        {"month 00", "2026-00", std::nullopt},
        {"month 13", "2026-13", std::nullopt},
        {"one-digit month", "2026-5", std::nullopt},
        {"slash instead of hyphen", "2026/05", std::nullopt},
        {"sign in the year", "+026-05", std::nullopt},
        {"trailing text", "2026-05x", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseIsoMonth(c.text), c.expected);
    }
}

TEST(FiscalYearStart, IsTheAprilOnOrBeforeTheMonth) {
    EXPECT_EQ(FiscalYearStart({2026, 4}), (YearMonth{2026, 4}));
    EXPECT_EQ(FiscalYearStart({2026, 12}), (YearMonth{2026, 4}));
    // March 2027 still belongs to the fiscal year that began in April 2026; April 2026 itself
    // opens that year.
    EXPECT_EQ(FiscalYearStart({2027, 3}), (YearMonth{2026, 4}));
    EXPECT_EQ(FiscalYearStart({2027, 1}), (YearMonth{2026, 4}));
}

TEST(MonthsBetween, CountsAcrossYearEnds) {
    // April to the following March is 11 months, and swapping the arguments negates the count to
    // -11.
    EXPECT_EQ(MonthsBetween({2026, 4}, {2027, 3}), 11);
    EXPECT_EQ(MonthsBetween({2027, 3}, {2026, 4}), -11);
    EXPECT_EQ(AddMonths({2026, 12}, 1), (YearMonth{2027, 1}));
    EXPECT_LT((YearMonth{2026, 12}), (YearMonth{2027, 1}));
}

}  // namespace
