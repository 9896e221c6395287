#pragma once

#include <string>
#include <vector>

#include "chosen_ledgers.h"
#include "period_pages.h"
#include "trial_balance_pages.h"

class PageContext;
class QPrinter;

struct PrintTally {
    int ledgers = 0;      // ledgers that printed at least one row
    int sheets = 0;       // pages of a trial balance
    int pages = 0;        // pages that received drawing
    bool pagesOk = true;  // false when the device could not start a page
};

// Where a ledger printed in its period form went, for the outline of a PDF.
struct PrintedLedger : PeriodLedgerPlaces {
    std::string account;
};

// What drawing the chosen ledgers did.
struct PrintResult {
    PrintTally tally;
    // The ledgers printed in their period form, in print order.
    std::vector<PrintedLedger> printed;
    // Where the trial balance went, in a job that printed one before its
    // ledgers or alone.
    std::optional<TrialBalancePlaces> trialBalance;
    // The books' files changed while the walk read them run by run: drawing
    // ended with the ledgers drawn before the change, all of one state of
    // the books (LedgerWalk::ForEach).
    bool booksChanged = false;
};

// Draws the chosen ledgers onto `page`, each under its account's name, in
// their form. In the month form a ledger of the walk ends its page, and the
// ledger on show stands alone; in the period form each ledger starts on a
// new page (PeriodSlipPrint). No blank page follows the last. The drawing
// offsets are 0 again on return.
PrintResult PrintLedgers(PageContext& page, ChosenLedgers& chosen);

// Names the job after the ledgers' month ("総勘定元帳 2014年05月") or period
// ("総勘定元帳 2026年04月〜2027年03月"): the name a printer queue shows, the
// title of a PDF and the file name the print dialog offers when it prints to
// a file.
void NameJob(QPrinter& printer, const ChosenLedgers& chosen);

struct PrinterOutcome {
    // The printer was opened when needed, every page started and the job
    // ended cleanly.
    bool finished = false;
    PrintResult result;
    double scale = 1;  // the uniform shrink that fits the page layout
};

// The message shown, and the job's error, when the books changed while a
// job printed them and it stopped after `ledgersPrinted` ledgers: what
// happened, then what to do. A printer cannot take back the pages it was
// sent, so the message says how far the job got.
std::string BooksChangedWhilePrinting(int ledgersPrinted);
