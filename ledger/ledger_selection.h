#pragma once

#include <string>

#include "period.h"

// Which accounts' ledgers a selection takes.
enum class AccountChoice {
    Posted,  // every account with a posting in some month of the period
    All,     // every account
    One,     // the account its first button names
};

// A choice of ledgers: the period they cover, the accounts, and the
// department they are read for.
struct LedgerSelection {
    Period period;
    AccountChoice accounts = AccountChoice::Posted;
    // For AccountChoice::One: the account's name, as the first button that
    // carries it (FindAccountButton) names it and gives its class.
    std::string account;
    int departmentIndex = 0;  // 0 = the whole company
};
