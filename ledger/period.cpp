/*
 * Checks that two months form a period inside one fiscal year, words any problem for the user, and
 * lists a period's months.
 */
#include "period.h"

PeriodProblem CheckPeriod(YearMonth first, YearMonth last) {
    if (last < first) return PeriodProblem::LastBeforeFirst;
    // Both months must have the same fiscal-year start, as FiscalYearStart gives it.
    if (FiscalYearStart(first) != FiscalYearStart(last)) return PeriodProblem::CrossesFiscalYear;
    return PeriodProblem::None;
}

const char* PeriodProblemText(PeriodProblem problem) {
    switch (problem) {
        case PeriodProblem::None:
            return "";
        case PeriodProblem::LastBeforeFirst:
            return "終わりの月が始めの月より前です。";
        case PeriodProblem::CrossesFiscalYear:
            return "期間は一つの会計年度（4月〜翌年3月）の中で選んでください。";
    }
    return "";
}

std::vector<YearMonth> PeriodMonths(const Period& period) {
    std::vector<YearMonth> months;
    // When last comes before first, the loop never runs and the list is empty.
    for (YearMonth month = period.first; month <= period.last; month = AddMonths(month, 1)) {
        months.push_back(month);
    }
    return months;
}
