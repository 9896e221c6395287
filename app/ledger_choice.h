#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "button_tables.h"
#include "ledger_selection.h"

// Put before an account's name, --print names that account whatever the
// name is: "=all" is the account all, "==x" the account =x.
inline constexpr char kAccountNameMark = '=';

// The ledgers --print names for --pdf, --csv and --printer over `period`:
// "posted" (also when not given) the accounts with postings, "all" every
// account, any other value, or a name after kAccountNameMark, the ledger of
// the account its first button carries. Nothing, with one line on `err`,
// for the placeholder name or a name no button carries.
std::optional<LedgerSelection> ChooseLedgers(const std::optional<std::string>& print,
                                             const ButtonTables& buttons, const Period& period,
                                             std::ostream& err);
