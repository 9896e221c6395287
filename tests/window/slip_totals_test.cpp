/*
 * Checks TotalsOf, which sums the debit and credit amounts of a slip's lines into two texts
 * formatted like the ledger's totals. Each case traces one rule: the sides are summed apart and
 * need not balance, commas are kept, and an empty or zero sum shows empty. Nan counts as zero, and
 * any amount or sum at or past 2^53, or written with an exponent, shows as kAmountOverflowMark.
 */
#include "slip_totals.h"

#include <gtest/gtest.h>

#include "amount_text.h"
#include "books_fixture.h"

namespace {

// A line with only its two amounts filed.
SlipLine Amounts(const std::string& debit, const std::string& credit) {
    // An account is filed only beside an amount that is given, so an empty amount leaves its whole
    // side blank.
    return Line("2014/05/01", debit, debit.empty() ? "" : "現金", "", credit.empty() ? "" : "売上",
                credit);
}

}  // namespace

TEST(SlipTotalsTest, SumsEachSideAsTheLedgerTotalsShowAFigure) {
    struct Case {
        const char* name;
        std::vector<SlipLine> lines;
        SlipTotals totals;
    };
    const std::string mark = kAmountOverflowMark;
    // 9,007,199,254,740,991 plus 1 reaches exactly 2^53, which already counts as too large, so
    // that sum shows the mark.
    const Case cases[] = {
        {"one line", {Amounts("5,000", "5,000")}, {"5,000", "5,000"}},
        {"sides summed apart", {Amounts("8,000", "8,800"), Amounts("800", "")}, {"8,800", "8,800"}},
        {"an unbalanced slip keeps its sides", {Amounts("1,000", "900")}, {"1,000", "900"}},
        {"negative amounts", {Amounts("-1,500", "-1,500")}, {"-1,500", "-1,500"}},
        {"wider than a ledger cell: labels are not cut",
         {Amounts("12,345,678,901,234", "12,345,678,901,234")},
         {"12,345,678,901,234", "12,345,678,901,234"}},
        {"no amount on a side is empty, as zero", {Amounts("", "")}, {"", ""}},
        {"-0 counts as 0 and shows no sign", {Amounts("-0", "0")}, {"", ""}},
        {"nan counts as 0", {Amounts("nan", "100"), Amounts("100", "")}, {"100", "100"}},
        {"an amount beyond 2^53 is the mark", {Amounts("9,007,199,254,740,992", "1")}, {mark, "1"}},
        {"a sum beyond 2^53 is the mark",
         {Amounts("9,007,199,254,740,991", ""), Amounts("1", "")},
         {mark, ""}},
        {"an amount with an exponent is the mark", {Amounts("1", "1e308")}, {"1", mark}},
        {"the mark filed as an amount stays the mark", {Amounts(mark, "5")}, {mark, "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TotalsOf(c.lines), c.totals);
    }
}
