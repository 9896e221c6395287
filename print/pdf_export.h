#pragma once

#include <string>

#include "print_job.h"
#include "print_work.h"

struct PdfExport {
    // What the user reads when no file was written (WriteFailureMessage);
    // empty when none.
    std::string error;
    PrintTally tally;
    bool written = false;  // false with no error when nothing was there to print
};

// Prints `work` (the chosen ledgers, a trial balance or both) into a PDF file at `path` with the
// page setup `pageSetup` (A4 portrait when it cannot be read). The file appears whole or not at
// all: the pages go to a temporary file beside it, renamed into place once the job has ended
// cleanly and the file ends as a whole PDF does. A trial balance and ledgers printed in their
// period form give the file its outline (AppendLedgerOutline). When nothing prints, no file is
// written. A path that names a file of the books under `booksFolder` is refused (BooksFileAt).
// Needs an application object (the offscreen platform will do).
PdfExport PrintToPdf(const std::string& path, const std::string& pageSetup, PrintWork work,
                     const std::string& booksFolder);
