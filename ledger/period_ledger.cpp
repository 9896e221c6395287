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

// The balance kept signed in the direction the account keeps it, so that a
// credit-side balance crossing zero stays a true figure; shown as the grid
// shows it.
class RunningBalance {
  public:
    RunningBalance(const CarryForwardRow& carried, int accountClass)
        : creditSide_(IsCreditSideClass(accountClass)),
          balance_(Step(Yen{0}, carried.debit, carried.credit)) {}

    void Post(const LedgerPosting& posting) {
        balance_ = Step(balance_, posting.debit, posting.credit);
    }

    Yen Shown() const {
        if (!balance_) return std::nullopt;
        if (creditSide_ && *balance_ < 0) return Subtract(Yen{0}, balance_);
        return balance_;
    }

  private:
    Yen Step(Yen balance, Yen debit, Yen credit) const {
        return creditSide_ ? Add(Subtract(balance, debit), credit)
                           : Subtract(Add(balance, debit), credit);
    }

    bool creditSide_;
    Yen balance_;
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
        for (LedgerPosting& posting : out.postings) {
            balance.Post(posting);
            posting.balance = balance.Shown();
        }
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
        books.push_back(ReadMonthBooks(
            basicPath, LedgerMonth{MonthInForceText(month.year, month.month), departmentIndex}));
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
