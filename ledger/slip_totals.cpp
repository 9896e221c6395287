/*
 * Adds up the filed debit and credit figures of slip lines as doubles and shows each sum as a
 * total label through AmountTotal.
 */
#include "slip_totals.h"

#include <cmath>
#include <utility>

#include "amount_text.h"

namespace {

std::pair<double, double> Sums(const std::vector<SlipLine>& lines) {
    double debit = 0;
    double credit = 0;
    for (const SlipLine& line : lines) {
        debit += line.debitAmount.Figure();
        credit += line.creditAmount.Figure();
    }
    return {debit, credit};
}

}  // namespace

SlipTotals TotalsOf(const std::vector<SlipLine>& lines) {
    const auto [debit, credit] = Sums(lines);
    return {AmountTotal(debit), AmountTotal(credit)};
}

std::string SlipDifference(const std::vector<SlipLine>& lines) {
    const SlipTotals totals = TotalsOf(lines);
    // The totals are compared as shown texts, so two overflow marks, or sums that round to the
    // same label, give no difference even when the raw sums differ.
    if (totals.debit == totals.credit) return "";
    const auto [debit, credit] = Sums(lines);
    return AmountTotal(std::abs(debit - credit));
}
