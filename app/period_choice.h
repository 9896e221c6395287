#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "period_print_job.h"

// The period ledgers --print names for --pdf and --csv with --from and --to:
// "posted" (also when not given) the accounts with a posting in some month
// of the period, "all" every account, any other value that account, with
// the class of its first button. Nothing, with one line on `err`, for the
// placeholder name or a name no button carries.
std::optional<PeriodChoice> ChoosePeriodLedgers(const std::optional<std::string>& print,
                                                const std::string& basicPath, std::ostream& err);
