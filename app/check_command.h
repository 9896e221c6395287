#pragma once

#include <ostream>
#include <string>

#include "command_line.h"

// --check with --month YYYY-MM: one line per finding of the month check
// (consistency_check.h) on `out`, kind, place and detail separated by TAB.
// Returns 0 when there is nothing to report, 1 when there is, and 2 when a
// file of the month could not be read (it is listed as unreadable-file).
int RunCheckCommand(const CommandLine& options, const std::string& basicPath, std::ostream& out);
