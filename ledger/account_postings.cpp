#include "account_postings.h"

#include <algorithm>
#include <numeric>

#include "account.h"
#include "data_records.h"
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

// The accounts the lines of `slip` name, as the month has them decoded.
void AccountsOfSlip(const MonthSlips& slips, const MonthSlips::IndexedSlip& slip,
                    std::vector<LineAccounts>& accounts) {
    accounts.clear();
    for (std::size_t line = slip.firstLine; line < slip.firstLine + slip.lineCount; ++line) {
        accounts.push_back(
            {&slips.Name(slips.DebitNameOf(line)), &slips.Name(slips.CreditNameOf(line))});
    }
}

// The posting of `row`, whose line is `line`; `date` is the slip's.
CollectedPosting MakePosting(const std::string& date, const SlipLineBytes& line, const SlipRow& row,
                             const std::string& counterAccount, PostingSource source) {
    const bool debit = row.side == SlipSide::Debit;
    const SlipAmount amount(DecodedField(debit ? line.debitAmount : line.creditAmount));
    const SlipAmount& debitAmount = debit ? amount : OtherSide();
    const SlipAmount& creditAmount = debit ? OtherSide() : amount;
    CollectedPosting collected;
    LedgerPosting& posting = collected.posting;
    posting.date = date;
    posting.day = DayOfSlipDate(date);
    posting.counterAccount = counterAccount;
    posting.departmentCode = DecodedField(line.departmentCode);
    posting.description = DecodedField(line.description);
    posting.supplement = DecodedField(line.supplement);
    // The amounts as their cells show them and as the balance counts them.
    collected.debit = debitAmount.CellFigure();
    collected.credit = creditAmount.CellFigure();
    posting.debit = debitAmount.Counted();
    posting.credit = creditAmount.Counted();
    posting.debitText = debitAmount.text();
    posting.creditText = creditAmount.text();
    posting.source = source;
    return collected;
}

// Adds the postings of the indexed slip `slip` whose rows name `account`, in
// row order.
void CollectSlip(const MonthSlips& slips, const MonthSlips::IndexedSlip& slip,
                 const AccountMatch& account, std::vector<LineAccounts>& accounts,
                 std::vector<CollectedPosting>& postings) {
    AccountsOfSlip(slips, slip, accounts);
    const SlipRows rows(accounts);
    if (!rows.GivesRows()) return;
    const std::string date =
        RightCharacters(DecodedField(slips.LineBytes(slip.firstLine).date), kDateCharacters);
    rows.ForEach([&](const SlipRow& row) {
        if (!account.Names(row.account)) return;
        postings.push_back(MakePosting(date, slips.LineBytes(slip.firstLine + row.line), row,
                                       rows.CounterAccount(row.side), {slip.slip, row.line}));
    });
}

// Sorted once by their days, the postings are moved into place once.
void SortByDay(std::vector<CollectedPosting>& postings) {
    std::vector<std::size_t> order(postings.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto day = [&](std::size_t i) { return postings[i].posting.day.value_or(kAfterLastDay); };
    if (std::is_sorted(order.begin(), order.end(),
                       [&](std::size_t a, std::size_t b) { return day(a) < day(b); })) {
        return;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return day(a) < day(b); });
    std::vector<CollectedPosting> sorted;
    sorted.reserve(postings.size());
    for (const std::size_t i : order) sorted.push_back(std::move(postings[i]));
    postings = std::move(sorted);
}

}  // namespace

std::vector<CollectedPosting> AccountPostings(const MonthSlips& slips, const std::string& account) {
    const AccountMatch match(account);
    std::vector<CollectedPosting> postings;
    const std::vector<std::size_t> naming = slips.IndexedSlipsNaming(account);
    // Most slips give the account one row.
    postings.reserve(naming.size());
    std::vector<LineAccounts> accounts;
    for (const std::size_t i : naming) {
        const MonthSlips::IndexedSlip slip = slips.IndexedSlipAt(i);
        if (!slip.otherDepartment) CollectSlip(slips, slip, match, accounts, postings);
    }
    SortByDay(postings);
    return postings;
}
