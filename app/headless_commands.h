#pragma once

#include <ostream>
#include <string>

#include "command_line.h"

// The command line's printed outputs; no window opens and nothing is drawn.
// Output is UTF-8 text with LF line ends. They read the books and create
// nothing in them.

// One line per account button with a name, down each column and then across:
// column, row, name and class, separated by TAB. A missing account list prints
// nothing.
void PrintAccounts(const std::string& basicPath, std::ostream& out);

// The ledger that a click on the account's button shows for `month`
// ("YYYY-MM", department 0), in its month form (WriteMonthLedgerText). The
// account's class is that of its first button. Returns false, printing
// nothing, when no button carries the name.
bool PrintLedger(const std::string& basicPath, const std::string& month,
                 const std::string& accountName, std::ostream& out);

// Runs the headless mode the options ask for; returns the exit status (0, or 2
// with one line on `err` when no button carries the --ledger name or the name
// is that of the placeholder button, which cannot be clicked, and with one
// line per file that is there but cannot be read). --ledger prints the
// month's ledger in its month form, or with --from and --to the period's in
// its period form (WritePeriodLedgerText).
int RunHeadless(const CommandLine& options, const std::string& basicPath, std::ostream& out,
                std::ostream& err);
