/*
 * Turns a trial balance into CSV text: its accounts by group with subtotals, totals and the
 * balance check, and each account's trend over the months. Both row writers group through
 * Summarize and read each account back from trial.accounts by the place its group records, so rows
 * follow group order with その他 last. Every amount goes through Figure, so one that cannot be known
 * fills its cell with the overflow mark.
 */
#include "trial_balance_csv.h"

#include <vector>

#include "amount_text.h"
#include "ledger_csv.h"
#include "month_titles.h"
#include "trial_balance_summary.h"

namespace {

// Yen is empty when a sum overflowed; such a figure writes kAmountOverflowMark, and a known one
// writes its plain digits.
std::string Figure(Yen yen) { return yen ? std::to_string(*yen) : kAmountOverflowMark; }

// The months named without the window's ⚠, which cp932 cannot hold.
std::string BreaksText(const TrialBalanceAccount& account) {
    std::string text;
    for (const YearMonth month : account.Breaks()) {
        // Joins the titles with single spaces and no leading one; an account without breaks leaves
        // the column empty.
        text += (text.empty() ? "" : " ") + PeriodMonthTitle(month);
    }
    return text;
}

std::string GroupRows(const TrialBalance& trial, const TrialBalanceGroup& group) {
    const std::string name = ClassGroupName(group.accountClass);
    std::string rows;
    for (const std::size_t place : group.accounts) {
        const TrialBalanceAccount& account = trial.accounts[place];
        rows += CsvRecord({name, SpreadsheetText(account.account.name), Figure(account.opening),
                           Figure(account.period.debit), Figure(account.period.credit),
                           Figure(account.closing), BreaksText(account)});
    }
    return rows + CsvRecord({name, "計", Figure(group.opening), Figure(group.period.debit),
                             Figure(group.period.credit), Figure(group.closing), ""});
}

// A row of the end with a figure in the 残高 column only.
std::string EndRow(const std::string& name, Yen figure) {
    return CsvRecord({name, "", "", "", "", Figure(figure), ""});
}

std::string DifferenceRows(const TrialBalance& trial) {
    // An unknown difference does not equal Yen{0}, so it too writes these rows, with the overflow
    // mark as the difference.
    if (trial.Difference() == Yen{0}) return {};
    std::string rows = EndRow("貸借差額", trial.Difference());
    // Each unbalanced slip follows with its counted debit and credit and its own difference under
    // 残高, with 前期繰越 left blank.
    for (const UnbalancedSlip& slip : trial.unbalancedSlips) {
        rows += CsvRecord({"貸借差額", SpreadsheetText(SlipNameText(slip)), "",
                           Figure(slip.counted.debit), Figure(slip.counted.credit),
                           Figure(slip.Difference()), ""});
    }
    return rows;
}

}  // namespace

std::string TrialBalanceCsvHeader() {
    return CsvRecord({"区分", "勘定科目", "前期繰越", "借方", "貸方", "残高", "繰越が続かない月"});
}

std::string TrialBalanceCsvRows(const TrialBalance& trial) {
    const TrialBalanceSummary summary = Summarize(trial);
    std::string rows;
    for (const TrialBalanceGroup& group : summary.groups) rows += GroupRows(trial, group);
    // 合計 takes the trial's own totals, not a sum of the group subtotals.
    rows += CsvRecord(
        {"合計", "", "", Figure(trial.totals.debit), Figure(trial.totals.credit), "", ""});
    rows += DifferenceRows(trial);
    const BalanceCheck& check = summary.check;
    rows += EndRow("当期損益", check.profit);
    rows += EndRow("資産", check.assets);
    // Example: assets 10,000 against liabilities 4,000, net assets 5,000 and profit 1,000 give
    // 10,000 here and 0 in 差額.
    rows += EndRow("負債 + 純資産 + 当期損益",
                   YenSum(YenSum(check.liabilities, check.netAssets), check.profit));
    return rows + EndRow("差額", check.Difference());
}

std::string TrendCsvHeader(const TrialBalance& trial) {
    std::vector<std::string> fields{"区分", "勘定科目"};
    for (const YearMonth month : PeriodMonths(trial.period)) {
        fields.push_back(PeriodMonthTitle(month));
    }
    return CsvRecord(fields);
}

std::string TrendCsvRows(const TrialBalance& trial, TrendFigure figure) {
    std::string rows;
    for (const TrialBalanceGroup& group : Summarize(trial).groups) {
        for (const std::size_t place : group.accounts) {
            const TrialBalanceAccount& account = trial.accounts[place];
            std::vector<std::string> fields{ClassGroupName(group.accountClass),
                                            SpreadsheetText(account.account.name)};
            for (std::size_t month = 0; month < account.months.size(); ++month) {
                fields.push_back(Figure(TrendValue(account, month, figure)));
            }
            rows += CsvRecord(fields);
        }
    }
    return rows;
}
