#pragma once

#include <string>

#include "chosen_ledgers.h"
#include "print_job.h"

struct QueuePrint {
    std::string error;  // one line saying what went wrong and what to do; empty when none
    PrintTally tally;
    bool sent = false;  // false with no error when nothing was there to print
};

// Prints the chosen ledgers on the system print queue `queue` with the page
// setup `pageSetup` (A4 portrait when it cannot be read), as the print
// dialog's job does but without a dialog. An unknown queue, one that
// refuses jobs or cannot be opened, is an error and nothing is sent; so is a
// job the scheduler did not take, or aborted or cancelled at once
// (queue_job_check.h).
QueuePrint PrintLedgersToQueue(const std::string& queue, const std::string& pageSetup,
                               ChosenLedgers& chosen);
