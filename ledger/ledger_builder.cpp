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
    row.label = OpensFiscalYear(month) ? kPeriodCarryForwardLabel : kMonthCarryForwardLabel;
    if (!record) return row;
    row.found = true;
    row.debit = CellFigure(YenOf(record->debit.Figure()));
    row.credit = CellFigure(YenOf(record->credit.Figure()));
    RunningBalance balance(accountClass);
    balance.OpenMonth(row);
    row.balance = balance.Balance();
    return row;
}

LedgerBuilder::LedgerBuilder(std::string account, int accountClass) : balance_(accountClass) {
    ledger_.account = std::move(account);
    ledger_.accountClass = accountClass;
}

void LedgerBuilder::AddMonth(const std::shared_ptr<const MonthBooks>& books, bool keepBooks) {
    if (ledger_.months.empty()) {
        ledger_.departmentIndex = books->departmentIndex;
        ledger_.period.first = books->month;
    }
    assert(ledger_.months.empty() || books->month == AddMonths(ledger_.period.last, 1));
    ledger_.period.last = books->month;
    LedgerMonth& month = ledger_.months.emplace_back();
    month.month = books->month;
    month.carryForward = BuildCarryForwardRow(books->carryForwards, books->month, ledger_.account,
                                              ledger_.accountClass);
    balance_.OpenMonth(month.carryForward);
    month.followsOn = balance_.FollowsOn();
    month.hasBooks = books->HasFiles();
    std::vector<CollectedPosting> postings = AccountPostings(*books->slips, ledger_.account);
    month.postings.reserve(postings.size());
    for (CollectedPosting& collected : postings) {
        collected.posting.balance = balance_.Post(collected.debit, collected.credit);
        collected.posting.cumulativeTotals = balance_.CumulativeTotals();
        month.postings.push_back(std::move(collected.posting));
    }
    month.monthTotals = balance_.MonthTotals();
    month.cumulativeTotals = balance_.CumulativeTotals();
    if (keepBooks) month.books = books;
}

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
