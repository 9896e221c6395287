#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "command_line.h"
#include "period_print_job.h"
#include "print_job.h"
#include "standalone_ledger.h"

// What a mode that writes or sends ledgers (--pdf, --csv, --printer) does
// with the ledgers --print chooses: of one month, or of a period. `what`
// names the month ("2014-05") or the period ("2014-04 to 2014-06") for its
// report. Each returns the exit status.
struct ChosenLedgersMode {
    std::function<int(PrintChoice choice, StandaloneLedger& ledger, const std::string& what)> month;
    std::function<int(const PeriodChoice& choice, const PeriodBooks& books,
                      const std::string& what)>
        period;
};

// Reads the books of --month, or of --from to --to, and runs `mode` on the
// ledgers --print chooses. A file there that cannot be read, or a --print
// that names no ledger, is told on `err` instead, and gives 2.
int RunOnChosenLedgers(const CommandLine& options, const std::string& basicPath, std::ostream& err,
                       const ChosenLedgersMode& mode);
