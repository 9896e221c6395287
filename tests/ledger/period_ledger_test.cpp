/*
 * Tests that build one account's ledger over a period of months and check it row by row. Each case
 * writes month files into temporary books, reads them back with Books, gathers one MonthBooks per
 * month with ReadPeriod and passes them to BuildLedger. Dump then flattens the ledger, in the
 * order PeriodRows gives, into text lines that are compared whole. Further tests check that
 * LedgerWalk hands out the same ledgers for all accounts in runs sized by a line budget, stops
 * when told to or when a month's files change, and names unreadable files, and that a period must
 * lie within one April-to-March year.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "books.h"
#include "books_fixture.h"
#include "data_paths.h"
#include "demo_books.h"
#include "ledger_builder.h"
#include "ledger_walk.h"
#include "month_titles.h"
#include "period_rows.h"

namespace {

// An amount holding no value prints as "?", so an unknown figure cannot be taken for 0.
std::string Figure(Yen amount) { return amount ? std::to_string(*amount) : "?"; }

// The ledger as one line per row: the carry-forward, each posting with its
// running balance as shown, and each month's totals, the month marked "⚠" when its
// carry-forward does not follow on.
std::vector<std::string> Dump(const Ledger& ledger) {
    std::vector<std::string> lines;
    for (const PeriodRow& row : PeriodRows(ledger)) {
        // Every row, the carry-forward included, gives a month index, and it must lie inside
        // ledger.months because it is used before the row's kind is looked at.
        const LedgerMonth& month = ledger.months[static_cast<std::size_t>(row.month)];
        switch (row.kind) {
            case PeriodRowKind::CarryForward:
                lines.push_back(
                    ledger.Opening().label + " " + Figure(ledger.Opening().debit) + " " +
                    Figure(ledger.Opening().credit) + " " +
                    Figure(ShownBalance(ledger.Opening().balance, ledger.accountClass)));
                break;
            case PeriodRowKind::Posting: {
                const LedgerPosting& p = month.postings[static_cast<std::size_t>(row.posting)];
                lines.push_back(p.date + " " + Figure(p.debit) + " " + Figure(p.credit) + " " +
                                Figure(ShownBalance(p.balance, ledger.accountClass)));
                break;
            }
            case PeriodRowKind::MonthTotal:
                lines.push_back("月計 " + PeriodMonthTitle(month.month) + " " +
                                Figure(month.monthTotals.debit) + " " +
                                Figure(month.monthTotals.credit) + (month.followsOn ? "" : " ⚠"));
                break;
            case PeriodRowKind::CumulativeTotal:
                lines.push_back("累計 " + Figure(month.cumulativeTotals.debit) + " " +
                                Figure(month.cumulativeTotals.credit));
                break;
        }
    }
    return lines;
}

// The books of every month of `period` (department 0), read from `books`.
std::vector<std::shared_ptr<const MonthBooks>> ReadPeriod(Books& books, const Period& period) {
    std::vector<BooksMonth> months;
    for (const YearMonth month : PeriodMonths(period)) months.push_back({month, 0});
    return books.Months(months);
}

struct Case {
    const char* name;
    std::function<void(const TempBooks&)> write;
    Period period;
    const char* account;
    int accountClass;
    std::vector<std::string> expected;
};

// Each case gives the files, the period, the account with its class and the expected Dump lines.
// In the first: 100000 + 1000 = 101000, + 10000 = 111000, − 8800 = 102200; the 月計 is 11000 and
// 8800, and the 累計 adds the carry-forward, 100000 + 11000 = 111000 debit and 8800 credit.
const Case kCases[] = {
    {"one month, in day order, balance from its carry-forward",
     [](const TempBooks& books) { WriteMayPostings(books); },
     {{2014, 5}, {2014, 5}},
     "現金",
     1,
     {"前　月　繰　越 100000 0 100000", "05/07 1000 0 101000", "05/12 10000 0 111000",
      "05/20 0 8800 102200", "月計 2014年05月 11000 8800", "累計 111000 8800"}},
    {"April alone opens with the fiscal year's carry-forward",
     [](const TempBooks& books) {
         books.carryForwards("2014:04", {{"現金", "50", "0"}});
         books.slips("2014:04", {Line("2014/04/02", "5", "現金", "入金", "売上", "5")});
     },
     {{2014, 4}, {2014, 4}},
     "現金",
     1,
     {"前　期　繰　越 50 0 50", "04/02 5 0 55", "月計 2014年04月 5 0", "累計 55 0"}},
    {"March alone closes the fiscal year that began the April before",
     [](const TempBooks& books) {
         // March opens at 70 − 20 = 50, a credit of 5 leaves 45, and the 累計 adds the 5 to the
         // carry-forward's 20 for 70 and 25.
         books.carryForwards("2015:03", {{"現金", "70", "20"}});
         books.slips("2015:03", {Line("2015/03/30", "5", "売上", "返品", "現金", "5")});
     },
     {{2015, 3}, {2015, 3}},
     "現金",
     1,
     {"前　月　繰　越 70 20 50", "03/30 0 5 45", "月計 2015年03月 0 5", "累計 70 25"}},
    {"a month without a slip file still has its 月計 and 累計",
     [](const TempBooks& books) {
         books.carryForwards("2014:04", {{"現金", "100", "0"}});
         books.slips("2014:04", {Line("2014/04/10", "10", "現金", "入金", "売上", "10")});
         books.carryForwards("2014:05", {{"現金", "110", "0"}});
         // May has a carry-forward but no slips and still gets its 月計 and 累計; June's 110 equals
         // the 累計 so far, so June is not marked, and June's 累計 goes on from May's to 110 and 3.
         books.carryForwards("2014:06", {{"現金", "110", "0"}});
         books.slips("2014:06", {Line("2014/06/01", "3", "仕入", "支払", "現金", "3")});
     },
     {{2014, 4}, {2014, 6}},
     "現金",
     1,
     {"前　期　繰　越 100 0 100", "04/10 10 0 110", "月計 2014年04月 10 0", "累計 110 0",
      "月計 2014年05月 0 0", "累計 110 0", "06/01 0 3 107", "月計 2014年06月 0 3", "累計 110 3"}},
    {"an account without postings or carry-forward",
     [](const TempBooks& books) {
         books.carryForwards("2014:04", {{"現金", "100", "0"}});
         books.slips("2014:04", {Line("2014/04/10", "10", "現金", "入金", "売上", "10")});
     },
     {{2014, 4}, {2014, 5}},
     "雑費",
     4,
     {"前　期　繰　越 0 0 0", "月計 2014年04月 0 0", "累計 0 0", "月計 2014年05月 0 0",
      "累計 0 0"}},
    {"a credit-side balance crossing zero shows its magnitude and runs on signed",
     [](const TempBooks& books) {
         // 売上 as class 3 keeps its balance on the credit side: 1000 less a debit of 3000 is −2000,
         // shown as 2000, and a credit of 5000 brings it to 3000; July's 3000 and 1000 equal
         // June's 累計, so July follows on.
         books.carryForwards("2014:06", {{"売上", "0", "1000"}});
         books.slips("2014:06", {Line("2014/06/05", "3000", "売上", "値引", "現金", "3000")});
         books.carryForwards("2014:07", {{"売上", "3000", "1000"}});
         books.slips("2014:07", {Line("2014/07/09", "5000", "現金", "売上", "売上", "5000")});
     },
     {{2014, 6}, {2014, 7}},
     "売上",
     3,
     {"前　月　繰　越 0 1000 1000", "06/05 3000 0 2000", "月計 2014年06月 3000 0", "累計 3000 1000",
      "07/09 0 5000 3000", "月計 2014年07月 0 5000", "累計 3000 6000"}},
    {"a month whose carry-forward cannot be known runs on by its postings' amounts",
     [](const TempBooks& books) {
         books.carryForwards("2014:04", {{"現金", "100", "0"}});
         books.slips("2014:04", {Line("2014/04/10", "10", "現金", "入金", "売上", "10")});
         // May's "1e5" gives no known figure, so May runs on from April's 110 to 115 and is marked
         // ⚠.
         books.carryForwards("2014:05", {{"現金", "1e5", "0"}});
         books.slips("2014:05", {Line("2014/05/02", "5", "現金", "入金", "売上", "5")});
     },
     {{2014, 4}, {2014, 5}},
     "現金",
     1,
     {"前　期　繰　越 100 0 100", "04/10 10 0 110", "月計 2014年04月 10 0", "累計 110 0",
      "05/02 5 0 115", "月計 2014年05月 5 0 ⚠", "累計 115 0"}},
    {"a carry-forward that does not follow on is marked, never read back",
     [](const TempBooks& books) {
         books.carryForwards("2014:04", {{"現金", "100000", "0"}});
         books.slips("2014:04", {Line("2014/04/10", "1000", "現金", "入金", "売上", "1000")});
         // May's 500000 differs from April's 累計 of 101000, so May is marked and runs on from
         // 101000 to 103000; June's 103000 matches May's 累計 and is not marked.
         books.carryForwards("2014:05", {{"現金", "500000", "0"}});
         books.slips("2014:05", {Line("2014/05/02", "2000", "現金", "入金", "売上", "2000")});
         books.carryForwards("2014:06", {{"現金", "103000", "0"}});
     },
     {{2014, 4}, {2014, 6}},
     "現金",
     1,
     {"前　期　繰　越 100000 0 100000", "04/10 1000 0 101000", "月計 2014年04月 1000 0",
      "累計 101000 0", "05/02 2000 0 103000", "月計 2014年05月 2000 0 ⚠", "累計 103000 0",
      "月計 2014年06月 0 0", "累計 103000 0"}},
};

TEST(PeriodLedger, RowsOfEachCase) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own temporary books, so no case sees another's files.
        TempBooks books;
        c.write(books);
        Books read(books.basicPath());
        const Ledger ledger = BuildLedger(ReadPeriod(read, c.period), c.account, c.accountClass);
        // The ledger carries the period it was asked for.
        EXPECT_EQ(ledger.period, c.period);
        EXPECT_EQ(Dump(ledger), c.expected);
    }
}

// Each posting carries the 累計 a row right after it would show, counted as
// the month's 累計 counts it: filed fractions exactly, the first month from
// its carry-forward, a later month from the 累計 before it.
TEST(PeriodLedger, EachPostingCarriesTheCumulativeTotalsThroughIt) {
    TempBooks books;
    books.carryForwards("2014:04", {{"現金", "100", "0"}});
    // The 累計 is summed exactly and rounded only when shown: 100 + 10.4 = 110.4 shows 110, then
    // 120.8 shows 121 where adding rounded yen would give 120; May's credits of 0.6 on the carried
    // 3 give 3.6 and 4.2, both shown 4.
    books.slips("2014:04", {Line("2014/04/02", "10.4", "現金", "入金", "売上", "10.4"),
                            Line("2014/04/03", "10.4", "現金", "入金", "売上", "10.4"),
                            Line("2014/04/04", "3", "仕入", "支払", "現金", "3")});
    // May's 121 and 3 equal April's 累計, so May follows on from it.
    books.carryForwards("2014:05", {{"現金", "121", "3"}});
    books.slips("2014:05", {Line("2014/05/02", "0.6", "仕入", "支払", "現金", "0.6"),
                            Line("2014/05/03", "0.6", "仕入", "支払", "現金", "0.6")});
    Books read(books.basicPath());
    const Ledger ledger = BuildLedger(ReadPeriod(read, {{2014, 4}, {2014, 5}}), "現金", 1);
    const struct {
        const char* name;
        std::size_t month, posting;
        LedgerTotals expected;
    } cases[] = {
        {"the first posting, from the carry-forward", 0, 0, {110, 0}},
        {"two fractions counted exactly, not as rounded yen", 0, 1, {121, 0}},
        {"a credit", 0, 2, {121, 3}},
        {"a later month's fraction, rounded in the month's sum", 1, 0, {121, 4}},
        {"a later month's last posting", 1, 1, {121, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ledger.months[c.month].postings[c.posting].cumulativeTotals, c.expected);
    }
    // The last posting's totals equal the month's 累計 row; every month here has postings, which
    // back() needs.
    for (const LedgerMonth& month : ledger.months) {
        EXPECT_EQ(month.postings.back().cumulativeTotals, month.cumulativeTotals);
    }
}

TEST(PeriodLedger, TheSlipsBehindEachMonthsPostingsAreThatMonths) {
    TempBooks books;
    books.slips("2014:04", {Line("2014/04/10", "10", "現金", "四月", "売上", "10")});
    books.slips("2014:05", {Line("2014/05/01", "1", "仕入", "五月", "買掛金", "1"),
                            Line("2014/05/11", "20", "現金", "五月", "売上", "20")});
    const Period period{{2014, 4}, {2014, 5}};
    Books read(books.basicPath());
    const Ledger ledger = BuildLedger(ReadPeriod(read, period), "現金", 1);
    ASSERT_EQ(ledger.months.size(), 2u);
    const LedgerMonth& may = ledger.months[1];
    ASSERT_EQ(may.postings.size(), 1u);
    EXPECT_EQ(may.postings[0].source, (PostingSource{1, 0}));
    ASSERT_TRUE(may.books);
    EXPECT_EQ(may.books->slips->Lines(may.postings[0].source.slip)[0].description, "五月");
}

// Over a fiscal year of books that follow on, every balance and every 累計
// of the period ledger is the month ledger's.
TEST(PeriodLedger, EqualsTheMonthLedgersOverTheDemoBooksYear) {
    TempBooks books;
    const DemoBooks demo = BuildDemoBooks(2027, 3, kDefaultDemoSeed);
    WriteDemoBooks(books.base(), demo);
    const Period year{{2026, 4}, {2027, 3}};
    Books read(books.basicPath());
    const auto monthBooks = ReadPeriod(read, year);
    int postingsCompared = 0;
    for (const AccountRecord& account : demo.accounts) {
        // Entries with an empty name or "***" get no ledger here.
        if (account.name.empty() || account.name == "***") continue;
        SCOPED_TRACE(account.name);
        // The stored class code is one below the class BuildLedger takes: a code of "0" becomes
        // class 1.
        const int accountClass = std::stoi(account.classCode) + 1;
        const Ledger ledger = BuildLedger(monthBooks, account.name, accountClass);
        ASSERT_EQ(ledger.months.size(), 12u);
        for (std::size_t m = 0; m < 12; ++m) {
            const LedgerMonth& month = ledger.months[m];
            // Each month is also built alone from the same MonthBooks; its balances and totals
            // must match the month inside the year, and each month must follow on.
            const Ledger alone = BuildLedger({monthBooks[m]}, account.name, accountClass);
            const LedgerMonth& expected = alone.months[0];
            SCOPED_TRACE(PeriodMonthTitle(month.month));
            EXPECT_TRUE(month.followsOn);
            ASSERT_EQ(month.postings.size(), expected.postings.size());
            for (std::size_t p = 0; p < month.postings.size(); ++p) {
                EXPECT_EQ(month.postings[p].balance, expected.postings[p].balance) << p;
                ++postingsCompared;
            }
            EXPECT_EQ(month.monthTotals.debit, expected.monthTotals.debit);
            EXPECT_EQ(month.monthTotals.credit, expected.monthTotals.credit);
            EXPECT_EQ(month.cumulativeTotals.debit, expected.cumulativeTotals.debit);
            EXPECT_EQ(month.cumulativeTotals.credit, expected.cumulativeTotals.credit);
        }
    }
    // Over 1000 compared postings keeps the test from passing on nearly empty books.
    EXPECT_GT(postingsCompared, 1000);
}

// The ledgers of many accounts, built in runs of any size, are those built
// one account at a time, given in the accounts' order and without the
// months' books; each run reads the months afresh.
TEST(LedgerWalk, LedgersInRunsEqualLedgersOneByOneWhateverTheBudget) {
    TempBooks books;
    const DemoBooks demo = BuildDemoBooks(2027, 3, kDefaultDemoSeed);
    WriteDemoBooks(books.base(), demo);
    const Period year{{2026, 4}, {2027, 3}};
    struct Account {
        std::string name;
        int accountClass;
    };
    std::vector<Account> accounts;
    for (const AccountRecord& account : demo.accounts) {
        if (account.name.empty() || account.name == "***") continue;
        accounts.push_back({account.name, std::stoi(account.classCode) + 1});
    }
    Books read(books.basicPath());
    // One walk serves all three budgets below, so ForEach must work when called again on the same
    // walk.
    LedgerWalk walk(read, {year, AccountChoice::All, {}, 0});
    struct Case {
        const char* name;
        std::size_t budget;
    } const cases[] = {
        {"every account a run of its own", 0},
        {"runs of a few accounts", 300},
        {"one run of them all", kLedgerWalkLineBudget},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> names;
        const bool unchanged = walk.ForEach(
            [&](const Ledger& ledger) {
                // The index is taken before the push, so the i-th ledger handed out is compared
                // with the i-th account in the demo's order.
                const std::size_t i = names.size();
                names.push_back(ledger.account);
                EXPECT_EQ(Dump(ledger), Dump(BuildLedger(ReadPeriod(read, year), accounts[i].name,
                                                         accounts[i].accountClass)))
                    << ledger.account;
                // Ledgers from a walk carry no month's books.
                for (const LedgerMonth& month : ledger.months) EXPECT_FALSE(month.books);
                return true;
            },
            c.budget);
        // True means no month changed while the walk ran.
        EXPECT_TRUE(unchanged);
        ASSERT_EQ(names.size(), accounts.size());
        for (std::size_t i = 0; i < accounts.size(); ++i) EXPECT_EQ(names[i], accounts[i].name);
    }
}

// 現金, 売上 and 仕入 on the buttons, and a slip of May naming 現金 and 売上.
void WriteThreeAccounts(const TempBooks& books) {
    // The accounts file lists 現金, 売上 and 仕入 in that order, which is the order the walk hands them
    // out.
    books.accounts({{"現金", "0", ""}, {"売上", "2", ""}, {"仕入", "0", ""}});
    books.slips("2014:05", {Line("2014/05/12", "10", "現金", "入金", "売上", "10")});
}

TEST(LedgerWalk, StopsWhenTheCallerHasHadEnough) {
    TempBooks books;
    WriteThreeAccounts(books);
    Books read(books.basicPath());
    LedgerWalk walk(read, {{{2014, 4}, {2014, 6}}, AccountChoice::All, {}, 0});
    std::vector<std::string> names;
    EXPECT_TRUE(walk.ForEach([&](const Ledger& ledger) {
        names.push_back(ledger.account);
        // Returning false after the second ledger stops the walk before 仕入, yet ForEach still
        // returns true: its result tells whether the books stayed unchanged, not whether every
        // account was reached.
        return names.size() < 2;
    }));
    EXPECT_EQ(names, (std::vector<std::string>{"現金", "売上"}));
}

// A slip entered while a long job walks the ledgers run by run must not
// leave some accounts printed from the books before it and others from the
// books after it: the walk ends at the run that finds a month changed.
TEST(LedgerWalk, EndsWhenAMonthChangesBetweenRuns) {
    TempBooks books;
    WriteThreeAccounts(books);
    struct Change {
        const char* name;
        std::function<void()> make;
    } const changes[] = {
        {"a slip added",
         [&] {
             books.slips("2014:05", {Line("2014/05/12", "10", "現金", "入金", "売上", "10"),
                                     Line("2014/05/13", "5", "仕入", "仕入", "現金", "5")});
         }},
        {"a carry-forward file written",
         [&] {
             books.carryForwards("2014:06", {{"現金", "10", "0"}});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        std::vector<std::string> names;
        // Every account is a run of its own (budget 0): the change made while
        // the first ledger is handed out is found by the second run.
        Books read(books.basicPath());
        // The Books and the walk are made afresh for each change, after any earlier change is
        // already on disk, so each walk starts from the books as they then are.
        LedgerWalk walk(read, {{{2014, 4}, {2014, 6}}, AccountChoice::All, {}, 0});
        const bool unchanged = walk.ForEach(
            [&](const Ledger& ledger) {
                names.push_back(ledger.account);
                if (names.size() == 1) change.make();
                return true;
            },
            0);
        EXPECT_FALSE(unchanged);
        EXPECT_EQ(names, (std::vector<std::string>{"現金"}));
    }
}

// The files that cannot be read come from the one reading of the months
// that also sizes the runs.
TEST(LedgerWalk, NamesTheMonthsFilesThatCannotBeRead) {
    TempBooks books;
    books.slips("2014:04", {Line("2014/04/12", "10", "現金", "入金", "売上", "10")});
    const std::filesystem::path may = books.yearFolder("2014:05") / "振伝2014:05";
    // A folder at the slip file's path exists but cannot be read as a file; June has no files and
    // is not listed, so only files that exist yet fail to read are named.
    std::filesystem::create_directories(may);
    Books read(books.basicPath());
    LedgerWalk walk(read, {{{2014, 4}, {2014, 6}}, AccountChoice::All, {}, 0});
    // Unreadable is asked before any ForEach, so the months are read when the walk is made.
    EXPECT_EQ(walk.Unreadable(),
              (std::vector<std::string>{may.string() + " を読めません: フォルダです"}));
}

TEST(Period, FirstToLastInsideOneFiscalYear) {
    struct PeriodCase {
        const char* name;
        YearMonth first, last;
        PeriodProblem expected;
        std::size_t months;
    };
    // A period must lie within one April-to-March year: November 2026 to February 2027 is four
    // months of the year that began in April 2026, while March and April 2026 fall in two years.
    const PeriodCase cases[] = {
        {"one month", {2026, 7}, {2026, 7}, PeriodProblem::None, 1},
        {"the whole year", {2026, 4}, {2027, 3}, PeriodProblem::None, 12},
        {"across the new calendar year", {2026, 11}, {2027, 2}, PeriodProblem::None, 4},
        {"crossing April", {2026, 3}, {2026, 4}, PeriodProblem::CrossesFiscalYear, 0},
        {"two fiscal years apart", {2026, 5}, {2027, 5}, PeriodProblem::CrossesFiscalYear, 0},
        {"last before first", {2026, 6}, {2026, 5}, PeriodProblem::LastBeforeFirst, 0},
        {"last before first across January",
         {2027, 1},
         {2026, 12},
         PeriodProblem::LastBeforeFirst,
         0},
    };
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Order is judged on the calendar: January 2027 to December 2026 lies in one fiscal year
        // yet is LastBeforeFirst.
        EXPECT_EQ(CheckPeriod(c.first, c.last), c.expected);
        if (c.expected == PeriodProblem::None) {
            // Months are listed only for a valid period, first to last inclusive.
            const std::vector<YearMonth> months = PeriodMonths({c.first, c.last});
            EXPECT_EQ(months.size(), c.months);
            EXPECT_EQ(months.front(), c.first);
            EXPECT_EQ(months.back(), c.last);
        }
    }
}

TEST(Period, Titles) {
    // Months are written with two digits.
    EXPECT_EQ(PeriodTitle({{2026, 4}, {2027, 3}}), "2026年04月〜2027年03月");
    EXPECT_EQ(PeriodMonthTitle({2026, 11}), "2026年11月");
}

}  // namespace
