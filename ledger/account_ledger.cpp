#include "account_ledger.h"

#include <algorithm>
#include <cstdlib>

#include "account.h"
#include "amount_text.h"
#include "data_records.h"
#include "month_books.h"
#include "month_slips.h"
#include "text_helpers.h"

namespace {

constexpr std::size_t kDateCharacters = 5;
constexpr int kLastDay = 31;

// What a posting shows on the side that is not the account's.
const SlipAmount& OtherSide() {
    static const SlipAmount zero("0");
    return zero;
}

// A slip's other side as a posting sees it: its one account, or 諸口 when
// several lines name an account on that side; nothing when no line does.
std::optional<std::string> SideAccount(const std::vector<SlipLine>& lines,
                                       std::string SlipLine::*account) {
    std::optional<std::string> found;
    for (const SlipLine& line : lines) {
        if ((line.*account).empty()) continue;
        if (found) return kSundryAccounts;
        found = line.*account;
    }
    return found;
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
    posting.debit = YenOf(collected.debit);
    posting.credit = YenOf(collected.credit);
    posting.debitText = debit.text();
    posting.creditText = credit.text();
    posting.source = source;
    return collected;
}

// The postings of slip `slip` for the account, in line order; every posting
// of a slip is dated by its first line.
void CollectSlip(std::vector<Collected>& postings, std::size_t slip,
                 const std::vector<SlipLine>& lines, const std::string& account) {
    const std::optional<std::string> ofDebit = SideAccount(lines, &SlipLine::creditAccount);
    const std::optional<std::string> ofCredit = SideAccount(lines, &SlipLine::debitAccount);
    if (!ofDebit || !ofCredit) return;
    const std::string date = RightCharacters(lines.front().date, kDateCharacters);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SlipLine& line = lines[i];
        if (SameAccount(account, line.debitAccount)) {
            postings.push_back(
                MakePosting(date, line, *ofDebit, line.debitAmount, OtherSide(), {slip, i}));
        }
        if (SameAccount(account, line.creditAccount)) {
            postings.push_back(
                MakePosting(date, line, *ofCredit, OtherSide(), line.creditAmount, {slip, i}));
        }
    }
}

std::vector<Collected> CollectPostings(const MonthSlips& slips, const std::string& account) {
    std::vector<Collected> postings;
    for (const std::size_t slip : slips.SlipsNaming(account)) {
        if (slips.OtherDepartment(slip)) continue;
        CollectSlip(postings, slip, slips.Lines(slip), account);
    }
    std::stable_sort(postings.begin(), postings.end(), [](const Collected& a, const Collected& b) {
        return a.posting.day.value_or(kLastDay + 1) < b.posting.day.value_or(kLastDay + 1);
    });
    return postings;
}

// Balances are carried signed, in the direction the account keeps them:
// debits minus credits, or credits minus debits for a credit-side account,
// which shows the magnitude. Carrying the shown magnitude instead would turn a
// credit-side balance that crosses zero into figures that match no real
// balance.
double NextBalance(double previous, double debit, double credit, int accountClass) {
    return IsCreditSideClass(accountClass) ? previous + credit - debit : previous + debit - credit;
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
    CarryForwardRow row;
    row.label = OpensFiscalYear(month) ? kPeriodCarryForwardLabel : kMonthCarryForwardLabel;
    const CarryForwardRecord* record = FindCarryForward(records, account);
    if (!record) return row;
    row.found = true;
    row.debit = CellYen(record->debit.Figure());
    row.credit = CellYen(record->credit.Figure());
    row.balance = YenOf(NextBalance(0, YenValue(row.debit), YenValue(row.credit), accountClass));
    return row;
}

AccountLedger BuildAccountLedger(const MonthBooks& books, YearMonth month, int departmentIndex,
                                 const std::string& account, int accountClass) {
    AccountLedger ledger;
    ledger.account = account;
    ledger.accountClass = accountClass;
    ledger.month = month;
    ledger.departmentIndex = departmentIndex;
    ledger.slips = books.slips;
    ledger.carryForward = BuildCarryForwardRow(books.carryForwards, month, account, accountClass);

    // The balance and the sums are worked out from the amounts as their cells
    // show them, rounded to whole yen after every posting as the balance is
    // shown; an unknown figure (NaN) makes every figure after it unknown.
    double balance = NextBalance(0, YenValue(ledger.carryForward.debit),
                                 YenValue(ledger.carryForward.credit), accountClass);
    double debitSum = 0;
    double creditSum = 0;
    std::vector<Collected> postings =
        books.slips ? CollectPostings(*books.slips, account) : std::vector<Collected>{};
    ledger.postings.reserve(postings.size());
    for (Collected& collected : postings) {
        balance = WholeYen(NextBalance(balance, collected.debit, collected.credit, accountClass));
        debitSum += collected.debit;
        creditSum += collected.credit;
        collected.posting.balance = YenOf(balance);
        ledger.postings.push_back(std::move(collected.posting));
    }
    ledger.monthTotals = {YenOf(debitSum), YenOf(creditSum)};
    ledger.cumulativeTotals = {YenOf(YenValue(ledger.carryForward.debit) + debitSum),
                               YenOf(YenValue(ledger.carryForward.credit) + creditSum)};
    return ledger;
}

Yen ShownBalance(Yen balance, int accountClass) {
    if (balance && IsCreditSideClass(accountClass)) return std::llabs(*balance);
    return balance;
}
