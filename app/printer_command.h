#pragma once

#include <ostream>
#include <string>

#include "command_line.h"

// --printer QUEUE with --month YYYY-MM and --print: prints the month's
// ledgers on a system print queue with the print dialog's job, the page setup
// saved in 設定/元帳プリンター設定 (else A4 portrait) and no dialog. --print
// chooses as it does for --pdf. Needs an application object (the offscreen
// platform will do).
//
// Writes one line on `err`: how many ledgers and pages went to the queue, or
// what went wrong. Returns 0, or 2 for an unknown account, an unknown queue
// or a queue that could not be printed on.
int RunPrinterCommand(const CommandLine& options, const std::string& basicPath, std::ostream& err);
