/*
 * Tests the trial balance built from the books over a period: each account's opening, period
 * debits and credits, closing and the months that do not follow on, then the totals, their
 * difference and the slips whose sides do not balance. Dump flattens a result into text lines, so
 * a whole balance compares as one vector. It also checks the summary's class groups and
 * balance-sheet check, and the per-month trend figures. Finally, over a generated demo year, every
 * account must agree with its period ledger.
 */
#include "trial_balance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "books.h"
#include "books_fixture.h"
#include "demo_books.h"
#include "ledger_walk.h"
#include "trial_balance_fixture.h"
#include "trial_balance_summary.h"

namespace {

constexpr YearMonth kApril{2014, 4}, kMay{2014, 5}, kJune{2014, 6};

// An unknown amount (an empty Yen) prints as "?", so the expected lines show where an unknown
// figure spread.
std::string Figure(Yen yen) { return yen ? std::to_string(*yen) : "?"; }

// An account as one line: name, class, opening, debits, credits, closing,
// and the months that do not follow on.
std::string Dump(const TrialBalanceAccount& account) {
    // The printed class is one more than the code in the account list: code 0 of 現金 shows as 1,
    // and code 9 of 仮勘定 as 10.
    std::string line = account.account.name + " " + std::to_string(account.account.accountClass) +
                       " " + Figure(account.opening) + " " + Figure(account.period.debit) + " " +
                       Figure(account.period.credit) + " " + Figure(account.closing);
    // Each month from Breaks adds ⚠ and its month number, such as ⚠6 for June's 売上.
    for (const YearMonth month : account.Breaks()) line += " ⚠" + std::to_string(month.month);
    return line;
}

std::vector<std::string> Dump(const TrialBalance& trial) {
    std::vector<std::string> lines;
    for (const TrialBalanceAccount& account : trial.accounts) lines.push_back(Dump(account));
    // The difference is debits less credits: 1920 - 1820 = 100 in April, from the 雑収入 slip.
    lines.push_back("合計 " + Figure(trial.totals.debit) + " " + Figure(trial.totals.credit) +
                    " 差額 " + Figure(trial.Difference()));
    for (const UnbalancedSlip& slip : trial.unbalancedSlips) {
        lines.push_back(SlipNameText(slip) + " " + Figure(slip.counted.debit) + " " +
                        Figure(slip.counted.credit));
    }
    return lines;
}

TrialBalance Built(const TempBooks& books, const Period& period) {
    Books read(books.basicPath());
    return BuildTrialBalance(read, period);
}

TEST(TrialBalance, OfEachAccountOverAPeriod) {
    struct Case {
        const char* name;
        Period period;
        std::vector<std::string> expected;
    };
    // Only the 100 debit of the 雑収入 slip is counted, since its credit account is not in the list.
    // So the slip is listed as unbalanced, with 100 and 0.
    const std::string unbalanced = "振伝2014:04 2014/04/28「雑収入入金」（5行目） 100 0";
    // April's 現金: opening 1000, debits 500+100 = 600, credits 300+1000+20 = 1320, closing
    // 1000+600-1320 = 280. 買掛金 opens at 400 on the credit side and closes at 400-1000 = -600.
    const Case cases[] = {
        {"one month: a credit-side account in debit is negative, 雑収入 is off the list",
         {kApril, kApril},
         {"現金 1 1000 600 1320 280", "買掛金 2 400 1000 0 -600", "資本金 3 600 0 0 600",
          "仕入 4 0 300 0 300", "売上 5 0 0 500 500", "支払利息 6 0 20 0 20", "受取利息 7 0 0 0 0",
          "仮勘定 10 0 0 0 0", "未使用 1 0 0 0 0", "合計 1920 1820 差額 100", unbalanced}},
        {"three months: the balances run on from April, June's 売上 does not follow on",
         {kApril, kJune},
         {"現金 1 1000 850 1390 460", "買掛金 2 400 1000 0 -600", "資本金 3 600 0 0 600",
          "仕入 4 0 300 0 300", "売上 5 0 0 700 700 ⚠6", "支払利息 6 0 20 0 20",
          "受取利息 7 0 0 50 50", "仮勘定 10 0 70 0 70", "未使用 1 0 0 0 0",
          "合計 2240 2140 差額 100", unbalanced}},
        {"June alone opens from June's carry-forward, which then follows on",
         {kJune, kJune},
         {"現金 1 260 200 0 460", "買掛金 2 -600 0 0 -600", "資本金 3 600 0 0 600",
          "仕入 4 300 0 0 300", "売上 5 900 0 200 1100", "支払利息 6 20 0 0 20",
          "受取利息 7 50 0 0 50", "仮勘定 10 70 0 0 70", "未使用 1 0 0 0 0",
          "合計 200 200 差額 0"}},
    };
    TempBooks books;
    WriteTrialBalanceBooks(books);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TrialBalance trial = Built(books, c.period);
        EXPECT_EQ(trial.period, c.period);
        EXPECT_EQ(Dump(trial), c.expected);
    }
}

// An amount no cell can show makes every figure it goes into unknown, and
// its slip is listed with what cannot be counted.
TEST(TrialBalance, AnUnknownAmountIsUnknownWhereverItCounts) {
    TempBooks books;
    WriteTrialBalanceBooks(books);
    // May's slips are replaced, so the 受取利息 slip carries 1e5, an amount no cell can show.
    books.slips("2014:05", {Line("2014/05/15", "1e5", "現金", "読めない", "受取利息", "1e5"),
                            Line("2014/05/20", "70", "仮勘定", "仮払", "現金", "70")});
    const TrialBalance trial = Built(books, {kApril, kJune});
    // June's carry-forward cannot be found to follow on from totals unknown.
    EXPECT_EQ(Dump(trial.accounts[0]), "現金 1 1000 ? 1390 ? ⚠6");
    EXPECT_EQ(Dump(trial.accounts[6]), "受取利息 7 0 0 ? ? ⚠6");
    EXPECT_EQ(Dump(trial.accounts[7]), "仮勘定 10 0 70 0 70");
    EXPECT_EQ(Figure(trial.totals.debit), "?");
    // The April 雑収入 slip stays first, so the unknown one is second, and its difference is unknown
    // rather than zero.
    ASSERT_EQ(trial.unbalancedSlips.size(), 2u);
    EXPECT_EQ(SlipNameText(trial.unbalancedSlips[1]),
              "振伝2014:05 2014/05/15「読めない」（1行目）");
    EXPECT_EQ(trial.unbalancedSlips[1].Difference(), std::nullopt);
}

TEST(TrialBalance, GroupsByClassAndChecksTheBalanceSheet) {
    TempBooks books;
    WriteTrialBalanceBooks(books);
    const TrialBalance trial = Built(books, {kApril, kJune});
    const TrialBalanceSummary summary = Summarize(trial);
    std::vector<std::string> groups;
    for (const TrialBalanceGroup& group : summary.groups) {
        std::string line = std::string(ClassGroupName(group.accountClass)) + ":";
        // Each group holds its accounts' places in trial.accounts. 未使用 joins 資産 through its code
        // 0, and 仮勘定's code 9 falls under その他.
        for (const std::size_t place : group.accounts)
            line += " " + trial.accounts[place].account.name;
        groups.push_back(line + " = " + Figure(group.opening) + " " + Figure(group.period.debit) +
                         " " + Figure(group.period.credit) + " " + Figure(group.closing));
    }
    EXPECT_EQ(groups, (std::vector<std::string>{
                          "資産: 現金 未使用 = 1000 850 1390 460", "負債: 買掛金 = 400 1000 0 -600",
                          "純資産: 資本金 = 600 0 0 600", "費用: 仕入 = 0 300 0 300",
                          "売上高: 売上 = 0 0 700 700", "営業外費用: 支払利息 = 0 20 0 20",
                          "営業外収益: 受取利息 = 0 0 50 50", "その他: 仮勘定 = 0 70 0 70"}));
    const BalanceCheck& check = summary.check;
    // The check works on the groups' closings: 460 - (-600 + 600 + 430) = 30.
    EXPECT_EQ(check.assets, 460);
    EXPECT_EQ(check.liabilities, -600);
    EXPECT_EQ(check.netAssets, 600);
    EXPECT_EQ(check.profit, 430);  // 700 + 50 - 300 - 20
    // The 100 the ledgers leave out of the 雑収入 slip, less the 70 moved
    // to その他, which stands outside the check.
    EXPECT_EQ(check.Difference(), 30);
}

TEST(TrialBalance, TrendOverTheMonths) {
    TempBooks books;
    WriteTrialBalanceBooks(books);
    const TrialBalance trial = Built(books, {kApril, kJune});
    // Gives one account's figure, picked by its place, for months 0 to 2, that is April to June.
    const auto trend = [&](std::size_t account, TrendFigure figure) {
        std::vector<std::string> values;
        for (std::size_t m = 0; m < 3; ++m)
            values.push_back(Figure(TrendValue(trial.accounts[account], m, figure)));
        return values;
    };
    using Values = std::vector<std::string>;
    EXPECT_EQ(trend(0, TrendFigure::Closing), (Values{"280", "260", "460"}));
    EXPECT_EQ(trend(0, TrendFigure::Movement),
              (Values{"280", "260", "460"}));  // a balance-sheet account
    // For 売上 the movement is the month's own change, 0 in May and 200 in June, while its closing
    // runs on.
    EXPECT_EQ(trend(4, TrendFigure::Closing), (Values{"500", "500", "700"}));
    EXPECT_EQ(trend(4, TrendFigure::Movement), (Values{"500", "0", "200"}));
    EXPECT_EQ(trend(3, TrendFigure::Movement), (Values{"300", "0", "0"}));
    EXPECT_EQ(trial.accounts[4].months[2].month, kJune);
    // June's 売上 carry-forward of 900 does not follow on from May's 500, so followsOn is false in
    // June and true in May.
    EXPECT_FALSE(trial.accounts[4].months[2].followsOn);
    EXPECT_TRUE(trial.accounts[4].months[1].followsOn);
    EXPECT_EQ(trial.accounts[0].months[1].month, kMay);
}

// The period ledger's last balance, signed: its last posting's, or what the
// first month brought in when nothing was posted.
Yen LastBalance(const Ledger& ledger) {
    for (auto month = ledger.months.rbegin(); month != ledger.months.rend(); ++month) {
        if (!month->postings.empty()) return month->postings.back().balance;
    }
    return ledger.Opening().balance;
}

// Over a year of the demo books every figure is the account's period
// ledger's, and the books tie out.
TEST(TrialBalance, EqualsThePeriodLedgersOverTheDemoYear) {
    TempBooks books;
    // The demo books are generated with the default seed, and the period is the twelve months from
    // April 2026 to March 2027.
    WriteDemoBooks(books.base(), BuildDemoBooks(2027, 3, kDefaultDemoSeed));
    Books read(books.basicPath());
    const Period year{{2026, 4}, {2027, 3}};
    const TrialBalance trial = BuildTrialBalance(read, year);
    std::size_t visited = 0;
    // Ledgers are paired with trial.accounts by visit order, so the walk must give the accounts in
    // the trial's order. The walk's result is expected to be true.
    const bool unchanged =
        ForEachLedger(read, {year, AccountChoice::All, {}, 0}, [&](const Ledger& ledger) {
            const TrialBalanceAccount& account = trial.accounts[visited++];
            SCOPED_TRACE(ledger.account);
            EXPECT_EQ(account.account.name, ledger.account);
            EXPECT_EQ(account.opening, ledger.Opening().balance);
            EXPECT_EQ(account.closing, LastBalance(ledger));
            const LedgerTotals& cumulative = ledger.months.back().cumulativeTotals;
            // Period totals leave out what the opening brought in, so adding the opening's debit
            // gives the ledger's cumulative total after its last month.
            EXPECT_EQ(YenSum(account.period.debit, ledger.Opening().debit), cumulative.debit);
            EXPECT_EQ(YenSum(account.period.credit, ledger.Opening().credit), cumulative.credit);
            for (std::size_t m = 0; m < ledger.months.size(); ++m) {
                EXPECT_EQ(account.months[m].totals, ledger.months[m].monthTotals);
                EXPECT_EQ(account.months[m].followsOn, ledger.months[m].followsOn);
            }
            return true;
        });
    EXPECT_TRUE(unchanged);
    EXPECT_EQ(visited, trial.accounts.size());
    // More than 50 accounts keeps the comparison from passing on a nearly empty book.
    EXPECT_GT(visited, 50u);
    EXPECT_EQ(trial.Difference(), 0);
    EXPECT_TRUE(trial.unbalancedSlips.empty());
    EXPECT_EQ(Summarize(trial).check.Difference(), 0);
}

}  // namespace
