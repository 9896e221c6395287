#pragma once

#include <string>
#include <vector>

#include "ledger.h"

class MonthSlips;

// A posting with the exact figures of its amounts beside it, for the sums.
struct CollectedPosting {
    LedgerPosting posting;
    double debit = 0;
    double credit = 0;
};

// The postings of `account` in a month's `slips`, in ledger order: by day,
// file order within a day, postings without a day last. Each is a row of a
// slip (slip_rows.h) that names the account, dated by the slip's first line;
// a slip ended by a line of another department gives none. The slips are
// found by the month's numbered account fields, and only the fields a
// posting shows are decoded, of the lines that give the account's rows.
std::vector<CollectedPosting> AccountPostings(const MonthSlips& slips, const std::string& account);
