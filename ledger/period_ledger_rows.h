#pragma once

#include <array>
#include <string>
#include <vector>

#include "period_ledger.h"

// The rows of a period ledger in the order every formatter lists them: the
// first month's carry-forward, then per month its postings, its 月計 and its
// 累計 row.
enum class PeriodRowKind { CarryForward, Posting, MonthTotal, CumulativeTotal };

struct PeriodRow {
    PeriodRowKind kind = PeriodRowKind::CarryForward;
    int month = 0;    // index into PeriodLedger::months
    int posting = 0;  // index into the month's postings (Posting rows only)
};

inline constexpr const char* kPeriodMonthTotalCaption = "月計";
inline constexpr const char* kPeriodCumulativeCaption = "累計";

// Every row of `ledger`, in order.
std::vector<PeriodRow> PeriodRows(const PeriodLedger& ledger);

// The texts of a row's eight columns (日付 to 残高) as the month ledger's grid
// holds them: amounts "-,#" right-aligned in 13 characters.
using LedgerRowCells = std::array<std::string, 8>;

// The carry-forward row of an account of class `accountClass`: its label,
// and its amounts when the account has a carry-forward record.
LedgerRowCells CarryForwardCells(const CarryForwardRow& row, int accountClass);

// A posting row: its amounts as filed, its balance as the ledger shows it
// (ShownBalance).
LedgerRowCells PostingCells(const LedgerPosting& posting, int accountClass);
