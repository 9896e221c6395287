/*
 * Builds May 2014 books in a temporary folder for print tests and hands out readings of them. The
 * constructor writes the accounts with a carry-forward of 100000 each, and SetPostings rewrites
 * the May slip file. Read, Choose, OnShow and Source each open the books anew from the folder, so
 * they see every write made before the call.
 */
#include "print_books.h"

#include <QPrinter>

#include "ledger_builder.h"

PrintBooks::PrintBooks(const std::vector<std::string>& names) {
    std::vector<AccountRecord> accounts;
    std::vector<CarryForwardRecord> carried;
    for (const std::string& name : names) {
        accounts.push_back({name, "0", ""});
        carried.push_back({name, "100000", "0"});
    }
    folder_.accounts(accounts);
    folder_.carryForwards("2014:05", carried);
}

void PrintBooks::SetPostings(const std::string& name, int postings) {
    // postings_ accumulates across calls and the whole slip file is rewritten from it each time.
    // Earlier accounts keep their postings; a repeated name is listed twice, and both entries are
    // written.
    postings_.emplace_back(name, postings);
    std::vector<SlipLine> lines;
    for (const auto& [account, count] : postings_) {
        // Rows are numbered from 2, so a count of 3 writes postings 2, 3 and 4 of that account.
        for (int row = 2; row < count + 2; ++row) {
            lines.push_back(Line("2014/05/12", "1,000", account,
                                 account + " posting " + std::to_string(row), "雑益", "1,000"));
        }
    }
    folder_.slips("2014:05", lines);
}

std::shared_ptr<Books> PrintBooks::Read() const {
    return std::make_shared<Books>(folder_.basicPath());
}

ChosenLedgers PrintBooks::Choose(AccountChoice accounts, const std::string& account) {
    // The Books is held in books_, so it outlives this call until the next Choose replaces it.
    books_ = Read();
    return ChosenLedgers(*books_, {{kMay, kMay}, accounts, account, 0}, LedgerForm::Month);
}

Ledger PrintBooks::OnShow(const std::string& name) {
    Books books(folder_.basicPath());
    return MonthLedger(books, {kMay, 0}, name, 1);
}

PrintSource PrintBooks::Source(const std::string& onShow) const {
    PrintSource source{Read(), kMay, 0, std::nullopt};
    // An empty onShow leaves onShow as std::nullopt.
    if (!onShow.empty()) source.onShow = MonthLedger(*source.books, {kMay, 0}, onShow, 1);
    return source;
}

PrintEnvironment PdfPrinterEnvironment(const QString& pdf, QStringList& told) {
    // The print dialog step sets PDF output to `pdf` and returns true; messages are appended to
    // `told`, which is captured by reference and must outlive the environment.
    return {[pdf](QPrinter& printer, QWidget*) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
                return true;
            },
            [&told](QWidget*, const QString& message) { told << message; },
            {}};
}
