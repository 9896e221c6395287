#pragma once

#include <optional>
#include <string>

#include "command_line.h"
#include "period.h"

// --from YYYY-MM --to YYYY-MM: the period the --ledger, --pdf, --csv,
// --trial-balance and --journal modes cover instead of the one month of
// --month.

// True when --from or --to was given.
bool AsksForPeriod(const CommandLine& options);

// What is wrong with --from and --to; empty when they are absent or make a
// period: both given, each a month YYYY-MM, not with --month, only with
// --ledger, --pdf, --printer, --csv, --trial-balance or --journal, the last
// not before the first and both in one
// fiscal year (April to March).
std::string PeriodOptionsError(const CommandLine& options);

// The period of --from and --to, once PeriodOptionsError has passed them;
// nothing when they were not given.
std::optional<Period> PeriodOfOptions(const CommandLine& options);
