/*
 * Prints trial balances into a recording page context and checks what was drawn where: the page
 * count, headings, colours and the order of groups. It also checks the page extent, the printer
 * settings that PrintWork prepares, and the PDF written through the print dialog. Helpers find
 * drawn texts by exact content, or by page and leading text. LedgerCompanyX prints one ledger of
 * the same books so that the trial balance's company name can be compared with the ledger's. The
 * last test runs pdftotext on the PDF, so it needs that tool.
 */
#include "trial_balance_pages.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "books.h"
#include "grobal.h"
#include "offscreen_app.h"
#include "pdf_outline_lines.h"
#include "print_books.h"
#include "print_job.h"
#include "print_work.h"
#include "printmenu.h"
#include "recording_page_context.h"
#include "shell_command.h"
#include "trial_balance_fixture.h"

namespace {

using Text = RecordingPageContext::Text;

// A three-month period, given as first and last month, used for every trial balance built from the
// fixture books.
const Period kQuarter{{2014, 4}, {2014, 6}};

// Returns pointers into page.texts(), which stay valid only as long as page does.
std::vector<const Text*> All(const RecordingPageContext& page, const std::string& text) {
    std::vector<const Text*> found;
    for (const Text& drawn : page.texts()) {
        if (drawn.text == text) found.push_back(&drawn);
    }
    return found;
}

// The first text of page `number` that starts with `start`.
const Text* OnPage(const RecordingPageContext& page, int number, const std::string& start) {
    // Page numbers start at 1, as in the Text page field; returns null when no text of that page
    // matches.
    for (const Text& drawn : page.texts()) {
        if (drawn.page == number && drawn.text.starts_with(start)) return &drawn;
    }
    return nullptr;
}

// Where a ledger page of the same books puts the company name.
double LedgerCompanyX(Books& books) {
    // A single account, 現金, for one month in monthly form is enough to place the heading.
    ChosenLedgers cash(books, {{{2014, 6}, {2014, 6}}, AccountChoice::One, "現金", 0},
                       LedgerForm::Month);
    RecordingPageContext page;
    PrintLedgers(page, cash);
    const std::vector<const Text*> company = All(page, "朝霧工房");
    // -1 when the ledger drew no company name at all.
    return company.empty() ? -1 : company.front()->x;
}

// Keeps the drawn texts together with the places that TrialBalancePrint returns: the title, and a
// name and page number per group.
struct Printed {
    RecordingPageContext page;
    TrialBalancePlaces places;
};

void PrintPaper(Printed& printed, const TrialBalancePaper& paper) {
    PrintEngine engine;
    printed.places = TrialBalancePrint(engine, printed.page, paper);
}

}  // namespace

// A page per group in class order and a page of the totals, each headed as a
// ledger page is: the period, the company name where the ledger puts it,
// the title and N/M; 貸借差額 and its slip in red.
TEST(TrialBalancePages, APagePerGroupHeadedAsTheLedgerPages) {
    TempBooks books;
    WriteTrialBalanceBooks(books);
    Books read(books.basicPath());
    Printed printed;
    PrintPaper(printed, {BuildTrialBalance(read, kQuarter)});
    const RecordingPageContext& page = printed.page;
    const std::vector<std::string> groups = {"1 資産",     "2 負債",       "3 純資産",
                                             "4 費用",     "5 売上高",     "6 営業外費用",
                                             "7 営業外収益", "その他",       "合計"};
    // Eight groups and the totals page make nine pages, each numbered N/9.
    ASSERT_EQ(page.PagesDrawn(), 9);
    ASSERT_EQ(printed.places.pages.size(), groups.size());
    EXPECT_EQ(printed.places.title, "残高試算表");
    const double companyX = LedgerCompanyX(read);
    for (int number = 1; number <= 9; ++number) {
        const std::string name = groups[static_cast<std::size_t>(number - 1)];
        SCOPED_TRACE(name);
        EXPECT_EQ(printed.places.pages[static_cast<std::size_t>(number - 1)].name, name);
        EXPECT_EQ(printed.places.pages[static_cast<std::size_t>(number - 1)].page, number);
        EXPECT_NE(OnPage(page, number, name), nullptr);
        ASSERT_NE(OnPage(page, number, "2014年04月〜2014年06月"), nullptr);
        EXPECT_EQ(OnPage(page, number, "2014年04月〜2014年06月")->size, 14);
        const Text* title = OnPage(page, number, "残高試算表");
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->bold);
        const Text* company = OnPage(page, number, "朝霧工房");
        ASSERT_NE(company, nullptr);
        EXPECT_EQ(company->x, companyX);
        const Text* numbered = OnPage(page, number, std::to_string(number) + "/9");
        ASSERT_NE(numbered, nullptr);
        // The page number sits low on the page, below y 600.
        EXPECT_GT(numbered->y, 600);
    }
    // The asset group: 現金 with its figures, the subtotal below.
    const Text* cash = OnPage(page, 1, "現金");
    ASSERT_NE(cash, nullptr);
    const Text* subtotal = OnPage(page, 1, "資産　計");
    ASSERT_NE(subtotal, nullptr);
    EXPECT_GT(subtotal->y, cash->y);
    const Text* difference = OnPage(page, 9, "貸借差額");
    ASSERT_NE(difference, nullptr);
    // 0xb00000 is the red that the test's heading comment names; 当期損益 on the same page is drawn
    // with colour 0.
    EXPECT_EQ(difference->color, 0xb00000u);
    const Text* slip = OnPage(page, 9, "　振伝2014:04");
    ASSERT_NE(slip, nullptr);
    EXPECT_EQ(slip->color, 0xb00000u);
    EXPECT_EQ(OnPage(page, 9, "当期損益")->color, 0u);
}

// A month alone is headed with that month; a group longer than a ledger
// page stays on its page, the footer below its last row, and the job's
// extent grows to hold it.
TEST(TrialBalancePages, OneMonthAndALongGroup) {
    TrialBalance trial;
    trial.period = {{2014, 6}, {2014, 6}};
    // Sixty accounts of class 1 all fall into one group, giving more rows than a ledger page
    // holds.
    for (int k = 0; k < 60; ++k) {
        trial.accounts.push_back({{"科目" + std::to_string(k), 1, {}}, 0, {0, 0}, 0, {}});
    }
    Printed printed;
    PrintPaper(printed, {trial});
    const RecordingPageContext& page = printed.page;
    // Two pages: that one group, and the totals.
    EXPECT_EQ(page.PagesDrawn(), 2);
    // With a one-month period the heading is the month alone, once on each page.
    EXPECT_EQ(All(page, "2014年06月").size(), 2u);
    const Text* last = OnPage(page, 1, "科目59");
    ASSERT_NE(last, nullptr);
    const Text* footer = OnPage(page, 1, "Asagiri Workshop");
    ASSERT_NE(footer, nullptr);
    // The footer and the page number are kept more than 15 below the last row rather than drawn
    // over it.
    EXPECT_GT(footer->y, last->y + 15);
    EXPECT_GT(OnPage(page, 1, "1/2")->y, last->y + 15);

    RecordingPageContext measure;
    // Measured with no saved page setup: the extent has the ledger page's width but is taller, to
    // fit the long group.
    const PageExtent extent = TrialBalancePageExtent(measure, {trial}, std::nullopt);
    const PageExtent ledger = LedgerPageExtent(measure, std::nullopt);
    EXPECT_EQ(extent.width, ledger.width);
    EXPECT_GT(extent.height, footer->y);
}

// The trend: a landscape page per group, a column per month of the fiscal
// year to the period's end, the figure shown in the title.
TEST(TrialBalancePages, TheTrendOnLandscapePages) {
    EnsureOffscreenApp();
    TempBooks books;
    WriteTrialBalanceBooks(books);
    Books read(books.basicPath());
    const TrialBalancePaper paper{BuildTrialBalance(read, kQuarter), TrialBalanceSheet::Trend,
                                  TrendFigure::Movement};
    Printed printed;
    PrintPaper(printed, paper);
    const RecordingPageContext& page = printed.page;
    // Eight pages, one per group with no 合計 page, so その他 ends on page 8 and the last page reads
    // 8/8.
    ASSERT_EQ(page.PagesDrawn(), 8);
    EXPECT_EQ(printed.places.title, "月次推移表");
    EXPECT_EQ(All(page, "月次推移表（月の増減）").size(), 8u);
    EXPECT_EQ(All(page, "2014年04月〜2014年06月").size(), 8u);
    // Each of the three months heads a column on every page.
    for (const char* month : {"2014年04月", "2014年05月", "2014年06月"}) {
        EXPECT_EQ(All(page, month).size(), 8u) << month;
    }
    EXPECT_NE(OnPage(page, 8, "8/8"), nullptr);
    EXPECT_EQ(OnPage(page, 8, "その他")->page, 8);

    QPrinter printer;
    printer.setPageOrientation(QPageLayout::Portrait);
    // Prepare turns the printer to landscape and names the job after the titled figure and the
    // period; a plain balance sheet keeps portrait.
    PrintWork(paper, std::nullopt).Prepare(printer);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.docName(), QStringLiteral("月次推移表（月の増減） 2014年04月〜2014年06月"));
    QPrinter balances;
    balances.setPageOrientation(QPageLayout::Portrait);
    PrintWork(TrialBalancePaper{paper.trial}, std::nullopt).Prepare(balances);
    EXPECT_EQ(balances.pageLayout().orientation(), QPageLayout::Portrait);
}

// 印刷内容選択 offers the trial balance before the ledgers; the year-end
// print puts it first in one PDF whose outline starts with 残高試算表.
TEST(TrialBalancePages, ThePrintDialogPutsTheTrialBalanceBeforeTheLedgers) {
    EnsureOffscreenApp();
    TempBooks books;
    WriteTrialBalanceBooks(books);
    Grobal::gPrintSettings.clear();
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("year.pdf"));
    QStringList told;
    const PrintEnvironment environment = PdfPrinterEnvironment(pdf, told);
    auto read = std::make_shared<Books>(books.basicPath());
    QPointer<PrintMenu> menu =
        PrintMenu::Open({read, kQuarter.last, 0, std::nullopt}, environment, nullptr);
    EXPECT_EQ(menu->TrialBalanceFirst->text(), QStringLiteral("残高試算表を前に付ける"));
    EXPECT_FALSE(menu->TrialBalanceFirst->isChecked());
    EXPECT_GT(menu->TrialBalanceFirst->geometry().top(), menu->LastMonth->geometry().bottom());
    EXPECT_LT(menu->TrialBalanceFirst->geometry().bottom(), menu->PushButton1->geometry().top());
    EXPECT_FALSE(menu->TrialBalanceFirst->geometry().intersects(menu->Problem->geometry()));
    // Starting in April makes the printed period the whole quarter.
    menu->FirstMonth->setDate(QDate(2014, 4, 1));
    menu->TrialBalanceFirst->setChecked(true);
    menu->PushButton1->click();
    // Runs the dialog's deferred deletion after it closes on printing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(told.isEmpty()) << told.join(QStringLiteral("\n")).toStdString();
    const std::string outline = OutlineLines(pdf.toStdString(), ",");
    // The outline's first line lists the trial balance's nine groups, and the ledgers follow from
    // the next line.
    EXPECT_TRUE(outline.starts_with("残高試算表 1 資産,2 負債,3 純資産,4 費用,5 売上高,6 "
                                    "営業外費用,7 営業外収益,その他,合計\n現金 2014年04月,"))
        << outline;
    const std::string firstPage =
        Output("pdftotext -enc UTF-8 -f 1 -l 1 " + Quoted(pdf.toStdString()) + " -");
    EXPECT_NE(firstPage.find("残高試算表"), std::string::npos);
    EXPECT_NE(firstPage.find("2014年04月〜2014年06月"), std::string::npos);
    const std::string tenthPage =
        Output("pdftotext -enc UTF-8 -f 10 -l 10 " + Quoted(pdf.toStdString()) + " -");
    EXPECT_EQ(tenthPage.find("残高試算表"), std::string::npos);
    EXPECT_NE(tenthPage.find("現金"), std::string::npos);
}
