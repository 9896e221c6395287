#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "chosen_ledgers.h"
#include "command_line.h"

// What a mode that writes or sends ledgers (--pdf, --csv, --printer) does
// with the ledgers --print chooses, of one month in their month form or of a
// period in their period form. `what` names the month ("2014-05") or the
// period ("2014-04 to 2014-06") for its report. Returns the exit status.
using ChosenLedgersMode = std::function<int(ChosenLedgers& chosen, const std::string& what)>;

// Reads the books of --month, or of --from to --to, and runs `mode` on the
// ledgers --print chooses. The account list or a month's file there that
// cannot be read, or a --print that names no ledger, is told on `err`
// instead, and gives 2.
int RunOnChosenLedgers(const CommandLine& options, const std::string& basicPath, std::ostream& err,
                       const ChosenLedgersMode& mode);
