#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print_books.h"
#include "print_job.h"
#include "recording_page_context.h"

namespace {

using Names = std::vector<std::string>;

// The titles of the ledgers printed, in order: the heading drawn in bold.
Names PrintedTitles(const RecordingPageContext& page) {
    Names titles;
    for (const RecordingPageContext::Text& text : page.texts()) {
        if (text.bold) titles.push_back(text.text);
    }
    return titles;
}

TEST(PrintWalk, VisitsTheButtonsDownEachColumnPassingOverPlaceholdersAndGaps) {
    struct Case {
        const char* name;
        Names buttons;
        Names loaded;
    };
    Names sixteen;
    for (int i = 1; i <= 16; ++i) sixteen.push_back("account " + std::to_string(i));
    const Case cases[] = {
        {"placeholders are skipped", {"現金", "***", "売上", "***"}, {"現金", "売上"}},
        {"an empty cell between accounts is passed over", {"現金", "", "売上"}, {"現金", "売上"}},
        {"gaps at the foot of a column and the top of the next",
         {"現金", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "売上"},
         {"現金", "売上"}},
        {"an empty grid loads nothing", {}, {}},
        {"the walk goes on at the top of the next column", sixteen, sixteen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintBooks books(c.buttons);
        ChosenLedgers all = books.Choose(AccountChoice::All);
        RecordingPageContext page;
        const PrintTally tally = PrintLedgers(page, all).tally;
        EXPECT_EQ(PrintedTitles(page), c.loaded);
        EXPECT_EQ(tally.ledgers, static_cast<int>(c.loaded.size()));
    }
}

// The account list never fills the grid's last cell, which the walk never
// visits either (AccountButtonsInOrder).
TEST(PrintWalk, VisitsAll134Accounts) {
    Names buttons;
    for (int i = 1; i <= 135; ++i) buttons.push_back("account " + std::to_string(i));
    PrintBooks books(buttons);
    ChosenLedgers all = books.Choose(AccountChoice::All);
    RecordingPageContext page;
    const PrintTally tally = PrintLedgers(page, all).tally;
    const Names printed = PrintedTitles(page);
    ASSERT_EQ(printed.size(), 134u);
    EXPECT_EQ(printed.back(), "account 134");
    EXPECT_EQ(tally.ledgers, 134);
    EXPECT_EQ(tally.pages, 134);
}

// Every printed ledger starts a new page, and the advance after the last one
// leaves no blank sheet: the pages are exactly those drawn.
TEST(PrintWalk, EachLedgerStartsAPageAndNoBlankPageFollowsTheLast) {
    PrintBooks books({"現金", "売上", "仕入"});
    books.SetPostings("売上", 40);  // 41 rows and two total rows: two pages
    ChosenLedgers all = books.Choose(AccountChoice::All);
    RecordingPageContext page;
    const PrintTally tally = PrintLedgers(page, all).tally;
    EXPECT_EQ(tally.pages, 4);
    EXPECT_TRUE(tally.pagesOk);
    std::vector<int> titlePages;
    for (const RecordingPageContext::Text& text : page.texts()) {
        if (text.bold) titlePages.push_back(text.page);
    }
    EXPECT_EQ(titlePages, (std::vector<int>{1, 2, 3, 4}));
}

// The default choice prints an account when its ledger has a posting.
TEST(PrintWalk, TheDefaultChoiceSkipsAccountsWithoutPostings) {
    PrintBooks books({"現金", "売掛金", "売上", "仕入"});
    books.SetPostings("現金", 3);
    books.SetPostings("売上", 1);
    ChosenLedgers posted = books.Choose(AccountChoice::Posted);
    RecordingPageContext page;
    const PrintTally tally = PrintLedgers(page, posted).tally;
    EXPECT_EQ(PrintedTitles(page), (Names{"現金", "売上"}));
    EXPECT_EQ(tally.ledgers, 2);
    EXPECT_EQ(tally.pages, 2);
}

// The ledger on show prints as it stands: the books changed since are not
// read again.
TEST(PrintWalk, TheAccountOnShowPrintsAsItStandsWithoutReloading) {
    PrintBooks books({"現金", "売上"});
    books.SetPostings("売上", 2);
    ChosenLedgers onShow(books.OnShow("売上"), LedgerForm::Month);
    books.SetPostings("売上", 3);
    RecordingPageContext page;
    const PrintTally tally = PrintLedgers(page, onShow).tally;
    EXPECT_EQ(PrintedTitles(page), (Names{"売上"}));
    EXPECT_EQ(tally.ledgers, 1);
    int postings = 0;
    for (const RecordingPageContext::Text& text : page.texts()) {
        postings += text.text.rfind("売上 posting", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(postings, 2);
}

TEST(PrintWalk, StopsWhenThePrinterCannotStartAPage) {
    PrintBooks books({"現金", "売上", "仕入"});
    ChosenLedgers all = books.Choose(AccountChoice::All);
    RecordingPageContext page;
    page.FailNextNewPage();
    const PrintTally tally = PrintLedgers(page, all).tally;
    EXPECT_FALSE(tally.pagesOk);
    EXPECT_EQ(PrintedTitles(page), (Names{"現金"}));
    EXPECT_EQ(tally.pages, 1);
}

}  // namespace

// A printer cannot take back the pages it was sent, so a job stopped by the
// books changing says how far it got.
TEST(BooksChangedWhilePrinting, SaysHowManyLedgersWentToThePrinter) {
    EXPECT_EQ(BooksChangedWhilePrinting(0),
              "印刷している間に帳簿のファイルが書き換えられたため、何も印刷せずに止めました。"
              "伝票の入力が済んでから、もう一度印刷してください。");
    EXPECT_EQ(BooksChangedWhilePrinting(12),
              "印刷している間に帳簿のファイルが書き換えられたため、初めの 12 "
              "件の元帳を印刷したところで止めました。残りの元帳は印刷していません。"
              "伝票の入力が済んでから、もう一度印刷してください。");
}
