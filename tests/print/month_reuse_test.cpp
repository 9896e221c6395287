// Printing every ledger of a month from the month read once draws exactly
// what loading each ledger from the files draws.
#include <gtest/gtest.h>

#include "account_list.h"
#include "books_fixture.h"
#include "data_paths.h"
#include "demo_books.h"
#include "grobal.h"
#include "ledger_columns.h"
#include "ledger_load.h"
#include "ledger_walk.h"
#include "print_job.h"
#include "recording_page_context.h"
#include "standalone_ledger.h"

namespace {

// The command line's ledger source as it was before months were kept: every
// account read from the files.
class LedgerFromTheFiles : public LedgerPrintSource {
  public:
    LedgerFromTheFiles(std::string basicPath, std::string monthText)
        : basicPath_(std::move(basicPath)), monthText_(std::move(monthText)) {
        buttons_.ColCount = kAccountColumns;
        buttons_.RowCount = kAccountRows;
        ReadKamoku(basicPath_, buttons_);
    }
    const ButtonTables& AccountButtons() const override { return buttons_; }
    std::string BadName() const override { return kInertAccountName; }
    std::string KamokuNameText() const override { return ""; }
    std::optional<YearMonth> MonthInForce() const override { return MonthOfText(monthText_); }
    int DepartmentIndex() const override { return 0; }
    LedgerPageSource LoadAccountForPrint(const BooksMonth& month, const std::string& name,
                                         int accountClass) override {
        LedgerView view{cells_, kari_, kasi_, allKari_, allKasi_};
        LoadLedger(view, records_, basicPath_, month, name, accountClass);
        return LedgerOnShow();
    }
    LedgerPageSource LedgerOnShow() const override {
        return {cells_, kari_, kasi_, allKari_, allKasi_, monthText_};
    }

  private:
    std::string basicPath_, monthText_;
    ButtonTables buttons_;
    CellTable cells_{Grobal::kRecordLastRow, kLastLedgerColumn};
    CellTable records_{Grobal::kRecordLastRow, kLastLedgerColumn};
    std::string kari_, kasi_, allKari_, allKasi_;
};

bool SameTexts(const RecordingPageContext::Text& a, const RecordingPageContext::Text& b) {
    return a.page == b.page && a.text == b.text && a.x == b.x && a.y == b.y && a.font == b.font &&
           a.size == b.size && a.bold == b.bold && a.color == b.color;
}

TEST(MonthReadOnce, PrintsEveryLedgerAsTheFilesGiveIt) {
    Books books;
    WriteDemoBooks(books.base(), BuildDemoBooks(2026, 12, kDefaultDemoSeed));
    for (const char* month : {"2026年04月現在", "2026年12月現在"}) {
        SCOPED_TRACE(month);
        StandaloneLedger kept(books.basicPath(), month);
        LedgerFromTheFiles fresh(books.basicPath(), month);
        RecordingPageContext keptPages, freshPages;
        const PrintTally keptTally = PrintLedgers(keptPages, PrintChoice::AllAccounts, kept);
        const PrintTally freshTally = PrintLedgers(freshPages, PrintChoice::AllAccounts, fresh);
        EXPECT_GT(keptTally.pages, 60);
        EXPECT_EQ(keptTally.pages, freshTally.pages);
        EXPECT_EQ(keptTally.ledgers, freshTally.ledgers);
        ASSERT_EQ(keptPages.texts().size(), freshPages.texts().size());
        for (std::size_t i = 0; i < keptPages.texts().size(); ++i) {
            ASSERT_TRUE(SameTexts(keptPages.texts()[i], freshPages.texts()[i]))
                << "text " << i << ": " << keptPages.texts()[i].text << " / "
                << freshPages.texts()[i].text;
        }
        EXPECT_EQ(keptPages.lines().size(), freshPages.lines().size());
    }
}

// A save of the slip file while every account is being printed or written
// out does not mix two versions of the month in one output: the walk reads
// the month once, start to end, and the next walk reads the saved file.
TEST(MonthReadOnce, AFileSavedDuringAWalkIsReadByTheNextWalk) {
    Books books;
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}});
    books.slips("2014:05", {Line("2014/05/07", "1,000", "現金", "入金", "売上", "1,000")});
    StandaloneLedger ledger(books.basicPath(), "2014年05月現在");
    const auto walk = [&](bool saveOnTheWay) {
        std::vector<std::string> totals;
        ForEachChosenLedger(
            PrintChoice::AllAccounts, ledger,
            [&](const std::string& title, const LedgerPageSource& page) {
                totals.push_back(title + " " + page.KariTotal + "/" + page.KasiTotal);
                if (saveOnTheWay && totals.size() == 1) {
                    books.slips("2014:05",
                                {Line("2014/05/07", "2,000", "現金", "入金", "売上", "2,000")});
                }
                return true;
            });
        return totals;
    };
    EXPECT_EQ(walk(true), (std::vector<std::string>{"現金 1,000/", "売上 /1,000"}));
    EXPECT_EQ(walk(false), (std::vector<std::string>{"現金 2,000/", "売上 /2,000"}));
}

}  // namespace
