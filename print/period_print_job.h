#pragma once

#include <string>
#include <vector>

#include "button_tables.h"
#include "period_ledger.h"
#include "period_pages.h"
#include "print_job.h"

class PageContext;
class QPrinter;

// The period ledgers a job prints: the accounts in print order, and whether
// only those with a posting in some month of the period print.
struct PeriodChoice {
    std::vector<PeriodAccount> accounts;
    bool postedOnly = false;
};

// The accounts of the buttons in the print job's walk order (ButtonWalk::Print).
std::vector<PeriodAccount> ButtonAccounts(const ButtonTables& buttons, const std::string& badName);

// The accounts `choice` selects: every button's for PostedAccounts (posted
// only) and AllAccounts, the account on show for AccountOnShow.
PeriodChoice ChoosePeriodAccounts(PrintChoice choice, const ButtonTables& buttons,
                                  const std::string& badName, const PeriodAccount& onShow);

// Where a printed period ledger went, for the outline of a PDF.
struct PeriodLedgerPrinted : PeriodLedgerPlaces {
    std::string account;
};

struct PeriodPrintResult {
    PrintTally tally;
    std::vector<PeriodLedgerPrinted> printed;
    bool booksChanged = false;  // the walk ended there (PeriodBooks::ForEachLedger)
};

// Draws the chosen period ledgers onto `page`, each from a new page, each
// built in its turn from `books` and let go once printed. Drawing ends
// where the books are found changed.
PeriodPrintResult PrintPeriodLedgers(PageContext& page, const PeriodBooks& books,
                                     const PeriodChoice& choice);

// Names the job after the period ("総勘定元帳 2026年04月〜2027年03月").
void NamePeriodJob(QPrinter& printer, const Period& period);

struct PeriodPrinterOutcome {
    bool finished = false;
    PeriodPrintResult result;
    double scale = 1;

    // The outcome as every print job reports it.
    PrinterOutcome JobOutcome() const {
        return {finished, result.tally, scale, result.booksChanged};
    }
};

// Prints the chosen period ledgers on `printer` as PrintOnPrinter prints
// month ledgers: shrunk to the printable area, the printer left unopened
// when nothing prints. When the books change during the job, it ends with
// the ledgers drawn before the change.
PeriodPrinterOutcome PrintPeriodOnPrinter(QPrinter& printer, const PeriodBooks& books,
                                          const PeriodChoice& choice);
