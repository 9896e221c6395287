/*
 * Turns months of books into one account's Ledger. AccountMonthOf gathers a month's carry-forward
 * row and postings without any running figures, so each month can be gathered on its own.
 * LedgerBuilder then takes the months strictly in order and feeds each carry-forward and posting
 * through one shared RunningBalance, which supplies the balances, the follow-on flags and the
 * totals. BuildLedger and MonthLedger drive the builder over a list of months or a single month,
 * and Finish may only come after at least one month has been added.
 */
#include "ledger_builder.h"

#include <cassert>

#include "account.h"
#include "account_postings.h"
#include "books.h"
#include "month_books.h"

namespace {

// The records' names are trimmed as they are read.
const CarryForwardRecord* FindCarryForward(const std::vector<CarryForwardRecord>& records,
                                           const std::string& account) {
    // The first record the match accepts wins, so any later record of the same account in the file
    // is ignored.
    const AccountMatch match(account);
    for (const CarryForwardRecord& record : records) {
        if (match.Names(record.name)) return &record;
    }
    return nullptr;
}

}  // namespace

CarryForwardRow BuildCarryForwardRow(const std::vector<CarryForwardRecord>& records,
                                     YearMonth month, const std::string& account,
                                     int accountClass) {
    return CarryForwardRowOf(FindCarryForward(records, account), month, accountClass);
}

CarryForwardRow CarryForwardRowOf(const CarryForwardRecord* record, YearMonth month,
                                  int accountClass) {
    CarryForwardRow row;
    // The label is set before the record check, so a month without the account's record still
    // shows "前期繰越" or "前月繰越" with zero amounts.
    row.label = OpensFiscalYear(month) ? kPeriodCarryForwardLabel : kMonthCarryForwardLabel;
    if (!record) return row;
    row.found = true;
    row.debit = CellFigure(YenOf(record->debit.Figure()));
    row.credit = CellFigure(YenOf(record->credit.Figure()));
    // A fresh RunningBalance opened on this row alone signs the brought-in balance in the class's
    // direction, the same way the builder's own balance opens each month.
    RunningBalance balance(accountClass);
    balance.OpenMonth(row);
    row.balance = balance.Balance();
    return row;
}

LedgerBuilder::LedgerBuilder(std::string account, int accountClass) : balance_(accountClass) {
    ledger_.account = std::move(account);
    ledger_.accountClass = accountClass;
}

AccountMonth AccountMonthOf(const MonthBooks& books, const std::string& account, int accountClass) {
    return {books.month, books.departmentIndex, books.HasFiles(),
            BuildCarryForwardRow(books.carryForwards, books.month, account, accountClass),
            AccountPostings(*books.slips, account)};
}

void LedgerBuilder::AddMonth(const std::shared_ptr<const MonthBooks>& books, bool keepBooks) {
    // With keepBooks false the month gets a null pointer, so the ledger does not keep the month's
    // books alive.
    AddGathered(AccountMonthOf(*books, ledger_.account, ledger_.accountClass),
                keepBooks ? books : nullptr);
}

void LedgerBuilder::AddGathered(AccountMonth gathered, std::shared_ptr<const MonthBooks> books) {
    // The first month added fixes the department and the start of the period; later months only
    // move the period's end.
    if (ledger_.months.empty()) {
        ledger_.departmentIndex = gathered.departmentIndex;
        ledger_.period.first = gathered.month;
    }
    // Each later month must be the one right after the last month added, because the running
    // balance carries from one month into the next.
    assert(ledger_.months.empty() || gathered.month == AddMonths(ledger_.period.last, 1));
    ledger_.period.last = gathered.month;
    LedgerMonth& month = ledger_.months.emplace_back();
    month.month = gathered.month;
    month.carryForward = std::move(gathered.carryForward);
    // The month must be opened before FollowsOn is read: FollowsOn compares this carry-forward
    // with the cumulative totals reached before the month.
    balance_.OpenMonth(month.carryForward);
    month.followsOn = balance_.FollowsOn();
    month.hasBooks = gathered.hasBooks;
    month.postings.reserve(gathered.postings.size());
    for (CollectedPosting& collected : gathered.postings) {
        // Balance and cumulative totals are read right after each Post, so every posting records
        // the figures through itself and no further.
        collected.posting.balance = balance_.Post(collected.debit, collected.credit);
        collected.posting.cumulativeTotals = balance_.CumulativeTotals();
        month.postings.push_back(std::move(collected.posting));
    }
    month.monthTotals = balance_.MonthTotals();
    month.cumulativeTotals = balance_.CumulativeTotals();
    month.books = std::move(books);
}

// Callable only on an rvalue; the ledger is moved out, and the builder is not to be used
// afterwards.
Ledger LedgerBuilder::Finish() && {
    assert(!ledger_.months.empty());
    return std::move(ledger_);
}

Ledger BuildLedger(const std::vector<std::shared_ptr<const MonthBooks>>& months,
                   const std::string& account, int accountClass) {
    LedgerBuilder builder(account, accountClass);
    for (const std::shared_ptr<const MonthBooks>& books : months) builder.AddMonth(books);
    return std::move(builder).Finish();
}

Ledger MonthLedger(Books& books, const BooksMonth& month, const std::string& account,
                   int accountClass) {
    return BuildLedger({books.Month(month)}, account, accountClass);
}
