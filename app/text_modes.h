#pragma once

#include <string>

#include "command_line.h"

// Runs the mode that needs no Qt (--help, --version, --accounts, --ledger,
// --check, --search, --trial-balance, --journal) over the books at
// `basicPath`, every write to standard
// output checked: a failed write ends in exit 2 with "cannot write the
// output: REASON" on stderr, whatever the mode found.
int RunTextMode(const CommandLine& options, const std::string& basicPath);
