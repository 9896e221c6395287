// The pages of a period ledger carry forward: 次頁へ繰越 at the foot of every
// page but the last, 前頁より繰越 at the head of every page but the first,
// and a month's 月計 and 累計 on one page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "books.h"
#include "books_fixture.h"
#include "period_page_plan.h"
#include "print_job.h"
#include "recording_page_context.h"

namespace {

using Text = RecordingPageContext::Text;

TEST(PeriodPagePlan, PagesBreakBeforeTheBlockThatDoesNotFit) {
    const std::vector<int> ones(40, 1);
    // Lines 35 and 36 would stand together: 36 is the carry line.
    std::vector<int> pairAtTheFoot(34, 1);
    pairAtTheFoot.push_back(2);
    pairAtTheFoot.insert(pairAtTheFoot.end(), 5, 1);
    // Lines 34 and 35 stand together, then 35 lines more.
    std::vector<int> pairOnTheLastLines(33, 1);
    pairOnTheLastLines.push_back(2);
    pairOnTheLastLines.insert(pairOnTheLastLines.end(), 35, 1);
    const struct {
        const char* name;
        std::vector<int> blocks;
        int firstPage, otherPages;
        bool carryRows;
        std::vector<std::size_t> expected;
    } cases[] = {
        {"one page, full to its last line", std::vector<int>(36, 1), 36, 36, true, {}},
        {"a line more: the first page keeps its last line for 次頁へ繰越",
         std::vector<int>(37, 1),
         36,
         36,
         true,
         {35}},
        {"pages between keep a line at either end",
         std::vector<int>(80, 1),
         36,
         36,
         true,
         {35, 69}},
        {"a pair that would reach the carry line starts the next page",
         pairAtTheFoot,
         36,
         36,
         true,
         {34}},
        {"a pair that ends on the line before it stays", pairOnTheLastLines, 36, 36, true, {34}},
        {"without carry rows a page is full", ones, 36, 36, false, {36}},
        {"pages of other sizes", ones, 20, 10, true, {19, 27, 35}},
        {"nothing to print", {}, 36, 36, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PeriodPageStarts(c.blocks, c.firstPage, c.otherPages, c.carryRows), c.expected);
    }
}

// 現金 (debit side, 1,000 brought forward) over April and May 2026: `april`
// debits of 10 and `may` credits of 5, one a day in turn.
void WriteCash(const TempBooks& books, int april, int may) {
    books.accounts({{"現金", "0", ""}, {"売上", "2", ""}});
    books.carryForwards("2026:04", {{"現金", "1000", "0"}});
    const auto postings = [](const std::string& month, int count, bool debit) {
        std::vector<SlipLine> lines;
        for (int i = 0; i < count; ++i) {
            const int day = i % 28 + 1;
            const std::string date =
                "2026/" + month + "/" + (day < 10 ? "0" : "") + std::to_string(day);
            lines.push_back(debit ? Line(date, "10", "現金", "入金", "売上", "10")
                                  : Line(date, "5", "売上", "返金", "現金", "5"));
        }
        return lines;
    };
    books.slips("2026:04", postings("04", april, true));
    books.carryForwards("2026:05", {{"現金", std::to_string(1000 + 10 * april), "0"}});
    books.slips("2026:05", postings("05", may, false));
}

// The cells of the table line drawn at `y` on `page`, left to right, the
// empty ones left out. Figures are drawn a digit at a time on a pitch of 5:
// texts closer than two pitches make one cell.
std::vector<std::string> RowAt(const RecordingPageContext& page, int onPage, double y) {
    std::vector<const Text*> texts;
    for (const Text& text : page.texts()) {
        if (text.page == onPage && text.y == y && !text.text.empty()) texts.push_back(&text);
    }
    std::sort(texts.begin(), texts.end(), [](const Text* a, const Text* b) { return a->x < b->x; });
    std::vector<std::string> cells;
    double lastX = 0;
    for (const Text* text : texts) {
        if (cells.empty() || text->x - lastX >= 10) cells.emplace_back();
        cells.back() += text->text;
        lastX = text->x;
    }
    return cells;
}

std::vector<const Text*> All(const RecordingPageContext& page, const std::string& text) {
    std::vector<const Text*> found;
    for (const Text& drawn : page.texts()) {
        if (drawn.text == text) found.push_back(&drawn);
    }
    return found;
}

struct Printed {
    RecordingPageContext page;
    double firstLineY = 0;
    double lastLineY = 0;
};

void PrintCash(const TempBooks& books, const Period& period, Printed& printed) {
    Books read(books.basicPath());
    ChosenLedgers cash(read, {period, AccountChoice::One, "現金", 0}, LedgerForm::Period);
    PrintLedgers(printed.page, cash);
    const std::vector<const Text*> opening = All(printed.page, "前　期　繰　越");
    ASSERT_EQ(opening.size(), 1u);
    printed.firstLineY = opening[0]->y;
    // 36 table lines of 15 units on every page of the recording layout.
    printed.lastLineY = printed.firstLineY + 35 * 15;
}

TEST(PeriodCarryRows, EveryPageBreakCarriesTheTotalsSoFarAndTheBalance) {
    const Period twoMonths{{2026, 4}, {2026, 5}};
    const struct {
        const char* name;
        int april, may;
        int pages;
        // The carry row's texts at the first break: caption, debit, credit,
        // balance, the empty ones left out.
        std::vector<std::string> carried;
        int aprilTotalsPage;
    } cases[] = {
        {"after April's 累計, which ends on the line before the foot",
         32,
         3,
         2,
         {"1,320", "1,320"},
         1},
        {"within April: its 月計 and 累計 would part, so both go over",
         33,
         3,
         2,
         {"1,330", "1,330"},
         2},
        {"within April, on a full page", 40, 3, 2, {"1,340", "1,340"}, 2},
        {"within May: April's 累計 and May's credits so far",
         10,
         40,
         2,
         {"1,100", "110", "990"},
         1},
        {"four pages", 100, 3, 4, {"1,340", "1,340"}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        WriteCash(books, c.april, c.may);
        Printed printed;
        PrintCash(books, twoMonths, printed);
        const RecordingPageContext& page = printed.page;
        ASSERT_EQ(page.PagesDrawn(), c.pages);

        const std::vector<const Text*> toNext = All(page, "次頁へ繰越");
        const std::vector<const Text*> fromPrevious = All(page, "前頁より繰越");
        ASSERT_EQ(toNext.size(), static_cast<std::size_t>(c.pages - 1));
        ASSERT_EQ(fromPrevious.size(), static_cast<std::size_t>(c.pages - 1));
        for (std::size_t i = 0; i < toNext.size(); ++i) {
            SCOPED_TRACE("break " + std::to_string(i + 1));
            EXPECT_EQ(toNext[i]->page, static_cast<int>(i) + 1);
            EXPECT_EQ(toNext[i]->y, printed.lastLineY);
            EXPECT_EQ(fromPrevious[i]->page, static_cast<int>(i) + 2);
            EXPECT_EQ(fromPrevious[i]->y, printed.firstLineY);
            // The next page starts with the figures the page before ended with.
            const std::vector<std::string> ended = RowAt(page, toNext[i]->page, toNext[i]->y);
            std::vector<std::string> started =
                RowAt(page, fromPrevious[i]->page, fromPrevious[i]->y);
            started[0] = "次頁へ繰越";
            EXPECT_EQ(started, ended);
        }
        std::vector<std::string> expected{"次頁へ繰越"};
        expected.insert(expected.end(), c.carried.begin(), c.carried.end());
        EXPECT_EQ(RowAt(page, 1, printed.lastLineY), expected);

        const std::vector<const Text*> monthTotals = All(page, "　　　　　　　　月　　計");
        const std::vector<const Text*> cumulative = All(page, "　　　　　　　　累　　計");
        ASSERT_EQ(monthTotals.size(), 2u);
        ASSERT_EQ(cumulative.size(), 2u);
        EXPECT_EQ(monthTotals[0]->page, c.aprilTotalsPage);
        EXPECT_EQ(cumulative[0]->page, c.aprilTotalsPage);
        // Page numbers count the pages the carry rows took.
        EXPECT_EQ(All(page, "1/" + std::to_string(c.pages)).size(), 1u);
    }
}

// A period of one month prints as the month always printed in its period
// form: full pages, no carry rows, its 月計 and 累計 where the lines fall.
TEST(PeriodCarryRows, AOneMonthPeriodHasNone) {
    TempBooks books;
    WriteCash(books, 34, 0);
    Printed printed;
    PrintCash(books, {{2026, 4}, {2026, 4}}, printed);
    const RecordingPageContext& page = printed.page;
    EXPECT_EQ(page.PagesDrawn(), 2);
    EXPECT_TRUE(All(page, "次頁へ繰越").empty());
    EXPECT_TRUE(All(page, "前頁より繰越").empty());
    const std::vector<const Text*> monthTotal = All(page, "　　　　　　　　月　　計");
    const std::vector<const Text*> cumulative = All(page, "　　　　　　　　累　　計");
    ASSERT_EQ(monthTotal.size(), 1u);
    ASSERT_EQ(cumulative.size(), 1u);
    EXPECT_EQ(monthTotal[0]->page, 1);
    EXPECT_EQ(monthTotal[0]->y, printed.lastLineY);
    EXPECT_EQ(cumulative[0]->page, 2);
    EXPECT_EQ(cumulative[0]->y, printed.firstLineY);
}

}  // namespace
