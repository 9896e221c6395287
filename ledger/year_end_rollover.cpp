/*
 * Checks the first month of a fiscal year against the last month of the year before and reports
 * each carry-forward that did not roll over. April's openings come from ListedCarryForwards, and
 * March's closing balances from a trial balance built over March alone; both are indexed by the
 * same position as accounts. Classes 1 and 2 are compared account by account, class 3 as one sum
 * grown by the year's profit, and classes 4 to 7 against zero, which needs no March.
 */
#include "year_end_rollover.h"

#include <memory>

#include "month_books.h"
#include "month_titles.h"
#include "text_helpers.h"
#include "trial_balance.h"
#include "trial_balance_summary.h"

namespace {

constexpr int kLiabilities = 2, kNetAssets = 3, kExpenses = 4, kOtherRevenue = 7;

bool IsProfitAndLoss(int accountClass) {
    return accountClass >= kExpenses && accountClass <= kOtherRevenue;
}

// An amount as the findings write it: "-,#", "0" for zero, the overflow
// mark when it cannot be known.
std::string AmountText(Yen yen) {
    const std::string text = YenTotal(yen);
    // Empty text from YenTotal is written as "0".
    return text.empty() ? "0" : text;
}

// An unknown amount on either side counts as a difference, so an overflowed figure is always
// reported.
bool Differ(Yen a, Yen b) { return !a || !b || *a != *b; }

// "前期繰越 1,000、2026年03月末の残高 900（差 100）".
std::string DetailText(Yen opening, const std::string& expectedText, Yen expected) {
    // Example: opening 1,000 against an expected 900 gives "（差 100）"; the difference is opening
    // less expected.
    return "前期繰越 " + AmountText(opening) + "、" + expectedText + " " + AmountText(expected) +
           "（差 " + AmountText(YenDifference(opening, expected)) + "）";
}

// The openings of the accounts in April, signed as the trial balance signs
// them.
std::vector<Yen> Openings(const MonthBooks& april, const std::vector<ListedAccount>& accounts) {
    std::vector<Yen> openings;
    for (const CarryForwardRow& row :
         ListedCarryForwards(april.carryForwards, april.month, accounts)) {
        openings.push_back(row.balance);
    }
    return openings;
}

// The net assets together against March's, grown by the year's profit.
void CheckNetAssets(const TrialBalance& march, const std::vector<Yen>& openings,
                    const std::string& fileName, const std::function<void(const Finding&)>& each) {
    Yen opened = 0;
    std::string names;
    for (std::size_t i = 0; i < march.accounts.size(); ++i) {
        if (march.accounts[i].account.accountClass != kNetAssets) continue;
        // openings is indexed by march.accounts' positions, which must match the listed accounts'
        // order.
        opened = YenSum(opened, openings[i]);
        names += (names.empty() ? "" : "、") + march.accounts[i].account.name;
    }
    // With no net-asset account there is nothing to compare.
    if (names.empty()) return;
    const BalanceCheck closed = Summarize(march).check;
    // Example: net assets closing at 5,000 and a profit of 1,200 expect openings of 6,200;
    // openings of 6,000 report 差 -200.
    const Yen expected = YenSum(closed.netAssets, closed.profit);
    if (!Differ(opened, expected)) return;
    each({kYearEndRollover, fileName + " " + ClassGroupName(kNetAssets) + "（" + names + "）",
          DetailText(opened,
                     MonthTitle(march.period.last) + "末の残高に当期損益 " +
                         AmountText(closed.profit) + " を加えて",
                     expected)});
}

}  // namespace

void CheckYearEndRollover(const std::shared_ptr<const MonthBooks>& march, const MonthBooks& april,
                          const std::vector<ListedAccount>& accounts, const std::string& fileName,
                          const std::function<void(const Finding&)>& each) {
    const std::vector<Yen> openings = Openings(april, accounts);
    const TrialBalance closed = march ? BuildTrialBalance({march}, accounts) : TrialBalance{};
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        const int accountClass = accounts[i].accountClass;
        const std::string where = fileName + " " + accounts[i].name;
        if (IsProfitAndLoss(accountClass) && Differ(openings[i], 0)) {
            each({kYearEndRollover, where, DetailText(openings[i], "損益の科目の期首は", 0)});
        } else if (march && accountClass >= 1 && accountClass <= kLiabilities &&
                   Differ(openings[i], closed.accounts[i].closing)) {
            each({kYearEndRollover, where,
                  DetailText(openings[i], MonthTitle(march->month) + "末の残高",
                             closed.accounts[i].closing)});
        }
    }
    if (march) CheckNetAssets(closed, openings, fileName, each);
}
