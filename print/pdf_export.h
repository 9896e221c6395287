#pragma once

#include <string>

#include "chosen_ledgers.h"
#include "print_job.h"

struct PdfExport {
    // What the user reads when no file was written (WriteFailureMessage);
    // empty when none.
    std::string error;
    PrintTally tally;
    bool written = false;  // false with no error when nothing was there to print
};

// Prints the chosen ledgers into a PDF file at `path` with the page setup
// `pageSetup` (A4 portrait when it cannot be read). The file appears whole or
// not at all: the pages go to a temporary file beside it, renamed into place
// once the job has ended cleanly and the file ends as a whole PDF does. Ledgers
// printed in their period form give the file its outline
// (AppendLedgerOutline). When no ledger prints, no file is written. A path
// that names a file of the books under `booksFolder` is refused (BooksFileAt).
// Needs an application object (the offscreen platform will do).
PdfExport PrintLedgersToPdf(const std::string& path, const std::string& pageSetup,
                            ChosenLedgers& chosen, const std::string& booksFolder);
