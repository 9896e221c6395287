#include "period.h"

PeriodProblem CheckPeriod(YearMonth first, YearMonth last) {
    if (last < first) return PeriodProblem::LastBeforeFirst;
    if (FiscalYearStart(first) != FiscalYearStart(last)) return PeriodProblem::CrossesFiscalYear;
    return PeriodProblem::None;
}

std::vector<YearMonth> PeriodMonths(const Period& period) {
    std::vector<YearMonth> months;
    for (YearMonth month = period.first; month <= period.last; month = AddMonths(month, 1)) {
        months.push_back(month);
    }
    return months;
}
