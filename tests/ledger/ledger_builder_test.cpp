/*
 * Checks BuildLedger, which turns the carry-forward and slips of one month into the ledger of a
 * single account. That ledger holds the carry-forward row, the postings sorted by day with a
 * running balance, and the month and cumulative totals. Each case writes its files into temporary
 * books, reads the month back through Books and compares every field. Each posting's source must
 * lead back to the slip line it came from. The last tests cover ShownBalance and the 13-character
 * cells and totals that show a Yen figure.
 */
#include "ledger_builder.h"

#include <gtest/gtest.h>

#include "books_fixture.h"
#include "ledger_row_cells.h"
#include "month_books.h"

namespace {

// A posting as the table below expects it: date, counter-account,
// description, the amounts as filed and as figures, and the running balance.
struct Expected {
    // A side the posting does not touch keeps the text 0 and the figure 0.
    std::string date, counterAccount, description, debitText, creditText;
    Yen debit, credit, balance;
};

// Empty carryForwards or slips mean that file is not written at all.
struct Case {
    const char* name;
    // Year in characters 0–3 and month in 5–6, as parsed in the test loop.
    const char* month;  // "2014:05"
    int accountClass;
    std::vector<CarryForwardRecord> carryForwards;
    std::vector<SlipLine> slips;
    std::string account;
    CarryForwardRow carryForward;
    std::vector<Expected> postings;
    LedgerTotals monthTotals, cumulativeTotals;
};

// An empty Yen: a figure that cannot be known, shown as a row of #.
constexpr Yen kUnknown = std::nullopt;
// The April cases, at the start of the period, expect kPeriodLabel; the May cases expect this one.
const char* const kMonthLabel = "前　月　繰　越";
const char* const kPeriodLabel = "前　期　繰　越";

// Four postings of 現金 in file order: day 12 debit 5,000, day 3 credit
// 2,000, day 12 credit 1,000, day 3 debit 500.
std::vector<SlipLine> FourCashPostings() {
    // Expected order: the two day-3 lines, then the two day-12 lines, each pair in file order, so
    // equal days keep their filed order.
    return {Line("2014/05/12", "5,000", "現金", "売上入金", "売上", "5,000"),
            Line("2014/05/03", "2,000", "仕入", "仕入支払", "現金", "2,000"),
            Line("2014/05/12", "1,000", "旅費", "旅費", "現金", "1,000"),
            Line("2014/05/03", "500", "現金", "雑収入", "雑収入", "500")};
}

// Debit side: 100000 - 2000 = 98000, then + 500 = 98500, + 5000 = 103500 and - 1000 = 102500. On
// the credit side the signs flip. Cumulative totals add the carry-forward to the month: 100000 +
// 5500 = 105500. Class 1 with 200 debit and 300 credit gives -100, while class 3 gives 100. A
// compound slip's blank counter-account shows as 諸口, and its credit lines take the date 05/07 of
// its first line. Once an amount is unknown, every later balance and the totals stay unknown, and
// an undated posting (05/xx) goes last.
const Case kCases[] = {
    {"debit-side account sorted by day with its running balance",
     "2014:05",
     1,
     {{"現金", "100000", ""}},
     FourCashPostings(),
     "現金",
     {kMonthLabel, true, 100000, 0, 100000},
     {{"05/03", "仕入", "仕入支払", "0", "2,000", 0, 2000, 98000},
      {"05/03", "雑収入", "雑収入", "500", "0", 500, 0, 98500},
      {"05/12", "売上", "売上入金", "5,000", "0", 5000, 0, 103500},
      {"05/12", "旅費", "旅費", "0", "1,000", 0, 1000, 102500}},
     {5500, 3000},
     {105500, 3000}},
    {"credit-side account with the same postings",
     "2014:05",
     2,
     {{"現金", "", "100000"}},
     FourCashPostings(),
     "現金",
     {kMonthLabel, true, 0, 100000, 100000},
     {{"05/03", "仕入", "仕入支払", "0", "2,000", 0, 2000, 102000},
      {"05/03", "雑収入", "雑収入", "500", "0", 500, 0, 101500},
      {"05/12", "売上", "売上入金", "5,000", "0", 5000, 0, 96500},
      {"05/12", "旅費", "旅費", "0", "1,000", 0, 1000, 97500}},
     {5500, 3000},
     {5500, 103000}},
    {"credit-side balance crossing zero stays signed",
     "2014:05",
     2,
     {{"買掛金", "0", "1000"}},
     {Line("2014/05/10", "3,000", "買掛金", "支払", "現金", "3,000"),
      Line("2014/05/20", "500", "仕入", "仕入", "買掛金", "500")},
     "買掛金",
     {kMonthLabel, true, 0, 1000, 1000},
     {{"05/10", "現金", "支払", "3,000", "0", 3000, 0, -2000},
      {"05/20", "仕入", "仕入", "0", "500", 0, 500, -1500}},
     {3000, 500},
     {3000, 1500}},
    {"debit-side carry-forward below zero in April",
     "2014:04",
     1,
     {{"現金", "200", "300"}},
     {},
     "現金",
     {kPeriodLabel, true, 200, 300, -100},
     {},
     {0, 0},
     {200, 300}},
    {"credit-side carry-forward of the same amounts",
     "2014:04",
     3,
     {{"現金", "200", "300"}},
     {},
     "現金",
     {kPeriodLabel, true, 200, 300, 100},
     {},
     {0, 0},
     {200, 300}},
    {"only the first carry-forward record counts",
     "2014:05",
     1,
     {{"現金", "7", "0"}, {"現金", "9", "0"}},
     {},
     "現金",
     {kMonthLabel, true, 7, 0, 7},
     {},
     {0, 0},
     {7, 0}},
    {"no carry-forward record starts from zero",
     "2014:05",
     1,
     {{"売上", "5", "0"}},
     {Line("2014/05/01", "10", "現金", "入金", "売上", "10")},
     "現金",
     {kMonthLabel, false, 0, 0, 0},
     {{"05/01", "売上", "入金", "10", "0", 10, 0, 10}},
     {10, 0},
     {10, 0}},
    {"compound slip: one debit line, several credit lines",
     "2014:05",
     1,
     {},
     {Line("2014/05/07", "1,000", "現金", "入金", "", ""),
      Line("2014/05/09", "", "", "売上分", "売上", "600"),
      Line("2014/05/09", "", "", "雑収入分", "雑収入", "400")},
     "現金",
     {kMonthLabel, false, 0, 0, 0},
     {{"05/07", "諸口", "入金", "1,000", "0", 1000, 0, 1000}},
     {1000, 0},
     {1000, 0}},
    {"compound slip seen from a credit line",
     "2014:05",
     2,
     {},
     {Line("2014/05/07", "1,000", "現金", "入金", "", ""),
      Line("2014/05/09", "", "", "売上分", "売上", "600"),
      Line("2014/05/09", "", "", "雑収入分", "雑収入", "400")},
     "売上",
     {kMonthLabel, false, 0, 0, 0},
     {{"05/07", "現金", "売上分", "0", "600", 0, 600, 600}},
     {0, 600},
     {0, 600}},
    {"an amount beyond exact whole yen makes what follows unknown",
     "2014:05",
     1,
     {{"現金", "100", "0"}},
     {Line("2014/05/01", "10", "現金", "入金", "売上", "10"),
      Line("2014/05/02", "99999999999999999", "現金", "巨額", "売上", "99999999999999999"),
      Line("2014/05/03", "5", "現金", "入金", "売上", "5")},
     "現金",
     {kMonthLabel, true, 100, 0, 100},
     {{"05/01", "売上", "入金", "10", "0", 10, 0, 110},
      {"05/02", "売上", "巨額", "99999999999999999", "0", kUnknown, 0, kUnknown},
      {"05/03", "売上", "入金", "5", "0", 5, 0, kUnknown}},
     {kUnknown, 0},
     {kUnknown, 0}},
    {"a carry-forward too wide for its cell is unknown",
     "2014:05",
     1,
     {{"現金", "10000000000000", "0"}},
     {Line("2014/05/01", "10", "現金", "入金", "売上", "10")},
     "現金",
     {kMonthLabel, true, kUnknown, 0, kUnknown},
     {{"05/01", "売上", "入金", "10", "0", 10, 0, kUnknown}},
     {10, 0},
     {kUnknown, 0}},
    {"a blank description is kept and counted",
     "2014:05",
     1,
     {},
     {Line("2014/05/01", "10", "現金", "", "売上", "10"),
      Line("2014/05/02", "20", "現金", "入金", "売上", "20")},
     "現金",
     {kMonthLabel, false, 0, 0, 0},
     {{"05/01", "売上", "", "10", "0", 10, 0, 10}, {"05/02", "売上", "入金", "20", "0", 20, 0, 30}},
     {30, 0},
     {30, 0}},
    {"a posting without a readable day follows all others",
     "2014:05",
     1,
     {},
     {Line("2014/05/xx", "1", "現金", "日付なし", "売上", "1"),
      Line("2014/05/31", "2", "現金", "月末", "売上", "2"),
      Line("2014/05/01", "4", "現金", "月初", "売上", "4")},
     "現金",
     {kMonthLabel, false, 0, 0, 0},
     {{"05/01", "売上", "月初", "4", "0", 4, 0, 4},
      {"05/31", "売上", "月末", "2", "0", 2, 0, 6},
      {"05/xx", "売上", "日付なし", "1", "0", 1, 0, 7}},
     {7, 0},
     {7, 0}},
};

TEST(LedgerBuilder, BuildsTheLedgerOfOneAccount) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        if (!c.carryForwards.empty()) books.carryForwards(c.month, c.carryForwards);
        if (!c.slips.empty()) books.slips(c.month, c.slips);
        // Year from the first four characters, month from the two after the colon.
        const YearMonth month{std::stoi(std::string(c.month).substr(0, 4)),
                              std::stoi(std::string(c.month).substr(5, 2))};
        Books read(books.basicPath());
        const std::shared_ptr<const MonthBooks> monthBooks = read.Month({month, 0});
        const Ledger built = BuildLedger({monthBooks}, c.account, c.accountClass);
        ASSERT_EQ(built.months.size(), 1u);
        const LedgerMonth& ledger = built.months[0];

        EXPECT_EQ(built.account, c.account);
        EXPECT_EQ(ledger.month, month);
        EXPECT_EQ(ledger.carryForward.label, c.carryForward.label);
        EXPECT_EQ(ledger.carryForward.found, c.carryForward.found);
        EXPECT_EQ(ledger.carryForward.debit, c.carryForward.debit);
        EXPECT_EQ(ledger.carryForward.credit, c.carryForward.credit);
        EXPECT_EQ(ledger.carryForward.balance, c.carryForward.balance);
        ASSERT_EQ(ledger.postings.size(), c.postings.size());
        for (std::size_t i = 0; i < c.postings.size(); ++i) {
            SCOPED_TRACE(i);
            const LedgerPosting& got = ledger.postings[i];
            const Expected& want = c.postings[i];
            EXPECT_EQ(got.date, want.date);
            EXPECT_EQ(got.counterAccount, want.counterAccount);
            EXPECT_EQ(got.description, want.description);
            EXPECT_EQ(got.debitText, want.debitText);
            EXPECT_EQ(got.creditText, want.creditText);
            EXPECT_EQ(got.debit, want.debit);
            EXPECT_EQ(got.credit, want.credit);
            EXPECT_EQ(got.balance, want.balance);
            // source.slip and source.line locate the posting in the month's slips. Its description
            // must match, so the source points at the line the posting was built from.
            const SlipLine line = monthBooks->slips->Lines(got.source.slip).at(got.source.line);
            EXPECT_EQ(line.description, want.description);
        }
        EXPECT_EQ(ledger.monthTotals.debit, c.monthTotals.debit);
        EXPECT_EQ(ledger.monthTotals.credit, c.monthTotals.credit);
        EXPECT_EQ(ledger.cumulativeTotals.debit, c.cumulativeTotals.debit);
        EXPECT_EQ(ledger.cumulativeTotals.credit, c.cumulativeTotals.credit);
    }
}

// On the credit side (class 2) a running balance of -1500 is shown as 1500, while class 1 keeps
// -1500; an unknown balance stays unknown.
TEST(LedgerBuilder, ShownBalanceIsTheMagnitudeOnTheCreditSide) {
    EXPECT_EQ(ShownBalance(-1500, 2), 1500);
    EXPECT_EQ(ShownBalance(-1500, 1), -1500);
    EXPECT_EQ(ShownBalance(kUnknown, 2), kUnknown);
}

struct YenCase {
    Yen yen;
    std::string cell, total;
};

// A cell is 13 characters, right-aligned and blank for zero. A figure whose grouped text is wider,
// or an unknown one, fills the cell with #. A total is never cut, so it shows the full grouped
// figure, is empty for zero, and turns to # only when unknown.
TEST(Yen, CellsAndTotalsShowTheFigure) {
    const YenCase cases[] = {
        {0, std::string(13, ' '), ""},
        {-1500, "       -1,500", "-1,500"},
        // Wider than the cell: cut, it would read as another figure.
        {1234567890123, "#############", "1,234,567,890,123"},
        {-999999999, " -999,999,999", "-999,999,999"},
        {kUnknown, "#############", "#############"},
    };
    for (const YenCase& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(YenCell(c.yen), c.cell);
        EXPECT_EQ(YenTotal(c.yen), c.total);
    }
}

}  // namespace
