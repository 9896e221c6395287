// Printing every ledger of a month from the month read once draws exactly
// what building each ledger from the files afresh draws.
#include <gtest/gtest.h>

#include "books.h"
#include "books_fixture.h"
#include "chosen_ledgers.h"
#include "demo_books.h"
#include "ledger_builder.h"
#include "print_job.h"
#include "recording_page_context.h"

namespace {

bool SameTexts(const RecordingPageContext::Text& a, const RecordingPageContext::Text& b) {
    return a.page == b.page && a.text == b.text && a.x == b.x && a.y == b.y && a.font == b.font &&
           a.size == b.size && a.bold == b.bold && a.color == b.color;
}

// Every account's ledger of `month`, each from books read for it alone,
// printed as the walk prints them: each ending its page.
PrintTally PrintEachFromTheFiles(const TempBooks& books, YearMonth month,
                                 RecordingPageContext& pages) {
    PrintTally tally;
    Books accounts(books.basicPath());
    ChosenLedgers all(accounts, {{month, month}, AccountChoice::All, {}, 0}, LedgerForm::Month);
    (void)all.ForEach([&](const Ledger& walked) {
        Books fresh(books.basicPath());
        ChosenLedgers one(MonthLedger(fresh, {month, 0}, walked.account, walked.accountClass),
                          LedgerForm::Month);
        tally.ledgers += PrintLedgers(pages, one).tally.ledgers;
        pages.NextPage();
        return true;
    });
    tally.pages = pages.PagesDrawn();
    return tally;
}

TEST(MonthReadOnce, PrintsEveryLedgerAsTheFilesGiveIt) {
    TempBooks books;
    WriteDemoBooks(books.base(), BuildDemoBooks(2026, 12, kDefaultDemoSeed));
    for (const YearMonth month : {YearMonth{2026, 4}, YearMonth{2026, 12}}) {
        SCOPED_TRACE(month.month);
        Books read(books.basicPath());
        ChosenLedgers kept(read, {{month, month}, AccountChoice::All, {}, 0}, LedgerForm::Month);
        RecordingPageContext keptPages, freshPages;
        const PrintTally keptTally = PrintLedgers(keptPages, kept).tally;
        const PrintTally freshTally = PrintEachFromTheFiles(books, month, freshPages);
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
    TempBooks books;
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}});
    books.slips("2014:05", {Line("2014/05/07", "1,000", "現金", "入金", "売上", "1,000")});
    Books read(books.basicPath());
    const auto walk = [&](bool saveOnTheWay) {
        std::vector<std::string> totals;
        ChosenLedgers all(read, {{{2014, 5}, {2014, 5}}, AccountChoice::All, {}, 0},
                          LedgerForm::Month);
        EXPECT_TRUE(all.ForEach([&](const Ledger& ledger) {
            const LedgerTotals& month = ledger.months[0].monthTotals;
            totals.push_back(ledger.account + " " + YenTotal(month.debit) + "/" +
                             YenTotal(month.credit));
            if (saveOnTheWay && totals.size() == 1) {
                books.slips("2014:05",
                            {Line("2014/05/07", "2,000", "現金", "入金", "売上", "2,000")});
            }
            return true;
        }));
        return totals;
    };
    EXPECT_EQ(walk(true), (std::vector<std::string>{"現金 1,000/", "売上 /1,000"}));
    EXPECT_EQ(walk(false), (std::vector<std::string>{"現金 2,000/", "売上 /2,000"}));
}

}  // namespace
