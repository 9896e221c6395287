#include "ledger_builder.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "account.h"
#include "books.h"
#include "month_books.h"
#include "month_slips.h"
#include "slip_rows.h"
#include "text_helpers.h"

namespace {

constexpr std::size_t kDateCharacters = 5;
constexpr int kAfterLastDay = 32;

// What a posting shows on the side that is not the account's.
const SlipAmount& OtherSide() {
    static const SlipAmount zero("0");
    return zero;
}

// A posting with its amounts; the exact figures stay beside it for the sums.
struct Collected {
    LedgerPosting posting;
    double debit = 0;
    double credit = 0;
};

Collected MakePosting(const std::string& date, const SlipLine& line,
                      const std::string& counterAccount, const SlipAmount& debit,
                      const SlipAmount& credit, PostingSource source) {
    Collected collected;
    LedgerPosting& posting = collected.posting;
    posting.date = date;
    posting.day = DayOfSlipDate(date);
    posting.counterAccount = counterAccount;
    posting.departmentCode = line.departmentCode;
    posting.description = line.description;
    posting.supplement = line.supplement;
    // The amounts as their cells show them and as the balance counts them.
    collected.debit = debit.CellFigure();
    collected.credit = credit.CellFigure();
    posting.debit = debit.Counted();
    posting.credit = credit.Counted();
    posting.debitText = debit.text();
    posting.creditText = credit.text();
    posting.source = source;
    return collected;
}

// The postings of slip `slip` for the account: its rows (slip_rows.h) that
// name it, in row order; every posting of a slip is dated by its first line.
void CollectSlip(std::vector<Collected>& postings, std::size_t slip,
                 const std::vector<SlipLine>& lines, const std::string& account) {
    const std::vector<LineAccounts> named = AccountsOf(lines);
    const SlipRows rows(named);
    if (!rows.GivesRows()) return;
    const std::string date = RightCharacters(lines.front().date, kDateCharacters);
    rows.ForEach([&](const SlipRow& row) {
        if (!SameAccount(account, row.account)) return;
        const SlipLine& line = lines[row.line];
        const SlipAmount& amount = SideAmount(line, row.side);
        const bool debit = row.side == SlipSide::Debit;
        postings.push_back(MakePosting(date, line, rows.CounterAccount(row.side),
                                       debit ? amount : OtherSide(), debit ? OtherSide() : amount,
                                       {slip, row.line}));
    });
}

// The account's postings of the month in ledger order: by day, file order
// within a day, postings without a day last.
std::vector<Collected> CollectPostings(const MonthSlips& slips, const std::string& account) {
    std::vector<Collected> postings;
    for (const std::size_t slip : slips.SlipsNaming(account)) {
        if (slips.OtherDepartment(slip)) continue;
        CollectSlip(postings, slip, slips.Lines(slip), account);
    }
    std::stable_sort(postings.begin(), postings.end(), [](const Collected& a, const Collected& b) {
        return a.posting.day.value_or(kAfterLastDay) < b.posting.day.value_or(kAfterLastDay);
    });
    return postings;
}

const CarryForwardRecord* FindCarryForward(const std::vector<CarryForwardRecord>& records,
                                           const std::string& account) {
    for (const CarryForwardRecord& record : records) {
        if (SameAccount(account, record.name)) return &record;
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
    std::vector<Collected> postings = CollectPostings(*books->slips, ledger_.account);
    month.postings.reserve(postings.size());
    for (Collected& collected : postings) {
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
