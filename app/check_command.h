#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include "command_line.h"

// How many findings of one kind --check prints; the rest are counted.
inline constexpr std::size_t kFindingsPrintedPerKind = 1000;

// --check with --month YYYY-MM: one line per finding of the month check
// (consistency_check.h) on `out`, kind, place and detail separated by TAB.
// Of each kind the first kFindingsPrintedPerKind are printed, and after all
// of them, for each kind that had more, one line of the same form: the kind,
// an empty place and "N more". Returns 0 when there is nothing to report, 1
// when there is, and 2 when a file of the month could not be read (it is
// listed as unreadable-file).
int RunCheckCommand(const CommandLine& options, const std::string& basicPath, std::ostream& out);
