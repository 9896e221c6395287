#pragma once

#include <string>
#include <vector>

#include "ledger.h"
#include "print_engine.h"

class PageContext;

// Where a period ledger went in the job's pages (counted from 1).
struct PeriodLedgerPlaces {
    int firstPage = 0;
    // Per month: the page of its first row: the carry-forward row for the
    // first month, a later month's first posting, or its 月計 row when it
    // has none.
    std::vector<int> monthPages;
    // Per month: the top of that row on its page, and the table's left edge,
    // in the page context's units.
    std::vector<double> monthRowTops;
    double rowLeft = 0;
};

// Prints the period ledger of one account from the top of a new page, with
// the month ledger's layout, heading (dated with the period) and footer: the
// first month's carry-forward row, then per month its postings with the
// period's running balance, and its 月計 and 累計 rows, each with a rule
// above. Every page carries "N/M", its number within this ledger, at the
// bottom right. Over more than one month, every page but the last ends with
// a 次頁へ繰越 row (a rule above it) on its last line, carrying the
// cumulative totals so far as the 累計 row counts them and the balance, and
// every page but the first starts with the same figures as 前頁より繰越; a
// month's 月計 and 累計 stand on one page, the page before ending short when
// they would part. A period of one month prints without them, as ever. The
// job is not moved to a new page at the end.
PeriodLedgerPlaces PeriodSlipPrint(PrintEngine& engine, PageContext& page, const Ledger& ledger,
                                   const std::string& title);
