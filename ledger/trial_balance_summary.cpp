/*
 * Groups the trial balance's accounts by class, adds up each group's figures and checks the
 * balance sheet from the groups' closing totals; it also picks each cell of the monthly trend.
 * Summarize fills one slot per class 1 to 7 and a last slot for every other class, drops the slots
 * no account reached, then derives the check from the groups that remain. Every sum goes through
 * YenSum, so one unknown amount makes its subtotal unknown, and so any total built on it.
 */
#include "trial_balance_summary.h"

namespace {

constexpr int kAssets = 1, kLiabilities = 2, kNetAssets = 3, kExpenses = 4, kSales = 5,
              kOtherExpenses = 6, kOtherRevenue = 7;

int GroupOf(int accountClass) {
    // Any class outside 1 to 7 falls into kOtherClasses, which is 0 and so also the index of その他
    // in ClassGroupName's table.
    return accountClass >= kAssets && accountClass <= kOtherRevenue ? accountClass : kOtherClasses;
}

bool IsProfitAndLoss(int accountClass) {
    return accountClass >= kExpenses && accountClass <= kOtherRevenue;
}

void AddTo(TrialBalanceGroup& group, std::size_t place, const TrialBalanceAccount& account) {
    group.accounts.push_back(place);
    group.opening = YenSum(group.opening, account.opening);
    group.period.debit = YenSum(group.period.debit, account.period.debit);
    group.period.credit = YenSum(group.period.credit, account.period.credit);
    group.closing = YenSum(group.closing, account.closing);
}

// The closing total of the group of `accountClass`; 0 when it has no account.
Yen ClosingOf(const std::vector<TrialBalanceGroup>& groups, int accountClass) {
    for (const TrialBalanceGroup& group : groups) {
        if (group.accountClass == accountClass) return group.closing;
    }
    // An absent group counts as 0, not as unknown, so books without, say, 営業外収益 still get a
    // profit.
    return 0;
}

BalanceCheck CheckOf(const std::vector<TrialBalanceGroup>& groups) {
    BalanceCheck check;
    check.assets = ClosingOf(groups, kAssets);
    check.liabilities = ClosingOf(groups, kLiabilities);
    check.netAssets = ClosingOf(groups, kNetAssets);
    // Example: sales 10,000 and other revenue 500 against expenses 8,000 and other expenses 300
    // give a profit of 2,200.
    const Yen revenue = YenSum(ClosingOf(groups, kSales), ClosingOf(groups, kOtherRevenue));
    const Yen expenses = YenSum(ClosingOf(groups, kExpenses), ClosingOf(groups, kOtherExpenses));
    check.profit = YenDifference(revenue, expenses);
    return check;
}

}  // namespace

const char* ClassGroupName(int accountClass) {
    static const char* const kNames[] = {"その他", "資産",   "負債",       "純資産",
                                         "費用",   "売上高", "営業外費用", "営業外収益"};
    return kNames[GroupOf(accountClass)];
}

std::string ClassGroupHeading(int accountClass) {
    const std::string name = ClassGroupName(accountClass);
    // Only kOtherClasses itself goes without a number; any other class outside 1 to 7, say 9,
    // reads "9 その他".
    if (accountClass == kOtherClasses) return name;
    return std::to_string(accountClass) + " " + name;
}

Yen BalanceCheck::Difference() const {
    return YenDifference(assets, YenSum(YenSum(liabilities, netAssets), profit));
}

TrialBalanceSummary Summarize(const TrialBalance& trial) {
    // Indexed by group: the classes 1 to 7 in order, then その他.
    std::vector<TrialBalanceGroup> byClass(kOtherRevenue + 1);
    for (int accountClass = kAssets; accountClass <= kOtherRevenue; ++accountClass) {
        byClass[static_cast<std::size_t>(accountClass - 1)].accountClass = accountClass;
    }
    byClass.back().accountClass = kOtherClasses;
    for (std::size_t place = 0; place < trial.accounts.size(); ++place) {
        const int group = GroupOf(trial.accounts[place].account.accountClass);
        // Class c goes to slot c - 1; その他 takes the last slot, 7.
        const std::size_t slot =
            group == kOtherClasses ? byClass.size() - 1 : static_cast<std::size_t>(group - 1);
        AddTo(byClass[slot], place, trial.accounts[place]);
    }
    TrialBalanceSummary summary;
    for (TrialBalanceGroup& group : byClass) {
        if (!group.accounts.empty()) summary.groups.push_back(std::move(group));
    }
    summary.check = CheckOf(summary.groups);
    return summary;
}

Yen TrendValue(const TrialBalanceAccount& account, std::size_t month, TrendFigure figure) {
    const TrialBalanceMonth& shown = account.months[month];
    if (figure == TrendFigure::Closing || !IsProfitAndLoss(account.account.accountClass)) {
        return shown.closing;
    }
    return BalanceMovement(shown.totals, account.account.accountClass);
}
