/*
 * Posts the demo's month-end closing slips: accrued bills and their payment, loan repayment with
 * interest, depreciation, the petty-cash top-up, and the settlement and payment of consumption
 * tax. Each function reads balances and carried lists from month.state and posts balanced slips
 * through Post or PostSimple. Accrue records bills in state.accruing, while PayAccruedExpenses
 * pays and clears state.accrued. Tax settlement zeroes the prior-year totals it books.
 */
#include <algorithm>

#include "demo_events.h"

namespace {

constexpr int kTaxPercent = 10;
constexpr long long kLoanInstalment = 250'000;
constexpr long long kLoanRatePerMille = 15;  // a year
constexpr long long kPettyCashFund = 50'000;

struct Depreciation {
    const char* asset;
    long long monthly;
};

constexpr Depreciation kDepreciation[] = {
    {"建物", 70'000},         {"建物附属設備", 25'000}, {"車両運搬具", 50'000},
    {"工具器具備品", 20'000}, {"ソフトウェア", 10'000},
};

// A bill owed at month end and paid at the next month's end (未払金).
void Accrue(DemoMonth& month, int day, const std::string& account, long long net,
            const std::string& description, const std::string& party) {
    DemoSlip slip{day, Department(month, "04"), {}, {}};
    slip.debits = WithTax({account, net, description + " " + party, ""}, "仮払消費税", kTaxPercent);
    // The credit to 未払金 is the sum of every debit line WithTax returns, so the slip balances
    // however the tax is split.
    slip.credits.push_back({"未払金", Sum(slip.debits), description + " " + party, ""});
    month.state.accruing.push_back({party, Sum(slip.debits)});
    Post(month, slip);
}

// Assets written down directly keep a memorandum value of one yen.
long long DepreciationOf(const DemoMonth& month, const Depreciation& item) {
    // The balance minus one, clamped to 0..monthly: a 建物 balance of 30,000 against a monthly
    // 70,000 writes down 29,999, and a balance of 1 writes down nothing.
    return std::clamp(month.state.Balance(item.asset) - 1, 0LL, item.monthly);
}

}  // namespace

void AccrueExpenses(DemoMonth& month, int day) {
    const std::string period = MonthLabel(month.month);
    // The random draws happen in this order, so reordering them changes every later figure
    // generated from the same seed. Each amount is a multiple of 100.
    Accrue(month, day, "荷造運賃", month.random.Between(400, 900) * 100, "運送料 " + period,
           "やまねこ運輸株式会社");
    if (month.random.Percent(30)) {
        Accrue(month, day, "広告宣伝費", month.random.Between(500, 3000) * 100, "広告掲載料",
               "株式会社広告企画");
    }
    if (month.random.Percent(15)) {
        Accrue(month, day, "修繕費", month.random.Between(200, 1500) * 100, "車両修理",
               "有限会社カーサービス");
    }
}

void PayAccruedExpenses(DemoMonth& month, int day) {
    for (const DemoInvoice& bill : month.state.accrued) {
        PostSimple(month, day, "未払金", "普通預金", bill.amount, "未払金支払 " + bill.party);
    }
    // Cleared after posting, so the same bills are not paid again next month.
    month.state.accrued.clear();
}

void RepayLoan(DemoMonth& month, int day) {
    // Liabilities carry negative balances, so the amount owed is the negated balance.
    const long long owed = -month.state.Balance("借入金");
    const long long principal = std::min(owed, kLoanInstalment);
    // Multiplies before dividing, and integer division truncates. Owing 10,000,000 gives
    // 10,000,000 × 15 / 1000 / 12 = 12,500; with a principal of 250,000, 普通預金 is credited 262,500.
    const long long interest = owed * kLoanRatePerMille / 1000 / 12;
    const std::string text = "借入金返済 みなと銀行";
    Post(month, {day,
                 "",
                 {{"借入金", principal, text, ""}, {"支払利息", interest, "借入金利息", ""}},
                 {{"普通預金", principal + interest, text, ""}}});
}

void Depreciate(DemoMonth& month, int day) {
    const std::string text = "減価償却費 " + MonthLabel(month.month);
    DemoSlip slip{day, "", {}, {}};
    for (const Depreciation& item : kDepreciation) {
        // Every asset gets a credit line, zero amounts included, and the debit is their sum.
        slip.credits.push_back({item.asset, DepreciationOf(month, item), text, ""});
    }
    slip.debits.push_back({"減価償却費", Sum(slip.credits), text, ""});
    Post(month, slip);
}

void ReplenishPettyCash(DemoMonth& month, int day) {
    // Tops the fund back up to 50,000: a balance of 42,000 draws 8,000, and nothing is posted when
    // nothing was spent.
    const long long spent = kPettyCashFund - month.state.Balance("小口現金");
    if (spent > 0) PostSimple(month, day, "小口現金", "普通預金", spent, "小口現金補充");
}

void PayConsumptionTax(DemoMonth& month, int day) {
    const long long owed = -month.state.Balance("未払消費税等");
    // Paid only in May, and only when the balance is a liability.
    if (month.month == 5 && owed > 0) {
        PostSimple(month, day, "未払消費税等", "普通預金", owed, "消費税等納付 確定申告分");
    }
}

void SettleConsumptionTaxes(DemoMonth& month, int day) {
    const long long received = month.state.lastYearTaxReceived;
    const long long paid = month.state.lastYearTaxPaid;
    if (received == 0 && paid == 0) return;
    // Zeroed before posting, so a second call posts nothing until new totals are recorded.
    month.state.lastYearTaxReceived = month.state.lastYearTaxPaid = 0;
    const std::string text = "消費税等振替 前期分";
    DemoSlip slip{day, "", {}, {}};
    if (received != 0) slip.debits.push_back({"仮受消費税", received, text, ""});
    if (paid != 0) slip.credits.push_back({"仮払消費税", paid, text, ""});
    // Received 800,000 against paid 500,000 credits 未払消費税等 with 300,000; when paid exceeds
    // received, the difference is debited instead.
    const long long owed = received - paid;
    if (owed > 0) slip.credits.push_back({"未払消費税等", owed, text, ""});
    if (owed < 0) slip.debits.push_back({"未払消費税等", -owed, text, ""});
    Post(month, slip);
}
