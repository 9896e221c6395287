/*
 * Builds a trial balance in two steps. First, each month's slips are counted on its own thread
 * into per-account debit and credit sums and a list of unbalanced slips. Then TrialBalanceRun
 * takes the counts in month order and feeds each account's carry-forward and sums through that
 * account's RunningBalance, so the totals and breaks match its period ledger. The months must be
 * consecutive, starting with the first one given. Finish adds up the accounts' period totals.
 */
#include "trial_balance.h"

#include <cassert>
#include <filesystem>
#include <iterator>

#include "account.h"
#include "books.h"
#include "month_books.h"
#include "month_slips.h"
#include "running_balance.h"
#include "side_by_side.h"

namespace {

// An account's sums of one month, its rows added in the order the slips give
// them.
struct MonthSums {
    // The sums stay doubles and are handed to RunningBalance::Post as they are.
    double debit = 0, credit = 0;
};

// What one pass over a month's slips counts: each account's sums, and the
// slips the ledgers count unevenly.
struct MonthCount {
    std::vector<MonthSums> sums;
    std::vector<UnbalancedSlip> unbalanced;
};

MonthCount CountMonth(const MonthBooks& books, const ListedRows& rows, std::size_t accounts) {
    // One zeroed sum per listed account, indexed as ListedRow::accounts indexes them. `accounts`
    // must be the list's size so every index is in range.
    MonthCount count{std::vector<MonthSums>(accounts), {}};
    rows.ForEachSlip(*books.slips, [&](const ListedSlip& slip) {
        for (const ListedRow& row : slip.rows) {
            // A row may count for several listed accounts; its figure is added to each of them on
            // the row's side.
            for (const std::size_t account : row.accounts) {
                MonthSums& sum = count.sums[account];
                (row.side == SlipSide::Debit ? sum.debit : sum.credit) += row.figure;
            }
        }
        if (!slip.Balances()) count.unbalanced.push_back(UnbalancedSlipOf(books, slip));
    });
    return count;
}

// The trial balance built month by month, each account's months run on as
// its period ledger runs them (RunningBalance).
class TrialBalanceRun {
  public:
    // `accounts_` holds a reference, so the account list must outlive the run. Each account gets a
    // zeroed entry and a RunningBalance of its class.
    explicit TrialBalanceRun(const std::vector<ListedAccount>& accounts) : accounts_(accounts) {
        for (const ListedAccount& account : accounts) {
            trial_.accounts.push_back({account, 0, {0, 0}, 0, {}});
            balances_.emplace_back(account.accountClass);
        }
    }

    // Adds the month after the last one added, its slips counted.
    void AddMonth(const MonthBooks& books, MonthCount count) {
        // The first month added fixes the period's start and the department.
        if (months_ == 0) {
            trial_.period.first = books.month;
            trial_.departmentIndex = books.departmentIndex;
        }
        assert(!months_ || books.month == AddMonths(trial_.period.last, 1));
        trial_.period.last = books.month;
        const std::vector<std::string> unreadable = books.Unreadable();
        trial_.unreadable.insert(trial_.unreadable.end(), unreadable.begin(), unreadable.end());
        trial_.unbalancedSlips.insert(trial_.unbalancedSlips.end(),
                                      std::make_move_iterator(count.unbalanced.begin()),
                                      std::make_move_iterator(count.unbalanced.end()));
        // `carried` has one row per account, indexed like the account list.
        const std::vector<CarryForwardRow> carried =
            ListedCarryForwards(books.carryForwards, books.month, accounts_);
        for (std::size_t i = 0; i < trial_.accounts.size(); ++i) {
            AddAccountMonth(i, carried[i], count.sums[i]);
        }
        ++months_;
    }

    // Rvalue-qualified because `trial_` is moved out, which leaves the run used up.
    TrialBalance Finish() && {
        for (const TrialBalanceAccount& account : trial_.accounts) {
            trial_.totals.debit = YenSum(trial_.totals.debit, account.period.debit);
            trial_.totals.credit = YenSum(trial_.totals.credit, account.period.credit);
        }
        return std::move(trial_);
    }

  private:
    void AddAccountMonth(std::size_t index, const CarryForwardRow& carried, const MonthSums& sums) {
        TrialBalanceAccount& account = trial_.accounts[index];
        RunningBalance& balance = balances_[index];
        // The month opens with its carry-forward before its sums are posted. In the first month,
        // that carry-forward's balance becomes the account's opening.
        balance.OpenMonth(carried);
        if (months_ == 0) account.opening = carried.balance;
        // The month's sums posted at once give the month's totals as its
        // postings one by one would; only the totals are taken from it.
        balance.Post(sums.debit, sums.credit);
        const LedgerTotals totals = balance.MonthTotals();
        account.period = {YenSum(account.period.debit, totals.debit),
                          YenSum(account.period.credit, totals.credit)};
        // Recomputed each month from the opening and the period so far, so after the second month
        // it holds the opening plus both months' movement.
        account.closing =
            YenSum(account.opening, BalanceMovement(account.period, account.account.accountClass));
        account.months.push_back(
            {trial_.period.last, totals, account.closing, balance.FollowsOn()});
    }

    const std::vector<ListedAccount>& accounts_;
    TrialBalance trial_;
    std::vector<RunningBalance> balances_;
    std::size_t months_ = 0;
};

}  // namespace

UnbalancedSlip UnbalancedSlipOf(const MonthBooks& books, const ListedSlip& slip) {
    const std::vector<SlipLine> lines = books.slips->Lines(slip.slip);
    const std::size_t firstFileLine = books.slips->PlaceOf(slip.firstLine).fileLine;
    return {books.month,
            std::filesystem::path(books.slipFile.path).filename().string(),
            slip.slip,
            firstFileLine,
            firstFileLine + slip.lineCount - 1,
            lines.empty() ? std::string() : lines.front().date,
            FirstDescription(lines),
            {YenOf(slip.debit), YenOf(slip.credit)}};
}

std::string FileLinesText(std::size_t first, std::size_t last) {
    const std::string lastLine = std::to_string(last) + "行目";
    return first == last ? lastLine : std::to_string(first) + "〜" + lastLine;
}

std::string SlipNameText(const UnbalancedSlip& slip) {
    return slip.file + " " + slip.date + "「" + slip.description + "」（" +
           FileLinesText(slip.firstFileLine, slip.lastFileLine) + "）";
}

std::vector<YearMonth> TrialBalanceAccount::Breaks() const {
    std::vector<YearMonth> breaks;
    for (const TrialBalanceMonth& month : months) {
        if (!month.followsOn) breaks.push_back(month.month);
    }
    return breaks;
}

TrialBalance BuildTrialBalance(const std::vector<std::shared_ptr<const MonthBooks>>& months,
                               const std::vector<ListedAccount>& accounts) {
    // AddMonth takes the period's start from the first month, so at least one is needed.
    assert(!months.empty());
    // The months' slips are counted side by side; the months then run on in
    // order.
    const ListedRows rows(accounts);
    std::vector<MonthCount> counts(months.size());
    // Each task writes only its own counts[i] and reads the shared `rows` and month data, so the
    // months are counted independently.
    SideBySide(months.size(),
               [&](std::size_t i) { counts[i] = CountMonth(*months[i], rows, accounts.size()); });
    TrialBalanceRun run(accounts);
    // Adding is sequential because each month's running balance depends on the month before it.
    for (std::size_t i = 0; i < months.size(); ++i) run.AddMonth(*months[i], std::move(counts[i]));
    return std::move(run).Finish();
}

TrialBalance BuildTrialBalance(Books& books, const Period& period, int departmentIndex) {
    std::vector<BooksMonth> months;
    for (const YearMonth month : PeriodMonths(period)) months.push_back({month, departmentIndex});
    return BuildTrialBalance(books.Months(months), ListedAccounts(books.AccountButtons()));
}

Yen BalanceMovement(const LedgerTotals& totals, int accountClass) {
    // A credit-side account with debit 300 and credit 500 moves by 200; a debit-side account with
    // the same totals moves by -200.
    return IsCreditSideClass(accountClass) ? YenDifference(totals.credit, totals.debit)
                                           : YenDifference(totals.debit, totals.credit);
}
