#pragma once

#include <vector>

#include "calendar.h"

// A run of months of one fiscal year, first to last, both included.
struct Period {
    YearMonth first;
    YearMonth last;
    bool operator==(const Period&) const = default;
};

// Why two months make no period.
enum class PeriodProblem {
    None,
    LastBeforeFirst,    // the last month comes before the first
    CrossesFiscalYear,  // the months lie in different fiscal years (April to March)
};

// Whether `first` to `last` is a period.
PeriodProblem CheckPeriod(YearMonth first, YearMonth last);

// What a person is told of `problem`, as one sentence; empty for None.
const char* PeriodProblemText(PeriodProblem problem);

// The months of `period` in order.
std::vector<YearMonth> PeriodMonths(const Period& period);
