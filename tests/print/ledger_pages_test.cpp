/*
 * Checks the printed ledger page by printing into a recording page context and reading back each
 * text and rule it drew, with its page, position, font and size. A test builds a one-month ledger
 * through ShownLedger, adds postings as needed, prints it with Print (which calls SlipPrint) and
 * finds drawn strings with Find or CountOf. The tests cover where rows fall and where pages break,
 * how figures are aligned, the heading, company name and footer, the date in the heading, how
 * account names are spaced, and the page extent needed to hold it all.
 */
#include "ledger_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "print_books.h"
#include "print_job.h"
#include "recording_page_context.h"

namespace {

using Text = RecordingPageContext::Text;
using Line = RecordingPageContext::Line;

// With the recording context (page 756 wide, cell unit 6, line height 15) the
// table is 576 wide, its left edge at 90 and its right at 666; every x is
// shifted by 30 and the table top is 40.
constexpr double kShift = 30;
constexpr double kTableLeft = 90;
constexpr double kTableRight = 666;
constexpr double kTop = 40;
constexpr double kLineHeight = 15;
// kMincho is the font expected for the table's figures, the dated heading and the title. kReisho
// is the font expected for the company name and the English footer.
const std::string kTitle = "現金";
const std::string kMincho = "ヒラギノ明朝 Pro W3";
const std::string kReisho = "ＤＦ隷書体";

// Text on table line n sits 2 above the rule at kTop + n * 15. For example, Baseline(2) = 40 + 30
// - 2 = 68, and the rule under the carry-forward row is at 70.
double Baseline(int line) { return kTop + line * kLineHeight - 2; }

// A ledger of May 2014 as a click shows it: a carry-forward of 100,000 and
// its totals.
struct ShownLedger {
    ::Ledger ledger;

    ShownLedger() {
        ledger.account = kTitle;
        ledger.accountClass = 1;
        ledger.period = {{2014, 5}, {2014, 5}};
        LedgerMonth& month = ledger.months.emplace_back();
        month.month = {2014, 5};
        // The figures of this row appear as 100,000 in both the debit and the balance column, as
        // the figure test reads them back.
        month.carryForward = {"前　月　繰　越", true, 100000, 0, 100000};
        month.monthTotals = {5000, 2000};
        month.cumulativeTotals = {105000, 2000};
    }
    // Postings after the carry-forward row: day, counter-account,
    // description, debit.
    void post(int count) {
        // Rows are numbered from 2 because the carry-forward is row 1. Posting k is described as
        // "posting k" and lands on table line k + 1, so post(39) adds posting 2 through posting
        // 40.
        for (int row = 2; row < count + 2; ++row) {
            LedgerPosting posting;
            // Days cycle from 10 to 29: row 2 gives 05/12 and row 20 gives 05/10.
            posting.date = "05/" + std::to_string(10 + row % 20);
            posting.counterAccount = "売上";
            posting.description = "posting " + std::to_string(row);
            posting.debitText = "1,000";
            posting.creditText = "0";
            posting.debit = 1000;
            posting.credit = 0;
            posting.balance = 100000;
            ledger.months[0].postings.push_back(posting);
        }
    }
};

struct Printed {
    RecordingPageContext page;
    bool printed = false;
};

void Print(const ShownLedger& shown, Printed& out,
           const std::optional<CompanyNames>& company = std::nullopt) {
    PrintEngine engine;
    engine.companyNames = company;
    out.printed = SlipPrint(engine, out.page, shown.ledger, 0, 0, kTitle);
}

// Returns the occurrence-th drawn text, counting from 1, that equals text exactly, or nullptr. The
// counter drops only on a match, so Find(page, kTitle, 2) skips page 1's title and returns page
// 2's.
const Text* Find(const RecordingPageContext& page, const std::string& text, int occurrence = 1) {
    for (const Text& drawn : page.texts()) {
        if (drawn.text == text && --occurrence == 0) return &drawn;
    }
    return nullptr;
}

int CountOf(const RecordingPageContext& page, const std::string& text) {
    return static_cast<int>(std::count_if(page.texts().begin(), page.texts().end(),
                                          [&](const Text& t) { return t.text == text; }));
}

// Captions must match byte for byte, including the ASCII space that leads the month-total caption
// and every full-width space.
const std::string kMonthTotal = " 　　　　　　当　月　合　計";
const std::string kCumulative = "　　　　　　　　累　　計";

// True when a horizontal rule on pageNumber lies at y and spans the whole table, from 120 to 696
// once shifted.
bool HasRuleAt(const RecordingPageContext& page, int pageNumber, double y) {
    return std::any_of(page.lines().begin(), page.lines().end(), [&](const Line& line) {
        return line.page == pageNumber && line.y1 == y && line.y2 == y &&
               line.x1 == kTableLeft + kShift && line.x2 == kTableRight + kShift;
    });
}

TEST(SlipPrint, ACarryForwardAloneMakesOnePageWithTotalsAndFrame) {
    ShownLedger ledger;
    Printed out;
    Print(ledger, out);
    const RecordingPageContext& page = out.page;
    ASSERT_TRUE(out.printed);
    EXPECT_EQ(page.PagesDrawn(), 1);
    ASSERT_NE(Find(page, kTitle), nullptr);

    const Text* carried = Find(page, "前　月　繰　越");
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->y, Baseline(2));
    // 90 + 17 cells of 6 + 4 + 30 = 226.
    EXPECT_EQ(carried->x, kTableLeft + 17 * 6 + 4 + kShift);
    EXPECT_TRUE(HasRuleAt(page, 1, kTop + 2 * kLineHeight));
    ASSERT_NE(Find(page, kMonthTotal), nullptr);
    EXPECT_EQ(Find(page, kMonthTotal)->y, Baseline(3));
    EXPECT_TRUE(HasRuleAt(page, 1, kTop + 3 * kLineHeight));
    ASSERT_NE(Find(page, kCumulative), nullptr);
    EXPECT_EQ(Find(page, kCumulative)->y, Baseline(4));

    // The body of the frame reaches down to line 4.
    const double bottom = kTop + 4 * kLineHeight;
    // The frame's bottom rule at 100 runs from 120 to 756 - 90 - 1 + 30 = 695. The max_element
    // check that follows requires that no line reaches lower.
    EXPECT_TRUE(std::any_of(page.lines().begin(), page.lines().end(), [&](const Line& line) {
        return line.y1 == bottom && line.y2 == bottom && line.x1 == kTableLeft + kShift &&
               line.x2 == 756 - kTableLeft - 1 + kShift;
    }));
    EXPECT_EQ(std::max_element(page.lines().begin(), page.lines().end(),
                               [](const Line& a, const Line& b) { return a.y2 < b.y2; })
                  ->y2,
              bottom);
}

// Figures are right-aligned on the digit pitch 5: the debit column's anchor
// is its left edge (57u) plus 110, its last digit one pitch before.
TEST(SlipPrint, FiguresEndOnTheColumnsLastDigitPosition) {
    ShownLedger ledger;
    Printed out;
    Print(ledger, out);
    // Only Mincho texts on the carry-forward line are kept. Their x values are split into the
    // debit window, 462 up to 540, and the balance window, from 618. back() is the last text that
    // fell in each window.
    std::vector<double> debitDigits, balanceDigits;
    for (const Text& text : out.page.texts()) {
        if (text.y != Baseline(2) || text.font != kMincho) continue;
        if (text.x >= kTableLeft + 57 * 6 + kShift && text.x < kTableLeft + 70 * 6 + kShift) {
            debitDigits.push_back(text.x);
        }
        if (text.x >= kTableLeft + 83 * 6 + kShift) balanceDigits.push_back(text.x);
    }
    ASSERT_EQ(debitDigits.size(), 7u);  // 100,000
    // 90 + 342 + 110 - 10 = 532 for the debit column. The balance column gives 90 + 498 + 100 =
    // 688.
    EXPECT_EQ(debitDigits.back(), kTableLeft + 57 * 6 + 110 - 10);
    ASSERT_EQ(balanceDigits.size(), 7u);
    EXPECT_EQ(balanceDigits.back(), kTableLeft + 83 * 6 + 110 - 10);
}

TEST(SlipPrint, FortyRowsFillAPageAndGoOnWithAHeadingOnTheNext) {
    ShownLedger ledger;
    ledger.post(39);
    Printed out;
    Print(ledger, out);
    const RecordingPageContext& page = out.page;
    EXPECT_EQ(page.PagesDrawn(), 2);
    // The carry-forward row stands on line 2, so row k on line k + 1.
    const Text* lastOnFirst = Find(page, "posting 36");
    ASSERT_NE(lastOnFirst, nullptr);
    EXPECT_EQ(lastOnFirst->page, 1);
    EXPECT_EQ(lastOnFirst->y, Baseline(37));
    const Text* firstOnSecond = Find(page, "posting 37");
    ASSERT_NE(firstOnSecond, nullptr);
    EXPECT_EQ(firstOnSecond->page, 2);
    EXPECT_EQ(firstOnSecond->y, Baseline(2));
    ASSERT_NE(Find(page, kTitle, 2), nullptr);
    EXPECT_EQ(Find(page, kTitle, 2)->page, 2);
    EXPECT_EQ(Find(page, kMonthTotal)->page, 2);
    EXPECT_EQ(Find(page, kMonthTotal)->y, Baseline(6));
    EXPECT_EQ(Find(page, kCumulative)->y, Baseline(7));
}

// Every page can be filed: a page holding only total rows has its heading and
// footer too.
TEST(SlipPrint, TotalRowsThatOpenAPageGetItsHeading) {
    struct Case {
        const char* name;
        int rows;  // carry-forward row included
        int monthTotalPage, monthTotalLine, cumulativePage, cumulativeLine;
    };
    const Case cases[] = {
        {"35 rows: the cumulative total opens page 2", 35, 1, 37, 2, 2},
        {"36 rows: both totals go on page 2", 36, 2, 2, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShownLedger ledger;
        ledger.post(c.rows - 1);
        Printed out;
        Print(ledger, out);
        const RecordingPageContext& page = out.page;
        EXPECT_EQ(page.PagesDrawn(), 2);
        EXPECT_EQ(Find(page, kMonthTotal)->page, c.monthTotalPage);
        EXPECT_EQ(Find(page, kMonthTotal)->y, Baseline(c.monthTotalLine));
        EXPECT_EQ(Find(page, kCumulative)->page, c.cumulativePage);
        EXPECT_EQ(Find(page, kCumulative)->y, Baseline(c.cumulativeLine));
        // The title, the English company name and the dated heading are each drawn once per page,
        // and the second drawing is on page 2.
        for (const std::string& heading :
             {kTitle, std::string("Asagiri Workshop Co.,Ltd."), std::string("2014年05月末現在")}) {
            ASSERT_EQ(CountOf(page, heading), 2) << heading;
            EXPECT_EQ(Find(page, heading, 2)->page, 2) << heading;
        }
    }
}

TEST(SlipPrint, APostingWithABlankDescriptionIsPrinted) {
    ShownLedger ledger;
    LedgerPosting posting;
    posting.date = "05/12";
    posting.counterAccount = "諸口";
    posting.debitText = "0";
    posting.creditText = "2,000";
    posting.debit = 0;
    posting.credit = 2000;
    posting.balance = 98000;
    ledger.ledger.months[0].postings.push_back(posting);
    Printed out;
    Print(ledger, out);
    const Text* date = Find(out.page, "05/12");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->y, Baseline(3));
    // Only 諸 is looked up, so the counter-account is expected among the drawn texts as that single
    // character.
    ASSERT_NE(Find(out.page, "諸"), nullptr);
    EXPECT_EQ(Find(out.page, kMonthTotal)->y, Baseline(4));
}

// No ledger chosen, no drawing: before any account is on show there is no
// ledger to print, and a walk may choose none.
TEST(SlipPrint, NothingChosenPrintsNothing) {
    PrintBooks books({"現金", "売上"});
    ChosenLedgers posted = books.Choose(AccountChoice::Posted);
    Printed out;
    // Whether anything printed is judged by the number of ledgers tallied. Here Choose(Posted)
    // yields none, and the context must stay empty with zero pages.
    out.printed = PrintLedgers(out.page, posted).tally.ledgers > 0;
    EXPECT_FALSE(out.printed);
    EXPECT_TRUE(out.page.texts().empty());
    EXPECT_TRUE(out.page.lines().empty());
    EXPECT_EQ(out.page.PagesDrawn(), 0);
}

// Each heading and footer item is checked for exact position, font, size and boldness. The title's
// x is (756 - 36) / 2 = 360, plus the shift of 30.
TEST(HeardFootPrint, PlacesDateCompanyTitleAndFooter) {
    struct Case {
        std::string text;
        double x, y;
        std::string font;
        double size;
        bool bold;
    };
    // Date at the table's left; company at 83u + 75 and + 130 from the page
    // origin; footer (25 half-width characters at 14) centred with its
    // baseline 2 below 640; title (36 wide) centred on baseline 30.
    const Case cases[] = {
        {"2014年05月末現在", kTableLeft + kShift, 32, kMincho, 14, false},
        {"株式会社", 498 + 75 + kShift, 32, kReisho, 12, false},
        {"朝霧工房", 498 + 130 + kShift, 32, kReisho, 14, false},
        {"Asagiri Workshop Co.,Ltd.", 290 + kShift, 642, kReisho, 14, false},
        {kTitle, 360 + kShift, 30, kMincho, 18, true},
    };
    ShownLedger ledger;
    Printed out;
    Print(ledger, out);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Text* drawn = Find(out.page, c.text);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->x, c.x);
        EXPECT_EQ(drawn->y, c.y);
        EXPECT_EQ(drawn->font, c.font);
        EXPECT_EQ(drawn->size, c.size);
        EXPECT_EQ(drawn->bold, c.bold);
    }
}

// The names the books hold take the place of the usual ones: a leading legal
// form stands where 株式会社 stood, in its size, the rest where 朝霧工房 stood;
// a name without one starts where the form would.
TEST(HeardFootPrint, PrintsTheNamesTheBooksHold) {
    struct Drawn {
        std::string text;
        double x;
        double size;
    };
    struct Case {
        const char* name;
        CompanyNames company;
        std::vector<Drawn> heading;
    };
    // With a leading legal form, 合同会社 takes the 12-point slot at 603 and the rest takes the
    // 14-point slot at 658. A name ending in 株式会社 is drawn whole at 603 in 14 point.
    const Case cases[] = {
        {"with a legal form",
         {"合同会社　みなせ商事", "Minase Trading LLC"},
         {{"合同会社", 498 + 75 + kShift, 12}, {"みなせ商事", 498 + 130 + kShift, 14}}},
        {"without one",
         {"みなせ商事株式会社", "Minase Trading"},
         {{"みなせ商事株式会社", 498 + 75 + kShift, 14}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Printed out;
        Print(ShownLedger(), out, c.company);
        for (const Drawn& expected : c.heading) {
            const Text* drawn = Find(out.page, expected.text);
            ASSERT_NE(drawn, nullptr) << expected.text;
            EXPECT_EQ(drawn->x, expected.x);
            EXPECT_EQ(drawn->y, 32);
            EXPECT_EQ(drawn->font, kReisho);
            EXPECT_EQ(drawn->size, expected.size);
        }
        const Text* footer = Find(out.page, c.company.english);
        ASSERT_NE(footer, nullptr);
        EXPECT_EQ(footer->y, 642);
        // None of the default Japanese or English names may appear once the books hold their own.
        for (const char* usual : {"株式会社", "朝霧工房", "Asagiri Workshop Co.,Ltd."}) {
            EXPECT_EQ(Find(out.page, usual), nullptr) << usual;
        }
    }
}

TEST(HeardFootPrint, DatesTheHeadingWithTheLedgersMonth) {
    struct Case {
        YearMonth month;
        std::string heading;
    };
    // The year is padded to four digits and the month to two, so {999, 4} gives 0999年04月末現在.
    const Case cases[] = {
        {{2014, 5}, "2014年05月末現在"},
        {{2026, 12}, "2026年12月末現在"},
        {{2015, 4}, "2015年04月末現在"},
        {{999, 4}, "0999年04月末現在"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        ShownLedger ledger;
        ledger.ledger.period = {c.month, c.month};
        ledger.ledger.months[0].month = c.month;
        Printed out;
        Print(ledger, out);
        EXPECT_NE(Find(out.page, c.heading), nullptr);
    }
}

TEST(SetKamoku, SpacesOutNamesOfTwoToFourCharacters) {
    struct Case {
        std::string name, spaced;
    };
    // Spacing follows the character count, not the byte count. AB (2 bytes) and 諸口 (6 bytes) are
    // both spaced, while 現 (3 bytes) is not. Two or four characters take ASCII spaces, three take
    // U+3000, and zero, one or five characters come back unchanged.
    const Case cases[] = {
        {"", ""},
        {"現", "現"},
        {"諸口", "諸 口"},
        {"買掛金", "買\u3000掛\u3000金"},
        {"前払費用", "前 払 費 用"},
        {"仮払消費税", "仮払消費税"},
        {"AB", "A B"},
    };
    for (const Case& c : cases) EXPECT_EQ(SetKamoku(c.name), c.spaced) << c.name;
}

TEST(LedgerPageExtent, CoversTheCompanyNameAndTheFooter) {
    RecordingPageContext page;
    // With no names supplied, the default name sets the width: 498 + 160 + 4 * 14 = 714. The
    // longer name that follows has 15 characters but is measured as eleven, the count left after
    // its leading 株式会社.
    const PageExtent extent = LedgerPageExtent(page, std::nullopt);
    // 83u + 130 + 30 + four characters at 14; footer baseline 642 plus the
    // font's depth below it (21 - 12.32).
    EXPECT_DOUBLE_EQ(extent.width, 498 + 160 + 56);
    // 642 + 21 - 12.32 = 650.68.
    EXPECT_DOUBLE_EQ(extent.height, 642 + 21 - 14 * 0.88);
    // A longer name the books hold: 83u + 130 + 30 + eleven characters at 14.
    EXPECT_DOUBLE_EQ(
        LedgerPageExtent(page, CompanyNames{"株式会社みなせ総合商事販売企画", "M"}).width,
        498 + 160 + 11 * 14);
}

}  // namespace
