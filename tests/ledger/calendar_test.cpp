/*
 * Tests the calendar helpers: parsing of ISO year-month and date text, leap years and month
 * lengths checked against std::chrono from 1900 to 2100, the fiscal year that opens in month
 * kFiscalYearFirstMonth, and month arithmetic. One test ties DayOfSlipDate to three readers of a
 * slip's date. It writes each case's date into temporary books, then requires that BuildLedger's
 * posting day, a one-day SearchSlips hit and CheckMonth's day-out-of-range finding all agree with
 * DayOfSlipDate. Each table-driven test calls SCOPED_TRACE, so a failure names its case.
 */
#include "calendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "books_fixture.h"
#include "consistency_check.h"
#include "ledger_builder.h"
#include "month_books.h"
#include "month_slips.h"
#include "slip_search.h"

namespace {

// A nullopt expectation means the text must be rejected. The 0999 case shows that a four-digit
// year with a leading zero is accepted and yields 999, while a sign in the year is refused.
TEST(ParseIsoMonth, AcceptsOnlyFourDigitYearsAndMonthsOneToTwelve) {
    struct Case {
        const char* name;
        std::string text;
        std::optional<YearMonth> expected;
    };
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

// Every day from 1900 to 2100 against the standard library's calendar.
TEST(Calendar, DaysOfEveryMonthAndEveryIsoDateAsTheStandardCalendarHasThem) {
    namespace chrono = std::chrono;
    for (int year = 1900; year <= 2100; ++year) {
        const chrono::year y{year};
        EXPECT_EQ(IsLeapYear(year), y.is_leap()) << year;
        for (unsigned month = 1; month <= 12; ++month) {
            // year_month_day_last gives the month's last day, e.g. 29 for February 2000 and 28 for
            // February 1900, which DaysInMonth must match exactly.
            const unsigned last = static_cast<unsigned>(
                chrono::year_month_day_last{y, chrono::month_day_last{chrono::month{month}}}.day());
            ASSERT_EQ(DaysInMonth({year, static_cast<int>(month)}), static_cast<int>(last))
                << year << "-" << month;
            // Days up to 31 are tried in every month, so impossible dates such as 2026-02-30 must
            // be rejected by ParseIsoDate exactly when chrono's ok() is false.
            for (unsigned day = 1; day <= 31; ++day) {
                char text[16];
                // %04d and %02u give the zero-padded form that ParseIsoDate demands; the unpadded
                // forms are covered by the test below.
                std::snprintf(text, sizeof text, "%04d-%02u-%02u", year, month, day);
                const bool ok =
                    chrono::year_month_day{y, chrono::month{month}, chrono::day{day}}.ok();
                const std::optional<CalendarDate> parsed = ParseIsoDate(text);
                ASSERT_EQ(parsed.has_value(), ok) << text;
                if (ok) {
                    EXPECT_EQ(*parsed,
                              (CalendarDate{year, static_cast<int>(month), static_cast<int>(day)}));
                }
            }
        }
    }
}

TEST(ParseIsoDate, WantsTwoDigitsForMonthAndDay) {
    for (const char* text : {"2026-05- 3", "2026-5-03", "2026-05-3", "2026/05/03", "2026-05-03x",
                             "2026-00-10", "2026-13-01", "2026-05-00", ""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseIsoDate(text).has_value());
    }
}

TEST(FiscalYear, OpensInAprilAlone) {
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        // Only month kFiscalYearFirstMonth opens a year, and FiscalYearStart of any month must
        // land on a month that opens one.
        EXPECT_EQ(OpensFiscalYear({2026, month}), month == kFiscalYearFirstMonth);
        EXPECT_EQ(OpensFiscalYear(FiscalYearStart({2026, month})), true);
    }
}

// What a slip's date names as its day, and that the ledger, the search and
// the month check all read it so: the ledger sorts the posting by that day,
// a search for the day finds the line, and the check finds no day out of
// range exactly when there is a day.
TEST(DayOfSlipDate, TheLedgerTheSearchAndTheCheckReadTheDayAlike) {
    struct Case {
        const char* name;
        std::string date;
        std::optional<int> day;
    };
    const Case cases[] = {
        {"two digits", "2014/05/09", 9},
        {"the last day a month can have", "2014/05/31", 31},
        {"a space before one digit", "2014/05/ 3", 3},
        {"a tab before one digit", "2014/05/\t7", 7},
        {"a point after one digit", "2014/05/4.", 4},
        {"one digit after the slash", "2014/05/3", std::nullopt},
        {"a date of one digit", "8", 8},
        {"day 00", "2014/05/00", std::nullopt},
        {"day 32", "2014/05/32", std::nullopt},
        {"a fraction", "2014/05/.5", std::nullopt},
        {"a sign", "2014/05/-1", std::nullopt},
        {"letters", "2014/05/ab", std::nullopt},
        {"full-width digits", "2014/05/０９", std::nullopt},
        {"no date", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // By these cases, a day of one or two digits is read after the slash, and a one-digit day
        // may have a space or tab before it or a point after it. A lone digit straight after the
        // slash is refused, yet a date that is a single digit gives that digit. Day 00, day 32,
        // signs, fractions, letters and full-width digits give nullopt.
        EXPECT_EQ(DayOfSlipDate(c.date), c.day);

        TempBooks books;
        books.accounts({{"現金", "0", ""}, {"売上", "1", ""}});
        // One slip line between 現金 and 売上, carrying the case's date text verbatim, is the only
        // posting the ledger, search and check can see.
        books.slips("2014:05", {Line(c.date, "1", "現金", "入金", "売上", "1")});
        Books read(books.basicPath());
        // Department index 0 reads the books' main files, as in the other tests of this document.
        const std::shared_ptr<const MonthBooks> month = read.Month({{2014, 5}, 0});
        const std::vector<LedgerPosting> postings =
            BuildLedger({month}, "現金", 1).months[0].postings;
        ASSERT_EQ(postings.size(), 1u);
        EXPECT_EQ(postings[0].day, c.day);

        // Each day from 1 to 31 is searched on its own. The slip must be found for exactly its
        // parsed day, and on no day when that day is nullopt.
        for (int day = 1; day <= 31; ++day) {
            SlipSearchConditions conditions;
            conditions.date =
                SearchRange<CalendarDate>{CalendarDate{2014, 5, day}, CalendarDate{2014, 5, day}};
            const std::size_t found = SearchSlips({{{2014, 5}, month->slips}}, conditions).size();
            ASSERT_EQ(found, c.day == day ? 1u : 0u) << day;
        }

        bool dayOutOfRange = false;
        for (const Finding& finding : CheckMonth(read, {2014, 5})) {
            // kDayOutOfRange is converted to std::string, so kind is compared by content.
            dayOutOfRange |= finding.kind == std::string(kDayOutOfRange);
        }
        EXPECT_EQ(dayOutOfRange, !c.day.has_value());
    }
}

TEST(FiscalYearStart, IsTheAprilOnOrBeforeTheMonth) {
    EXPECT_EQ(FiscalYearStart({2026, 4}), (YearMonth{2026, 4}));
    EXPECT_EQ(FiscalYearStart({2026, 12}), (YearMonth{2026, 4}));
    // March 2027 still belongs to the fiscal year that opened in April 2026, and January 2027 does
    // too.
    EXPECT_EQ(FiscalYearStart({2027, 3}), (YearMonth{2026, 4}));
    EXPECT_EQ(FiscalYearStart({2027, 1}), (YearMonth{2026, 4}));
}

TEST(MonthsBetween, CountsAcrossYearEnds) {
    // April 2026 to March 2027 is 11 months; swapping the arguments gives -11, so the count is
    // signed rather than absolute.
    EXPECT_EQ(MonthsBetween({2026, 4}, {2027, 3}), 11);
    EXPECT_EQ(MonthsBetween({2027, 3}, {2026, 4}), -11);
    EXPECT_EQ(AddMonths({2026, 12}, 1), (YearMonth{2027, 1}));
    EXPECT_LT((YearMonth{2026, 12}), (YearMonth{2027, 1}));
}

}  // namespace
