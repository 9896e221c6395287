#pragma once

#include <optional>

#include "chosen_ledgers.h"
#include "company_names.h"
#include "print_job.h"
#include "trial_balance_pages.h"

class QPrinter;

// What one print job draws, whatever it goes to (the print dialog's printer,
// its preview, a PDF file): the chosen ledgers, a trial balance's pages, or
// both, the trial balance first (the year-end print). The ledgers are the
// caller's and are walked when the pages are drawn.
class PrintWork {
  public:
    // The chosen ledgers alone, as every ledger job prints.
    PrintWork(ChosenLedgers& ledgers);
    // A trial balance's pages alone, naming the company `company`.
    PrintWork(TrialBalancePaper paper, std::optional<CompanyNames> company);
    // A trial balance's pages, then the chosen ledgers on pages of their own.
    PrintWork(TrialBalancePaper paper, ChosenLedgers& ledgers);

    // Whether anything is to be printed: a trial balance that has an account,
    // or chosen ledgers (ChosenLedgers::Any).
    bool Any();
    // Names the job after its ledgers (NameJob), or after the trial balance
    // without them ("残高試算表 2026年12月"), and turns the paper landscape for
    // the 月次推移表.
    void Prepare(QPrinter& printer) const;
    // The room the pages need: the largest of the trial balance's and the
    // ledgers' pages.
    PageExtent Extent(PageContext& page) const;
    // Draws the pages: the trial balance's, then each ledger from a new page.
    PrintResult Draw(PageContext& page);

    // The period of the ledgers, or of the trial balance without them.
    const Period& period() const;

  private:
    std::optional<TrialBalancePaper> paper_;
    ChosenLedgers* ledgers_ = nullptr;
    std::optional<CompanyNames> company_;
};

// Prints `work` on `printer` (paper, PDF file or preview), the page layout
// shrunk uniformly where the printable area is too small for it. When nothing
// is to be printed the printer is not opened at all.
PrinterOutcome PrintOnPrinter(QPrinter& printer, PrintWork work);
