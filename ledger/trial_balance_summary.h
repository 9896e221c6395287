#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "trial_balance.h"

// What the trial balance adds up over its accounts, for its window, pages
// and exports: the accounts grouped by class with a subtotal per group, the
// period's profit and the check that the balance sheet ties out; and the
// figures of the trend over the months (月次推移表).

// The group of the classes the demo chart and the button colours do not
// name (shown apart, outside the check).
inline constexpr int kOtherClasses = 0;

// The classes in the order the groups come: 1 資産, 2 負債, 3 純資産, 4 費用,
// 5 売上高, 6 営業外費用, 7 営業外収益, and then any other under その他.
// The group's name: "資産" to "営業外収益", "その他" for kOtherClasses.
const char* ClassGroupName(int accountClass);
// The group's heading: its class and name ("1 資産"), その他 alone.
std::string ClassGroupHeading(int accountClass);

struct TrialBalanceGroup {
    int accountClass = kOtherClasses;  // 1 to 7, or kOtherClasses
    // The places of its accounts in TrialBalance::accounts, in list order.
    std::vector<std::size_t> accounts;
    // The subtotals of the accounts' figures.
    Yen opening = 0;
    LedgerTotals period{0, 0};
    Yen closing = 0;
};

// 資産 = 負債 + 純資産 + 当期損益, from the closing balances: each class's
// total, signed as its accounts' balances are.
struct BalanceCheck {
    Yen assets = 0, liabilities = 0, netAssets = 0;
    // 当期損益: the closing balances of classes 5 and 7 less those of 4 and 6.
    // Within a fiscal year the profit-and-loss carry-forwards hold the year
    // to date, so this is the year's profit to the period's end.
    Yen profit = 0;

    // The assets less the liabilities, the net assets and the profit: 0 when
    // the books tie out.
    Yen Difference() const;
};

struct TrialBalanceSummary {
    // The groups that have an account, in class order, その他 last.
    std::vector<TrialBalanceGroup> groups;
    BalanceCheck check;
};

TrialBalanceSummary Summarize(const TrialBalance& trial);

// What a cell of the trend over the months shows.
enum class TrendFigure {
    Closing,   // each month's closing balance
    Movement,  // for the profit-and-loss classes 4 to 7, the month's movement
};

// The trend's figure of `account` for its month `month` (a place in
// TrialBalanceAccount::months): the month's closing balance, or under
// Movement, for the classes 4 to 7, how far the month moved the balance,
// signed as the balance is (借方 − 貸方 for 4 and 6, 貸方 − 借方 for the
// revenue classes 5 and 7, so that a month's sales read as a positive
// figure); the other classes show their closing balance under either.
Yen TrendValue(const TrialBalanceAccount& account, std::size_t month, TrendFigure figure);
