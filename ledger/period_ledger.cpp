#include "period_ledger.h"

#include <cassert>
#include <cstdlib>
#include <utility>

#include "account.h"
#include "data_paths.h"

namespace {

Yen Add(Yen a, Yen b) {
    std::int64_t sum = 0;
    if (!a || !b || __builtin_add_overflow(*a, *b, &sum)) return std::nullopt;
    return sum;
}

Yen Subtract(Yen a, Yen b) {
    std::int64_t difference = 0;
    if (!a || !b || __builtin_sub_overflow(*a, *b, &difference)) return std::nullopt;
    return difference;
}

// The running balance, signed in the account's direction as the month
// ledgers keep theirs. Each posting moves it by as much as it moves its
// month ledger's balance, so that the month's own rounding and exact sums
// carry over; where the month's balance is unknown, by its debit and credit.
class RunningBalance {
  public:
    RunningBalance(const CarryForwardRow& carried, int accountClass)
        : creditSide_(IsCreditSideClass(accountClass)), balance_(carried.balance) {}

    void StartMonth(const CarryForwardRow& carried) { monthBalance_ = carried.balance; }

    // Moves on by `posting` and gives the balance after it.
    Yen Post(const LedgerPosting& posting) {
        Yen step = Subtract(posting.balance, monthBalance_);
        if (!step) {
            step = creditSide_ ? Subtract(posting.credit, posting.debit)
                               : Subtract(posting.debit, posting.credit);
        }
        monthBalance_ = posting.balance;
        balance_ = Add(balance_, step);
        return balance_;
    }

  private:
    bool creditSide_;
    Yen balance_;
    Yen monthBalance_;
};

bool SameTotals(const LedgerTotals& totals, const CarryForwardRow& carried) {
    return totals.debit == carried.debit && totals.credit == carried.credit;
}

}  // namespace

PeriodLedger BuildPeriodLedger(std::vector<AccountLedger> months) {
    assert(!months.empty());
    const AccountLedger& first = months.front();
    PeriodLedger period{first.account,         first.accountClass,
                        first.departmentIndex, {first.month, months.back().month},
                        first.carryForward,    {}};
    RunningBalance balance(first.carryForward, first.accountClass);
    LedgerTotals cumulative{first.carryForward.debit, first.carryForward.credit};
    for (AccountLedger& month : months) {
        PeriodLedgerMonth out{month.month,
                              month.carryForward,
                              SameTotals(cumulative, month.carryForward),
                              std::move(month.postings),
                              month.monthTotals,
                              {},
                              month.slips};
        balance.StartMonth(out.carryForward);
        for (LedgerPosting& posting : out.postings) posting.balance = balance.Post(posting);
        cumulative = {Add(cumulative.debit, out.monthTotals.debit),
                      Add(cumulative.credit, out.monthTotals.credit)};
        out.cumulativeTotals = cumulative;
        period.months.push_back(std::move(out));
    }
    return period;
}

std::vector<MonthBooks> ReadPeriodBooks(const std::string& basicPath, const Period& period,
                                        int departmentIndex) {
    std::vector<MonthBooks> books;
    for (const YearMonth month : PeriodMonths(period)) {
        books.push_back(ReadMonthBooks(basicPath, LedgerMonth{month, departmentIndex}));
    }
    return books;
}

PeriodLedger BuildPeriodLedger(const std::vector<MonthBooks>& books, const Period& period,
                               int departmentIndex, const std::string& account, int accountClass) {
    const std::vector<YearMonth> months = PeriodMonths(period);
    assert(books.size() == months.size());
    std::vector<AccountLedger> ledgers;
    for (std::size_t i = 0; i < months.size(); ++i) {
        ledgers.push_back(
            BuildAccountLedger(books[i], months[i], departmentIndex, account, accountClass));
    }
    return BuildPeriodLedger(std::move(ledgers));
}

bool HasPostings(const PeriodLedger& ledger) {
    for (const PeriodLedgerMonth& month : ledger.months) {
        if (!month.postings.empty()) return true;
    }
    return false;
}

PeriodBooks::PeriodBooks(const std::string& basicPath, const Period& period, int departmentIndex)
    : period_(period),
      departmentIndex_(departmentIndex),
      books_(ReadPeriodBooks(basicPath, period, departmentIndex)) {}

PeriodLedger PeriodBooks::Ledger(const std::string& account, int accountClass) const {
    return BuildPeriodLedger(books_, period_, departmentIndex_, account, accountClass);
}
