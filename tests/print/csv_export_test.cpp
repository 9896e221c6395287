#include "csv_export.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

#include "fake_ledger_source.h"

namespace {

// The ledger on show is written when an account is on show; before any is,
// the grid holds no ledger and no file is written, as nothing is printed.
TEST(CsvExport, TheLedgerOnShowIsWrittenOnlyWhenAnAccountIsOnShow) {
    struct Case {
        const char* name;
        bool accountShown;
        bool written;
        int ledgers;
    };
    const Case cases[] = {
        {"an account on show", true, true, 1},
        {"no account on show yet", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeLedgerSource source({"現金", "売上"});
        if (c.accountShown) {
            source.Load("現金");
            source.kamokuName = "現金";
        }
        const QTemporaryDir folder;
        const std::string path = folder.filePath(QStringLiteral("ledger.csv")).toStdString();
        const CsvExport csv =
            WriteLedgersCsv(path, CsvEncoding::Utf8, PrintChoice::AccountOnShow, source, "");
        EXPECT_EQ(csv.error, "");
        EXPECT_EQ(csv.written, c.written);
        EXPECT_EQ(csv.ledgers, c.ledgers);
        EXPECT_EQ(std::filesystem::exists(path), c.written);
    }
}

}  // namespace
