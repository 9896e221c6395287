#pragma once

#include <string>
#include <vector>

#include "data_records.h"

// A slip's debit and credit totals as texts for the slip window.
struct SlipTotals {
    std::string debit;
    std::string credit;

    bool operator==(const SlipTotals&) const = default;
};

// The sums of the filed debit and credit amounts of `lines`, each amount read
// as the ledger reads it (SlipAmount::Figure), shown as the ledger's total labels
// show a figure (AmountTotal): "-,#" unpadded, empty for zero, and the
// overflow mark when an amount or the sum is beyond exact whole yen or an
// amount is written with an exponent.
SlipTotals TotalsOf(const std::vector<SlipLine>& lines);

// How far the debit and credit totals of `lines` lie apart, shown as
// TotalsOf shows a total; empty when the two totals read the same.
std::string SlipDifference(const std::vector<SlipLine>& lines);
