/*
 * Prints the trial balance. PeriodOf picks the months, BuildTrialBalance reads the books, and an
 * unreadable file stops everything with status 2 before any line is printed. Then either the full
 * table or the monthly closings are written, and each account's carry-forward breaks are named on
 * `err`.
 */
#include "trial_balance_command.h"

#include "amount_text.h"
#include "books.h"
#include "command_text.h"
#include "ledger_text.h"
#include "period_options.h"
#include "trial_balance.h"
#include "visible_text.h"

namespace {

// A Yen with no value is a figure that cannot be known, printed as the overflow mark instead of a
// number.
std::string AmountText(Yen yen) { return yen ? std::to_string(*yen) : kAmountOverflowMark; }

void WriteAccountStart(const TrialBalanceAccount& account, std::ostream& out) {
    out << VisibleText(account.account.name) << '\t' << account.account.accountClass;
}

void WriteTrialBalance(const TrialBalance& trial, std::ostream& out) {
    for (const TrialBalanceAccount& account : trial.accounts) {
        WriteAccountStart(account, out);
        out << '\t' << AmountText(account.opening) << '\t' << AmountText(account.period.debit)
            << '\t' << AmountText(account.period.credit) << '\t' << AmountText(account.closing)
            << '\n';
    }
    // Two empty fields for class and opening, then the totals and an empty closing field, keep the
    // total line at the table's six columns.
    out << "合計\t\t\t" << AmountText(trial.totals.debit) << '\t' << AmountText(trial.totals.credit)
        << "\t\n";
}

void WriteMonthly(const TrialBalance& trial, std::ostream& out) {
    for (const TrialBalanceAccount& account : trial.accounts) {
        WriteAccountStart(account, out);
        for (const TrialBalanceMonth& month : account.months)
            out << '\t' << AmountText(month.closing);
        out << '\n';
    }
}

void ReportBreaks(const TrialBalance& trial, std::ostream& err) {
    for (const TrialBalanceAccount& account : trial.accounts) {
        for (const YearMonth month : account.Breaks()) {
            // Each break is named with the period's first month, from which the running figures go
            // on.
            ReportCarryForwardBreak(account.account.name, month, trial.period.first, err);
        }
    }
}

// The months of the mode: --from to --to, or --month alone; with --monthly,
// --month stands for the fiscal year up to it.
Period PeriodOf(const CommandLine& options) {
    // --from and --to take precedence over --month. For example, --monthly --month 2024-06 covers
    // the fiscal year's start through 2024-06, while --month 2024-06 alone covers just that month.
    if (const std::optional<Period> period = PeriodOfOptions(options)) return *period;
    const YearMonth month = ParseIsoMonth(options.month.value_or("")).value_or(YearMonth{});
    return {options.monthly ? FiscalYearStart(month) : month, month};
}

}  // namespace

int RunTrialBalanceCommand(const CommandLine& options, const std::string& basicPath,
                           std::ostream& out, std::ostream& err) {
    Books books(basicPath);
    const TrialBalance trial = BuildTrialBalance(books, PeriodOf(options));
    // The unreadable files are checked before any line is written, so a failure prints nothing on
    // `out`.
    if (ReportUnreadable(BooksUnreadable(books, trial.unreadable), err)) return 2;
    if (options.monthly) {
        WriteMonthly(trial, out);
    } else {
        WriteTrialBalance(trial, out);
    }
    // Breaks are reported after the table, in both the full and the monthly layouts.
    ReportBreaks(trial, err);
    return 0;
}
