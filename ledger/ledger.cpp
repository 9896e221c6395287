/*
 * Helpers over a built Ledger: ShownBalance drops the sign for credit-side classes and leaves an
 * unknown balance unknown, and HasPostings checks each month for any posting.
 */
#include "ledger.h"

#include <algorithm>
#include <cstdlib>

#include "account.h"

Yen ShownBalance(Yen balance, int accountClass) {
    if (balance && IsCreditSideClass(accountClass)) return std::llabs(*balance);
    return balance;
}

bool HasPostings(const Ledger& ledger) {
    return std::any_of(ledger.months.begin(), ledger.months.end(),
                       [](const LedgerMonth& month) { return !month.postings.empty(); });
}
