#pragma once

#include <ostream>
#include <string>

#include "ledger.h"

// A ledger as --ledger prints it: UTF-8 text, one row a line, its fields
// joined by TAB, control characters shown replaced (VisibleText).

// The one-month ledger in its month form: the carry-forward row, then the
// postings, each as the eight cell texts of the grid (padding kept); then
// "当月合計" and "累計" with their debit and credit totals.
void WriteMonthLedgerText(const Ledger& ledger, std::ostream& out);

// The ledger in its period form: the first month's carry-forward row, then
// per month its posting rows as the month form prints them but with the
// period's running balance, then "月計" and "累計" with their debit and
// credit as the month form prints its totals. Every month whose
// carry-forward does not follow on from the 累計 before it is named in one
// line on `err`.
void WritePeriodLedgerText(const Ledger& ledger, std::ostream& out, std::ostream& err);

// The line on `err` that names `month` as one whose carry-forward of
// `account` does not follow on from the 累計 before it, in a period that
// starts at `first`.
void ReportCarryForwardBreak(const std::string& account, YearMonth month, YearMonth first,
                             std::ostream& err);
