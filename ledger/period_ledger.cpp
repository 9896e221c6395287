#include "period_ledger.h"

#include <cassert>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "account.h"
#include "data_paths.h"
#include "data_records.h"
#include "text_helpers.h"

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

// Adds to `counts` how many indexed lines of `slips` name each account, once
// for each side that names it, by the account's decoded, trimmed name.
void CountLinesByAccount(const MonthSlips& slips,
                         std::unordered_map<std::string, std::size_t>& counts) {
    std::unordered_map<std::string_view, std::size_t> byField;
    for (std::size_t line = 0; line < slips.LineCount(); ++line) {
        const SlipLineBytes bytes = slips.LineBytes(line);
        ++byField[bytes.debitAccount];
        ++byField[bytes.creditAccount];
    }
    for (const auto& [field, count] : byField) counts[DecodedField(field)] += count;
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

std::vector<std::string> UnreadableFiles(const std::vector<MonthBooks>& books) {
    std::vector<std::string> unreadable;
    for (const MonthBooks& month : books) {
        unreadable.insert(unreadable.end(), month.unreadable.begin(), month.unreadable.end());
    }
    return unreadable;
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
    : basicPath_(basicPath), period_(period), departmentIndex_(departmentIndex) {}

const std::vector<std::string>& PeriodBooks::Unreadable() const { return Surveyed().unreadable; }

PeriodLedger PeriodBooks::Ledger(const std::string& account, int accountClass) const {
    return BuildPeriodLedger(ReadPeriodBooks(basicPath_, period_, departmentIndex_), period_,
                             departmentIndex_, account, accountClass);
}

bool PeriodBooks::ForEachLedger(const std::vector<PeriodAccount>& accounts,
                                const std::function<bool(const PeriodLedger&)>& each,
                                std::size_t lineBudget) const {
    std::vector<MonthReading> readings;
    std::size_t first = 0;
    while (first < accounts.size()) {
        std::size_t last = first;
        std::size_t lines = 0;
        do {
            lines += LinesNaming(accounts[last++]);
        } while (last < accounts.size() && lines + LinesNaming(accounts[last]) <= lineBudget);
        const std::optional<std::vector<PeriodLedger>> run =
            BuildRun(accounts, first, last, readings);
        if (!run) return false;
        for (const PeriodLedger& ledger : *run) {
            if (!each(ledger)) return true;
        }
        first = last;
    }
    return true;
}

const PeriodBooks::Survey& PeriodBooks::Surveyed() const {
    if (survey_) return *survey_;
    Survey survey;
    for (const YearMonth month : PeriodMonths(period_)) {
        const MonthBooks books = ReadMonthBooks(basicPath_, LedgerMonth{month, departmentIndex_});
        survey.unreadable.insert(survey.unreadable.end(), books.unreadable.begin(),
                                 books.unreadable.end());
        CountLinesByAccount(*books.slips, survey.linesByAccount);
    }
    survey_ = std::move(survey);
    return *survey_;
}

std::size_t PeriodBooks::LinesNaming(const PeriodAccount& account) const {
    const Survey& survey = Surveyed();
    const auto found = survey.linesByAccount.find(Trim(account.name));
    return found == survey.linesByAccount.end() ? 0 : found->second;
}

std::optional<std::vector<PeriodLedger>> PeriodBooks::BuildRun(
    const std::vector<PeriodAccount>& accounts, std::size_t first, std::size_t last,
    std::vector<MonthReading>& readings) const {
    const bool firstRun = readings.empty();
    std::vector<std::vector<AccountLedger>> months(last - first);
    std::size_t monthIndex = 0;
    for (const YearMonth month : PeriodMonths(period_)) {
        const MonthBooks books = ReadMonthBooks(basicPath_, LedgerMonth{month, departmentIndex_});
        if (firstRun) {
            readings.push_back(ReadingOf(books));
        } else if (!(ReadingOf(books) == readings[monthIndex])) {
            return std::nullopt;
        }
        ++monthIndex;
        for (std::size_t i = first; i < last; ++i) {
            AccountLedger ledger = BuildAccountLedger(books, month, departmentIndex_,
                                                      accounts[i].name, accounts[i].accountClass);
            // The month's books go once its ledgers are built.
            ledger.slips.reset();
            months[i - first].push_back(std::move(ledger));
        }
    }
    std::vector<PeriodLedger> ledgers;
    for (std::vector<AccountLedger>& ledger : months) {
        ledgers.push_back(BuildPeriodLedger(std::move(ledger)));
    }
    return ledgers;
}
