#include "slip_totals.h"

#include "amount_text.h"

SlipTotals TotalsOf(const std::vector<SlipLine>& lines) {
    double debit = 0;
    double credit = 0;
    for (const SlipLine& line : lines) {
        debit += CellAmount(line.debitAmount);
        credit += CellAmount(line.creditAmount);
    }
    return {AmountTotal(debit), AmountTotal(credit)};
}
