/*
 * Builds the demo books' starting state and carries it from one fiscal year into the next. Opening
 * balances come from the chart and are held signed, as debit minus credit; OpeningTotals turns
 * them back into totals on one side. The party lists and notes take their amounts from the chart's
 * balances for their accounts, so they add up to them. StartFiscalYear folds every
 * non-balance-sheet account into 繰越利益剰余金, reopens each account on its side and keeps the
 * consumption-tax balances for a later slip.
 */
#include "demo_state.h"

#include <algorithm>

#include "demo_chart.h"
#include "demo_parties.h"

namespace {

const DemoAccount& ChartAccount(const std::string& name) {
    const auto& chart = DemoChart();
    return *std::find_if(chart.begin(), chart.end(),
                         [&name](const DemoAccount& account) { return account.name == name; });
}

// Splits an opening balance over parties; the last takes the remainder.
std::vector<DemoInvoice> Split(long long total, const std::vector<DemoParty>& parties) {
    std::vector<DemoInvoice> invoices;
    // Each party gets the same share, rounded down to a thousand, and the last takes the rest, so
    // the parts always add up to total: 1,000,000 over 3 parties gives 333,000, 333,000 and
    // 334,000.
    const long long share = total / static_cast<long long>(parties.size()) / 1000 * 1000;
    for (const DemoParty& party : parties) invoices.push_back({party.name, share});
    invoices.back().amount += total - share * static_cast<long long>(parties.size());
    return invoices;
}

long long SignedOpening(const DemoAccount& account) {
    // A credit-side account holds its opening as a positive number, so it is negated to match
    // Balance's debit-minus-credit sign.
    return IsCreditSideClass(account.classCode) ? -account.opening : account.opening;
}

}  // namespace

long long DemoState::Balance(const std::string& account) const {
    const auto found = cumulative.find(account);
    // An account never posted to reads as zero.
    return found == cumulative.end() ? 0 : found->second.debit - found->second.credit;
}

DemoTotals OpeningTotals(long long balance) {
    // For example, -5000 becomes debit 0 and credit 5000, and zero becomes 0 and 0.
    return balance >= 0 ? DemoTotals{balance, 0} : DemoTotals{0, -balance};
}

DemoState OpeningDemoState(int year) {
    DemoState state;
    for (const DemoAccount& account : DemoChart()) {
        // The chart's placeholder entry gets no totals.
        if (account.name != kPlaceholderAccount) {
            state.cumulative[account.name] = OpeningTotals(SignedOpening(account));
        }
    }
    state.receivables = Split(ChartAccount("売掛金").opening, DemoCustomers());
    state.payables = Split(ChartAccount("買掛金").opening, DemoSuppliers());
    state.accrued = {{"株式会社広告企画", ChartAccount("未払金").opening}};
    // The month index of May in `year`, by year * 12 + month - 1; the first note of each kind
    // falls due then and the second a month later.
    const int may = year * 12 + 4;
    state.notesReceivable = {
        {"株式会社佐藤製作所", 800'000, may, 20},
        {"株式会社伊藤物流", ChartAccount("受取手形").opening - 800'000, may + 1, 15}};
    state.notesPayable = {
        {"東京資材株式会社", 600'000, may, 25},
        {"東京資材株式会社", ChartAccount("支払手形").opening - 600'000, may + 1, 25}};
    state.withheldTaxes = ChartAccount("預り金").opening;
    return state;
}

void StartFiscalYear(DemoState& state) {
    std::map<std::string, long long> balances;
    for (const auto& [name, totals] : state.cumulative)
        balances[name] = totals.debit - totals.credit;
    for (const DemoAccount& account : DemoChart()) {
        if (account.name == kPlaceholderAccount || IsBalanceSheetClass(account.classCode)) continue;
        // Because the balances are signed, the sum nets debits against credits: a year whose
        // revenue exceeds its expenses leaves 繰越利益剰余金 more negative, that is, larger on its credit
        // side.
        balances["繰越利益剰余金"] += balances[account.name];
        balances[account.name] = 0;
    }
    // Every account, the zeroed ones too, reopens with its whole balance on one side, and the
    // year's separate debit and credit totals are dropped.
    for (const auto& [name, balance] : balances) state.cumulative[name] = OpeningTotals(balance);
    // 仮受消費税 sits on the credit side, so its signed balance is negated to give the amount received.
    state.lastYearTaxReceived = -balances["仮受消費税"];
    state.lastYearTaxPaid = balances["仮払消費税"];
}
