/*
 * Checks WriteLedgersCsv on a PrintBooks of two accounts. A ledger on show is written as one
 * ledger. Choosing posted accounts, when none has postings, reports no error, zero ledgers and
 * leaves no file on disk.
 */
#include "csv_export.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

#include "print_books.h"

namespace {

// The ledger on show is written; a choice that takes no ledger writes no
// file, as nothing is printed.
TEST(CsvExport, AFileIsWrittenOnlyForALedgerChosen) {
    struct Case {
        const char* name;
        bool accountShown;
        bool written;
        int ledgers;
    };
    const Case cases[] = {
        {"an account on show", true, true, 1},
        {"no account with postings", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintBooks books({"現金", "売上"});
        ChosenLedgers chosen = c.accountShown
                                   ? ChosenLedgers(books.OnShow("現金"), LedgerForm::Month)
                                   : books.Choose(AccountChoice::Posted);
        // Each case gets a fresh temporary folder, so a file written by the first case cannot
        // satisfy the exists check of the second.
        const QTemporaryDir folder;
        const std::string path = folder.filePath(QStringLiteral("ledger.csv")).toStdString();
        const CsvExport csv = WriteLedgersCsv(path, CsvEncoding::Utf8, chosen, "");
        EXPECT_EQ(csv.error, "");
        EXPECT_EQ(csv.written, c.written);
        EXPECT_EQ(csv.ledgers, c.ledgers);
        // The file on disk is checked as well as csv.written, so a result that claims no write
        // while leaving a file still fails.
        EXPECT_EQ(std::filesystem::exists(path), c.written);
    }
}

}  // namespace
