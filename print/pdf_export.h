#pragma once

#include <string>

#include "ledger_print_source.h"
#include "period_print_job.h"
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
// once the job has ended cleanly and the file ends as a whole PDF does. When
// no ledger prints, no file is written. A path that names a file of the
// books under `booksFolder` is refused (BooksFileAt).
// Needs an application object (the offscreen platform will do).
PdfExport PrintLedgersToPdf(const std::string& path, const std::string& pageSetup,
                            PrintChoice choice, LedgerPrintSource& source,
                            const std::string& booksFolder);

// Prints the chosen period ledgers into a PDF file at `path` as
// PrintLedgersToPdf prints month ledgers, and gives the file an outline: one
// entry per ledger in print order titled with its account, and under it one
// per month of the period ("YYYY年MM月") opening its page at that month's
// first row (its 月計 row when it has no posting), at the reader's zoom.
PdfExport PrintPeriodLedgersToPdf(const std::string& path, const std::string& pageSetup,
                                  const PeriodBooks& books, const PeriodChoice& choice,
                                  const std::string& booksFolder);
