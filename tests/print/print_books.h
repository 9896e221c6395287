#pragma once

#include <QStringList>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "books.h"
#include "books_fixture.h"
#include "chosen_ledgers.h"
#include "printmenu.h"

// A print environment whose print dialog sends the job to a PDF file at
// `pdf` and whose messages go to `told`.
PrintEnvironment PdfPrinterEnvironment(const QString& pdf, QStringList& told);

// Books of May 2014 for print tests: the account buttons filled down each
// column, then across, from (1, 1) with the names given, every account of
// class 1 with a debit carry-forward of 100,000, and for the accounts named in
// SetPostings that many postings of 1,000 on 05/12 against an account that
// has no button.
class PrintBooks {
  public:
    static constexpr YearMonth kMay{2014, 5};

    explicit PrintBooks(const std::vector<std::string>& names);

    // The account gets `postings` postings; the slip file is written anew.
    void SetPostings(const std::string& name, int postings);

    // The books as they stand now.
    std::shared_ptr<Books> Read() const;
    // The ledgers of May a choice of accounts takes, in their month form.
    ChosenLedgers Choose(AccountChoice accounts, const std::string& account = "");
    // The ledger of `name` as a click on its button shows it.
    Ledger OnShow(const std::string& name);
    // What the print dialog prints from in May: these books, and the ledger
    // of `onShow` on show unless it is empty.
    PrintSource Source(const std::string& onShow = "") const;

    const TempBooks& folder() const { return folder_; }

  private:
    TempBooks folder_;
    std::shared_ptr<Books> books_;
    std::vector<std::pair<std::string, int>> postings_;
};
