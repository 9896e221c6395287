#pragma once

#include <string>

#include "trial_balance.h"
#include "trial_balance_summary.h"

// The trial balance as comma-separated text for spreadsheet programs, in the
// ledger CSV's form (ledger_csv.h): records ending in CR LF, amounts as plain
// signed integers ("0" for zero, the overflow mark for a figure that cannot
// be known).

// "区分,勘定科目,前期繰越,借方,貸方,残高,繰越が続かない月" and the record end.
std::string TrialBalanceCsvHeader();

// The rows of `trial`: per group of classes, its accounts (led by the
// group's name, with the months whose carry-forward does not follow on) and
// its subtotal (勘定科目 "計"); then 合計, 貸借差額 and its slips when the
// totals differ, 当期損益 and the check 資産 = 負債 + 純資産 + 当期損益.
std::string TrialBalanceCsvRows(const TrialBalance& trial);

// "区分,勘定科目" and a column per month of `trial` ("2026年04月"), and the
// record end: the header of the trend over the months (月次推移表).
std::string TrendCsvHeader(const TrialBalance& trial);

// The trend's rows: per account, in group order, its group's name, its name
// and each month's figure (TrendValue) under `figure`.
std::string TrendCsvRows(const TrialBalance& trial, TrendFigure figure);
