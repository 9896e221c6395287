#pragma once

#include <ostream>
#include <string>

#include "command_line.h"

// --trial-balance with --month YYYY-MM or --from and --to: the trial balance
// (trial_balance.h) on `out`, one line per account of the buttons in button
// order (down each column, then across; empty buttons and "***" passed
// over): name, class, opening, debits, credits and closing, separated by
// TAB, the amounts plain signed integers ("0" for zero, "#############" for a
// figure that cannot be known); then "合計", two empty fields, the debit and
// credit totals and an empty field.
//
// With --monthly instead, one line per account: name, class and each
// month's closing balance, over --from to --to, or with --month over the
// fiscal year up to that month; no total.
//
// Each account's month whose carry-forward does not follow on is named in
// one line on `err`, as --ledger names it over a period. Returns 0, or 2 when
// a file of the books is there but cannot be read (named on `err`, nothing
// printed).
int RunTrialBalanceCommand(const CommandLine& options, const std::string& basicPath,
                           std::ostream& out, std::ostream& err);
