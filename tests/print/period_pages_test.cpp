#include "period_pages.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "books.h"
#include "books_fixture.h"
#include "csv_export.h"
#include "offscreen_app.h"
#include "page_setup_text.h"
#include "pdf_export.h"
#include "print_job.h"
#include "recording_page_context.h"
#include "shell_command.h"

namespace {

using Text = RecordingPageContext::Text;
using Rule = RecordingPageContext::Line;

// The recording context's ledger layout (see ledger_pages_test.cpp): table
// from x 90 to 666, every x shifted by 30, lines 15 apart from y 40 on page 1.
constexpr double kShift = 30;
constexpr double kTableLeft = 90;
constexpr double kTableRight = 666;
constexpr double kLineHeight = 15;
const std::string kMonthTotal = "　　　　　　　　月　　計";
const std::string kCumulative = "　　　　　　　　累　　計";

// 現金 over April to June 2026: 31 postings in April, none in May, three in
// June, so that the ledger's 41 lines take two pages of 36, May's 月計 and
// 累計 going over to page 2 rather than part at page 1's 次頁へ繰越. 売上 has
// one posting in April.
void WriteQuarter(const TempBooks& books) {
    books.accounts({{"現金", "0", ""}, {"売上", "2", ""}});
    books.carryForwards("2026:04", {{"現金", "1000", "0"}, {"売上", "0", "0"}});
    std::vector<SlipLine> april;
    for (int i = 0; i < 31; ++i) {
        const int day = i % 30 + 1;
        const std::string date =
            "2026/04/" + std::string(day < 10 ? "0" : "") + std::to_string(day);
        april.push_back(Line(date, "10", "現金", "入金 " + std::to_string(i),
                             i == 0 ? "売上" : "雑収入", "10"));
    }
    books.slips("2026:04", april);
    books.carryForwards("2026:05", {{"現金", "1310", "0"}, {"売上", "0", "10"}});
    books.carryForwards("2026:06", {{"現金", "1310", "0"}, {"売上", "0", "10"}});
    books.slips("2026:06", {Line("2026/06/01", "5", "仕入", "支払 1", "現金", "5"),
                            Line("2026/06/02", "5", "仕入", "支払 2", "現金", "5"),
                            Line("2026/06/03", "5", "仕入", "支払 3", "現金", "5")});
}

const Period kQuarter{{2026, 4}, {2026, 6}};

// The ledgers of `books` over `period` that `accounts` chooses, in their
// period form.
ChosenLedgers Chosen(Books& books, const Period& period, AccountChoice accounts,
                     const std::string& account = "") {
    return ChosenLedgers(books, {period, accounts, account, 0}, LedgerForm::Period);
}

std::vector<const Text*> All(const RecordingPageContext& page, const std::string& text) {
    std::vector<const Text*> found;
    for (const Text& drawn : page.texts()) {
        if (drawn.text == text) found.push_back(&drawn);
    }
    return found;
}

bool HasRuleAt(const RecordingPageContext& page, int pageNumber, double y) {
    return std::any_of(page.lines().begin(), page.lines().end(), [&](const Rule& line) {
        return line.page == pageNumber && line.y1 == y && line.y2 == y &&
               line.x1 == kTableLeft + kShift && line.x2 == kTableRight + kShift;
    });
}

TEST(PeriodPages, HeadingPageNumbersTotalsAndANewPagePerAccount) {
    TempBooks books;
    WriteQuarter(books);
    Books read(books.basicPath());
    ChosenLedgers both = Chosen(read, kQuarter, AccountChoice::All);
    RecordingPageContext page;
    const PrintResult result = PrintLedgers(page, both);
    EXPECT_EQ(result.tally.ledgers, 2);
    EXPECT_EQ(page.PagesDrawn(), 3);

    // Every page is dated with the period and numbered within its account.
    const std::vector<const Text*> dates = All(page, "2026年04月〜2026年06月");
    ASSERT_EQ(dates.size(), 3u);
    const struct {
        const char* number;
        int page;
    } numbers[] = {{"1/2", 1}, {"2/2", 2}, {"1/1", 3}};
    for (const auto& number : numbers) {
        SCOPED_TRACE(number.number);
        const std::vector<const Text*> drawn = All(page, number.number);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0]->page, number.page);
        // Half a size per ASCII character in the recording context's font.
        const double width = 3 * drawn[0]->size / 2;
        EXPECT_EQ(drawn[0]->x + width, kTableRight + kShift);
        EXPECT_GT(drawn[0]->y, 600);
    }

    // Each account's first row opens a page of its own.
    const std::vector<const Text*> sales = All(page, "売上");
    ASSERT_FALSE(sales.empty());
    EXPECT_EQ(All(page, "前　期　繰　越").size(), 2u);
    EXPECT_EQ(All(page, "前　期　繰　越")[1]->page, 3);

    // 月計 and 累計 after each month, each with a rule above it.
    const std::vector<const Text*> monthTotals = All(page, kMonthTotal);
    const std::vector<const Text*> cumulative = All(page, kCumulative);
    ASSERT_EQ(monthTotals.size(), 6u);
    ASSERT_EQ(cumulative.size(), 6u);
    for (const std::vector<const Text*>* rows : {&monthTotals, &cumulative}) {
        for (const Text* row : *rows) {
            SCOPED_TRACE(row->text + " on page " + std::to_string(row->page));
            EXPECT_TRUE(HasRuleAt(page, row->page, row->y + 2 - kLineHeight));
        }
    }
    // April's totals on page 1; May's, which would part there, with June's
    // on page 2.
    EXPECT_EQ(monthTotals[0]->page, 1);
    EXPECT_EQ(monthTotals[1]->page, 2);
    EXPECT_EQ(monthTotals[2]->page, 2);
    EXPECT_EQ(cumulative[1]->y, monthTotals[1]->y + kLineHeight);

    ASSERT_EQ(result.printed.size(), 2u);
    EXPECT_EQ(result.printed[0].account, "現金");
    EXPECT_EQ(result.printed[0].firstPage, 1);
    EXPECT_EQ(result.printed[0].monthPages, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(result.printed[1].firstPage, 3);
    EXPECT_EQ(result.printed[1].monthPages, (std::vector<int>{3, 3, 3}));
}

TEST(PeriodPages, PostedLeavesOutAccountsWithoutAPostingInAnyMonth) {
    TempBooks books;
    WriteQuarter(books);
    books.accounts({{"現金", "0", ""}, {"雑費", "3", ""}, {"売上", "2", ""}});
    Books read(books.basicPath());
    ChosenLedgers posted = Chosen(read, kQuarter, AccountChoice::Posted);
    RecordingPageContext page;
    const PrintResult result = PrintLedgers(page, posted);
    ASSERT_EQ(result.printed.size(), 2u);
    EXPECT_EQ(result.printed[1].account, "売上");
}

struct Bookmark {
    std::string title;
    int page;
    std::vector<Bookmark> kids;
    bool operator==(const Bookmark&) const = default;
};

std::vector<Bookmark> Bookmarks(const QJsonArray& items) {
    std::vector<Bookmark> bookmarks;
    for (const QJsonValue& item : items) {
        const QJsonObject object = item.toObject();
        bookmarks.push_back({object["title"].toString().toStdString(),
                             object["destpageposfrom1"].toInt(),
                             Bookmarks(object["kids"].toArray())});
    }
    return bookmarks;
}

// The outline read back from the file: titles, order and target pages.
TEST(PeriodPdf, CarriesAnOutlineOfAccountsAndMonthsAndSearchableText) {
    EnsureOffscreenApp();
    TempBooks books;
    WriteQuarter(books);
    const QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("year.pdf")).toStdString();
    Books read(books.basicPath());
    ChosenLedgers both = Chosen(read, kQuarter, AccountChoice::All);
    const PdfExport pdf = PrintToPdf(path, "", both, books.basicPath());
    ASSERT_EQ(pdf.error, "");
    ASSERT_TRUE(pdf.written);
    EXPECT_EQ(pdf.tally.pages, 3);

    const QJsonDocument json = QJsonDocument::fromJson(
        QByteArray::fromStdString(Output("qpdf --json --json-key=outlines '" + path + "'")));
    const std::vector<Bookmark> expected = {
        {"現金", 1, {{"2026年04月", 1, {}}, {"2026年05月", 2, {}}, {"2026年06月", 2, {}}}},
        {"売上", 3, {{"2026年04月", 3, {}}, {"2026年05月", 3, {}}, {"2026年06月", 3, {}}}},
    };
    EXPECT_EQ(Bookmarks(json.object()["outlines"].toArray()), expected);

    const std::string text = Output("pdftotext -enc UTF-8 '" + path + "' -");
    EXPECT_NE(text.find("2026年04月〜2026年06月"), std::string::npos);
    EXPECT_NE(text.find("入金 30"), std::string::npos);
    EXPECT_NE(text.find("2/2"), std::string::npos);
    // Only the file itself is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path().toStdString()),
                            std::filesystem::directory_iterator()),
              1);
}

// A word of a page as pdftotext -bbox gives it: its box in points from the
// page's top left corner.
struct Word {
    std::string text;
    double left = 0, top = 0;
};

struct WordsOfPage {
    double height = 0;
    std::vector<Word> words;  // in drawing order
};

double Attribute(const std::string& tag, const std::string& name) {
    const std::size_t at = tag.find(name + "=\"");
    return at == std::string::npos ? -1 : std::stod(tag.substr(at + name.size() + 2));
}

WordsOfPage Words(const std::string& path, int page) {
    const std::string html = Output("pdftotext -enc UTF-8 -bbox -f " + std::to_string(page) +
                                    " -l " + std::to_string(page) + " '" + path + "' -");
    WordsOfPage found;
    const std::size_t pageTag = html.find("<page ");
    if (pageTag != std::string::npos) {
        found.height = Attribute(html.substr(pageTag, html.find('>', pageTag) - pageTag), "height");
    }
    for (std::size_t at = html.find("<word "); at != std::string::npos;
         at = html.find("<word ", at + 1)) {
        const std::size_t open = html.find('>', at);
        const std::size_t close = html.find("</word>", open);
        const std::string tag = html.substr(at, open - at);
        found.words.push_back({html.substr(open + 1, close - open - 1), Attribute(tag, "xMin"),
                               Attribute(tag, "yMin")});
    }
    return found;
}

// 現金 over April to June 2026 on one page: three postings in April, two in
// May, whose first row stands in the middle of the page, none in June.
void WriteShortQuarter(const TempBooks& books) {
    books.accounts({{"現金", "0", ""}});
    books.carryForwards("2026:04", {{"現金", "1000", "0"}});
    books.slips("2026:04", {Line("2026/04/02", "10", "現金", "入金 1", "売上", "10"),
                            Line("2026/04/03", "10", "現金", "入金 2", "売上", "10"),
                            Line("2026/04/04", "10", "現金", "入金 3", "売上", "10")});
    books.slips("2026:05", {Line("2026/05/10", "5", "仕入", "支払 1", "現金", "5"),
                            Line("2026/05/11", "5", "仕入", "支払 2", "現金", "5")});
}

const Word* NthWord(const WordsOfPage& page, const std::string& text, int occurrence) {
    int seen = 0;
    for (const Word& word : page.words) {
        if (word.text == text && ++seen == occurrence) return &word;
    }
    return nullptr;
}

// Each month's entry opens its page at the top left corner of the month's
// first row (the first month's carry-forward row, a later month's first
// posting, or its 月計 row when it has none), at the reader's zoom:
// the row's words lie just below the point the entry names, less than half a
// row away, and its date just right of it. The paper, its orientation and
// its margins, and the fit to them, all move the point.
TEST(PeriodPdf, MonthEntriesOpenAtTheMonthsFirstRow) {
    EnsureOffscreenApp();
    TempBooks books;
    WriteShortQuarter(books);
    struct Setup {
        const char* name;
        std::string pageSetup;
    } const setups[] = {
        {"A4 portrait with 10 mm margins", ""},
        {"B5 landscape with margins of 25, 30, 15 and 10 mm",
         PageSetupText(QPageLayout(QPageSize(QPageSize::JisB5), QPageLayout::Landscape,
                                   QMarginsF(25, 30, 15, 10), QPageLayout::Millimeter))},
    };
    struct Case {
        const char* name;
        int month;
        std::string word;  // a word of the row
        int occurrence;    // which of the page's words of that text, from 1
        bool firstColumn;  // whether the word stands in the table's first column
    } const cases[] = {
        {"April: the carry-forward row, not its first posting", 0, "前", 1, false},
        {"May's first posting, in the middle of the page", 1, "05/10", 1, true},
        {"June without postings: its 月計 row, the page's third", 2, "月", 3, false},
    };
    for (const Setup& setup : setups) {
        SCOPED_TRACE(setup.name);
        const QTemporaryDir folder;
        const std::string path = folder.filePath(QStringLiteral("quarter.pdf")).toStdString();
        Books read(books.basicPath());
        ChosenLedgers cash = Chosen(read, kQuarter, AccountChoice::One, "現金");
        const PdfExport pdf = PrintToPdf(path, setup.pageSetup, cash, books.basicPath());
        ASSERT_EQ(pdf.error, "");
        ASSERT_EQ(pdf.tally.pages, 1);
        const QJsonArray months =
            QJsonDocument::fromJson(
                QByteArray::fromStdString(Output("qpdf --json --json-key=outlines '" + path + "'")))
                .object()["outlines"]
                .toArray()[0]
                .toObject()["kids"]
                .toArray();
        ASSERT_EQ(months.size(), 3);
        const WordsOfPage page = Words(path, 1);
        ASSERT_GT(page.height, 0);
        const Word* april2 = NthWord(page, "04/02", 1);
        const Word* april3 = NthWord(page, "04/03", 1);
        ASSERT_TRUE(april2 != nullptr && april3 != nullptr);
        const double halfRow = (april3->top - april2->top) / 2;
        ASSERT_GT(halfRow, 0);
        const double tableLeft = months[0].toObject()["dest"].toArray()[2].toDouble();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const QJsonArray dest = months[c.month].toObject()["dest"].toArray();
            ASSERT_EQ(dest.size(), 5);
            EXPECT_EQ(dest[1].toString(), "/XYZ");
            EXPECT_TRUE(dest[4].isNull());
            const double left = dest[2].toDouble();
            const double top = page.height - dest[3].toDouble();
            const Word* word = NthWord(page, c.word, c.occurrence);
            ASSERT_NE(word, nullptr);
            EXPECT_GE(word->top, top);
            EXPECT_LT(word->top - top, halfRow);
            EXPECT_EQ(left, tableLeft);
            EXPECT_GE(word->left, left);
            if (c.firstColumn) {
                EXPECT_LT(word->left - left, halfRow);
            }
        }
    }
}

TEST(PeriodCsv, MonthsWithTheirTotalsAndTheRunningBalance) {
    TempBooks books;
    books.accounts({{"現金", "0", ""}, {"売上", "2", ""}});
    books.carryForwards("2026:06", {{"売上", "0", "1000"}});
    books.slips("2026:06", {Line("2026/06/05", "3,000", "売上", "値引", "現金", "3,000")});
    books.slips("2026:07", {Line("2026/07/09", "5,000", "現金", "売上", "売上", "5,000")});
    const QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("period.csv")).toStdString();
    Books read(books.basicPath());
    ChosenLedgers sales = Chosen(read, {{2026, 6}, {2026, 7}}, AccountChoice::One, "売上");
    const CsvExport csv = WriteLedgersCsv(path, CsvEncoding::Utf8, sales, books.basicPath());
    ASSERT_EQ(csv.error, "");
    ASSERT_TRUE(csv.written);
    std::ifstream file(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(text,
              "\xEF\xBB\xBF勘定科目,日付,科目,部門,摘要,補助,借方,貸方,残高\r\n"
              "売上,,,,前　月　繰　越,,,1000,1000\r\n"
              "売上,2026/06/05,現金,,値引,,3000,0,2000\r\n"
              "売上,,,,月計,,3000,,\r\n"
              "売上,,,,累計,,3000,1000,\r\n"
              "売上,2026/07/09,現金,,売上,,0,5000,3000\r\n"
              "売上,,,,月計,,,5000,\r\n"
              "売上,,,,累計,,3000,6000,\r\n");
}

}  // namespace
