/*
 * Generates one month of the demo company's slips by walking each day from the 1st to the month's
 * last day. Each day gets random trading if it is a weekday, then the settlement events, then any
 * monthly event dated that day; each event function decides for itself whether it posts anything.
 * After the walk, the month's credit sales, credit purchases and accruing expenses move into the
 * state's lists for the next month to settle, and the slips are returned through SlipsByDay. The
 * same DemoState has to be passed from one month to the next, since later months read what earlier
 * ones left.
 */
#include "demo_month.h"

#include <chrono>
#include <map>

#include "demo_events.h"

namespace {

using Event = void (*)(DemoMonth&, int);

// AddDay clamps events dated kLastDay to the real last day, for example the 30th in a 30-day month
// or the 28th in a February of 28 days.
constexpr int kLastDay = 31;  // stands for the month's last day, whatever its length

struct DatedEvent {
    int day;
    Event add;
};

// Events of the same day run from top to bottom: on the 1st SettleConsumptionTaxes posts before
// FundCurrentAccount, and at month end PayAccruedExpenses runs before AccrueExpenses.
constexpr DatedEvent kMonthlyEvents[] = {
    {1, SettleConsumptionTaxes},
    {1, FundCurrentAccount},
    {10, PayWithholdingTaxes},
    {15, ReceiveVendingCommission},
    {20, ReceiveInterest},
    {22, PayElectricity},
    {23, PayGas},
    {24, PayWater},
    {25, PaySalaries},
    {26, PayTelephone},
    {27, PayRentAndInsurance},
    {28, PayNewspaper},
    {kLastDay, PaySocialInsurance},
    {kLastDay, RepayLoan},
    {kLastDay, PayAccruedExpenses},
    {kLastDay, AccrueExpenses},
    {kLastDay, Depreciate},
    {kLastDay, ReplenishPettyCash},
    {kLastDay, PayConsumptionTax},
};

// These run every day, weekends included; each is called whether or not anything falls due.
constexpr Event kSettlements[] = {CollectReceivables, PayPayables, SettleNotes};

// Only Saturdays and Sundays are left out; no holiday calendar is consulted.
bool IsBusinessDay(const DemoMonth& month, int day) {
    using namespace std::chrono;
    const weekday weekdayOf{
        sys_days{year{month.year} / std::chrono::month{unsigned(month.month)} / unsigned(day)}};
    return weekdayOf != Saturday && weekdayOf != Sunday;
}

// The count is drawn once by month.random.Between(lo, hi) and add is called that many times; a
// count of zero posts nothing.
void Repeat(DemoMonth& month, int day, Event add, long long lo, long long hi) {
    for (long long count = month.random.Between(lo, hi); count > 0; --count) add(month, day);
}

// Each call takes draws from month.random in this order, so adding or reordering a call shifts
// every later draw of the month.
void AddTradingDay(DemoMonth& month, int day) {
    Repeat(month, day, AddCashSale, 2, 4);
    Repeat(month, day, AddCreditSale, 1, 3);
    Repeat(month, day, AddPurchase, 1, 2);
    Repeat(month, day, AddPettyCashExpense, 0, 2);
    Repeat(month, day, AddCashExpense, 0, 1);
    if (month.random.Percent(8)) AddBusinessTrip(month, day);
    if (month.random.Percent(40)) DepositCash(month, day);
}

void AddDay(DemoMonth& month, int day) {
    if (IsBusinessDay(month, day)) AddTradingDay(month, day);
    for (const Event settle : kSettlements) settle(month, day);
    const int lastDay = LastDay(month);
    for (const DatedEvent& event : kMonthlyEvents) {
        // std::min turns kLastDay, and any day past the month's end, into the last day, so such
        // events still run once.
        if (std::min(event.day, lastDay) == day) event.add(month, day);
    }
}

// A customer's purchases of one month are collected in one payment.
std::vector<DemoInvoice> ByParty(const std::vector<DemoInvoice>& invoices) {
    // The std::map merges a party's invoices and orders the result by party name; for example, a
    // customer's 1000 and 2500 become a single 3500.
    std::map<std::string, long long> totals;
    for (const DemoInvoice& invoice : invoices) totals[invoice.party] += invoice.amount;
    std::vector<DemoInvoice> merged;
    for (const auto& [party, amount] : totals) merged.push_back({party, amount});
    return merged;
}

void Append(std::vector<DemoInvoice>& to, const std::vector<DemoInvoice>& invoices) {
    to.insert(to.end(), invoices.begin(), invoices.end());
}

// Runs after the last day. It appends this month's lists to the ones settled next month and then
// empties them; entries still waiting from earlier are kept, because Append adds rather than
// replaces.
void CloseMonth(DemoState& state) {
    Append(state.receivables, ByParty(state.billed));
    Append(state.payables, ByParty(state.purchased));
    Append(state.accrued, state.accruing);
    state.billed.clear();
    state.purchased.clear();
    state.accruing.clear();
}

}  // namespace

std::vector<std::vector<SlipLine>> GenerateDemoMonth(DemoState& state, DemoRandom& random, int year,
                                                     int month) {
    DemoMonth demoMonth{state, random, year, month, {}};
    for (int day = 1; day <= LastDay(demoMonth); ++day) AddDay(demoMonth, day);
    CloseMonth(state);
    return SlipsByDay(demoMonth);
}
