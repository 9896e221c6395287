#pragma once

#include <vector>

#include "ledger.h"

// The rows of a ledger in its period form, the order every period view lists
// them in: the first month's carry-forward, then per month its postings, its
// 月計 and its 累計 row.
enum class PeriodRowKind { CarryForward, Posting, MonthTotal, CumulativeTotal };

struct PeriodRow {
    PeriodRowKind kind = PeriodRowKind::CarryForward;
    int month = 0;    // index into Ledger::months
    int posting = 0;  // index into the month's postings (Posting rows only)
};

inline constexpr const char* kPeriodMonthTotalCaption = "月計";
inline constexpr const char* kPeriodCumulativeCaption = "累計";

// Every row of `ledger`, in order.
std::vector<PeriodRow> PeriodRows(const Ledger& ledger);
