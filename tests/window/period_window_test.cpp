/*
 * Checks the window that shows one account's ledger over a span of months. Each fixture writes a
 * quarter of books for 現金, opens them into a BooksInForce and builds a PeriodLedgerWindow on 現金
 * with June 2014 as the month on show. The window's environment is injected so that file choices,
 * print dialogs and messages come back to the test instead of opening dialogs. Several tests share
 * process-wide state: they point XDG_CONFIG_HOME at a folder of their own, and they set
 * Grobal::gPrintSettings and clear it again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDateEdit>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "books_fixture.h"
#include "font_check.h"
#include "grobal.h"
#include "month_field.h"
#include "page_setup_text.h"
#include "pdf_paper.h"
#include "period_ledger_model.h"
#include "period_ledger_window.h"
#include "shell_command.h"
#include "slip_window.h"
#include "window_app.h"
#include "write_failure.h"

namespace {

// 現金 from April to June 2014: a posting in April, two in May on one slip,
// none in June, whose carry-forward does not follow on from May's 累計.
void WriteQuarter(const TempBooks& books) {
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}, {"普通預金", "0", ""}});
    books.carryForwards("2014:04", {{"現金", "1000", "0"}});
    books.slips("2014:04", {Line("2014/04/10", "100", "現金", "四月の入金", "売上", "100")});
    books.carryForwards("2014:05", {{"現金", "1100", "0"}});
    books.slips("2014:05", {Line("2014/05/10", "10,000", "現金", "売上入金", "売上", "12,000"),
                            Line("2014/05/10", "4,000", "普通預金", "預入", "現金", "2,000")});
    // June's carry-forward is debit 999 and credit 0. May's 累計 is debit 1,000 + 100 + 10,000 =
    // 11,100 and credit 2,000, so June differs by -10,101 and -2,000, and it is marked ⚠.
    books.carryForwards("2014:06", {{"現金", "999", "0"}});
}

// The user's settings, where the CSV choice is kept, in `folder`.
void KeepSettingsIn(const QTemporaryDir& folder) {
    // The final argument 1 overwrites any earlier value. The setting is process-wide, so whichever
    // test set it last decides where the settings go.
    setenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("settings"))), 1);
}

// Writes the CSV as UTF-8 to `folder`, or its "none" folder, and notes the
// name offered.
ExportEnvironment::CsvChoice CsvInto(const QTemporaryDir& folder, QStringList& offered,
                                     const QString& under = {}) {
    KeepSettingsIn(folder);
    // The lambda holds `folder` and `offered` by reference, so both must outlive the returned
    // choice. `under` is copied; with "none/" the target becomes folder/none/<suggested>.
    return [&folder, &offered, under](QWidget*, const QString& suggested) {
        offered << suggested;
        // A target is always returned, so an export through this choice is never cancelled. UTF-8
        // lets the tests read the file back as plain bytes.
        return std::optional<CsvTarget>(
            CsvTarget{folder.filePath(under + suggested), CsvEncoding::Utf8});
    };
}

// The books in force over `books`, as the ledger window opens them.
std::unique_ptr<BooksInForce> InForce(const TempBooks& books) {
    // The object is on the heap because the window is given a reference to it, so it must stay
    // alive as long as any window built on it.
    auto inForce = std::make_unique<BooksInForce>();
    inForce->Open(books.basicPath());
    return inForce;
}

// Reads the display text, so a cell that holds no data gives an empty string.
QString Cell(const PeriodLedgerWindow& window, int row, int column) {
    return window.Model().index(row, column).data().toString();
}

class PeriodWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Widgets need the application object, so it is ensured before the books and the window
        // are made.
        EnsureWindowApp();
        WriteQuarter(books);
        inForce = InForce(books);
        window = std::make_unique<PeriodLedgerWindow>(
            nullptr, *inForce, 0, PeriodLedgerWindow::Account{"現金", 1}, YearMonth{2014, 6});
    }
    TempBooks books;
    // This member is declared before `window`, so it is destroyed after the window that refers to
    // it.
    std::unique_ptr<BooksInForce> inForce;
    std::unique_ptr<PeriodLedgerWindow> window;
};

}  // namespace

TEST_F(PeriodWindowTest, OpensOnTheFiscalYearUpToTheMonthOnShow) {
    // With June on show, the period starts at April, the first month of the fiscal year in these
    // books.
    EXPECT_EQ(window->FirstMonth->date(), QDate(2014, 4, 1));
    EXPECT_EQ(window->LastMonth->date(), QDate(2014, 6, 1));
    EXPECT_EQ(window->FirstMonth->text(), QStringLiteral("2014年04月"));
    EXPECT_TRUE(window->Problem->text().isEmpty());
}

TEST_F(PeriodWindowTest, RowsShowTheirMonthTheTotalsAndTheBreak) {
    struct Row {
        const char* month;
        const char* description;
        const char* balance;
        bool total;
    };
    // April opens with the 前期繰越 row. June has no postings and no carry-forward row, so it shows
    // only its two total rows, and both carry the ⚠ mark. Total rows leave the balance column
    // empty.
    const Row rows[] = {
        {"2014年04月", "前　期　繰　越", "1,000", false},
        {"2014年04月", "四月の入金", "1,100", false},
        {"2014年04月", "月計", "", true},
        {"2014年04月", "累計", "", true},
        {"2014年05月", "売上入金", "11,100", false},
        {"2014年05月", "預入", "9,100", false},
        {"2014年05月", "月計", "", true},
        {"2014年05月", "累計", "", true},
        {"⚠ 2014年06月", "月計", "", true},
        {"⚠ 2014年06月", "累計", "", true},
    };
    const PeriodLedgerModel& model = window->Model();
    ASSERT_EQ(model.rowCount(), static_cast<int>(std::size(rows)));
    for (int i = 0; i < model.rowCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Cell(*window, i, 0), QString::fromUtf8(rows[i].month));
        EXPECT_EQ(Cell(*window, i, 4), QString::fromUtf8(rows[i].description));
        EXPECT_EQ(Cell(*window, i, 8), QString::fromUtf8(rows[i].balance));
        // Only total rows give a background, so this compares against the `total` flag.
        EXPECT_EQ(model.index(i, 5).data(Qt::BackgroundRole).isValid(), rows[i].total);
    }
    // Row 7 is May's 累計: debit 1,000 + 100 + 10,000 = 11,100 and credit 2,000, which is the one
    // credit of 現金 in May.
    EXPECT_EQ(Cell(*window, 7, 6), QStringLiteral("11,100"));
    EXPECT_EQ(Cell(*window, 7, 7), QStringLiteral("2,000"));
}

// A month marked ⚠ says which carry-forward file differs and by how much, in
// its rows' tooltips and under the table.
TEST_F(PeriodWindowTest, AMarkedMonthSaysWhyInItsTooltipAndUnderTheTable) {
    // The numbers follow from WriteQuarter: 999 − 11,100 = −10,101 and 0 − 2,000 = −2,000.
    const QString june = QStringLiteral(
        "⚠ 2014年06月の繰越ファイルは前月までの累計と 借方 -10,101・貸方 -2,000 違います"
        "（繰越ファイル 借方 999・貸方 0、累計 借方 11,100・貸方 2,000）。"
        "表の数字は2014年04月からの累計で続けています。");
    EXPECT_FALSE(window->Notes->isHidden());
    EXPECT_EQ(window->Notes->text(), june);
    const struct {
        const char* name;
        int row;
        bool marked;
    } cases[] = {
        {"June's 月計", 8, true},
        {"June's 累計", 9, true},
        {"a May posting", 5, false},
        {"the carry-forward row", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The month, description and balance columns all carry the same tooltip.
        for (const int column : {0, 4, 8}) {
            EXPECT_EQ(window->Model().index(c.row, column).data(Qt::ToolTipRole).toString(),
                      c.marked ? june : QString())
                << column;
        }
    }

    // Ending the period at May leaves out June, the only marked month, so the note under the table
    // hides.
    window->LastMonth->SetMonth({2014, 5});
    EXPECT_TRUE(window->Notes->isHidden());
}

TEST_F(PeriodWindowTest, ReturnOnAPostingShowsItsSlipAndNothingElseDoes) {
    // The key press reaches the table only once the window is shown and exposed.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    struct Case {
        const char* name;
        int row;
        bool shows;
        int highlightedLine;
    };
    const Case cases[] = {
        {"the May credit row", 5, true, 1},
        {"the April posting", 1, true, 0},
        {"a 月計 row", 2, false, 0},
        {"the carry-forward row", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hiding the slip window first makes its visibility below reflect only this key press.
        if (window->Slips()) window->Slips()->hide();
        window->Table->setFocus();
        window->Table->setCurrentIndex(window->Model().index(c.row, 1));
        QTest::keyClick(window->Table, Qt::Key_Return);
        const bool shown = window->Slips() && window->Slips()->isVisible();
        EXPECT_EQ(shown, c.shows);
        if (!shown) continue;
        const QTableWidget& table = *window->Slips()->LineTable;
        // April's slip has one line and May's has two.
        EXPECT_EQ(table.rowCount(), c.row == 1 ? 1 : 2);
        // The highlighted line is the one that names 現金.
        for (int line = 0; line < table.rowCount(); ++line) {
            EXPECT_EQ(table.item(line, 0)->background().style() != Qt::NoBrush,
                      line == c.highlightedLine)
                << line;
        }
    }
}

TEST_F(PeriodWindowTest, MonthsThatMakeNoPeriodAreSaidAndShowNothing) {
    // A last month of April 2015, against a first month of April 2014, makes no period. The window
    // reports a problem, empties the table and disables the PDF button.
    window->LastMonth->setDate(QDate(2015, 4, 1));
    EXPECT_FALSE(window->Problem->text().isEmpty());
    EXPECT_EQ(window->Model().rowCount(), 0);
    EXPECT_FALSE(window->PdfButton->isEnabled());
    window->LastMonth->setDate(QDate(2014, 5, 1));
    EXPECT_TRUE(window->Problem->text().isEmpty());
    // Going back to May restores the period: April's four rows and May's four rows, eight in
    // total.
    EXPECT_EQ(window->Model().rowCount(), 8);
    EXPECT_TRUE(window->PdfButton->isEnabled());
}

TEST_F(PeriodWindowTest, ADoubleClickOnAPostingShowsItsSlip) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Row 4 is May's 売上入金. Its slip holds both May lines.
    const QRect row = window->Table->visualRect(window->Model().index(4, 4));
    // A double-click comes after the press and release of its first click.
    QTest::mouseClick(window->Table->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(window->Table->viewport(), Qt::LeftButton, {}, row.center());
    ASSERT_NE(window->Slips(), nullptr);
    EXPECT_TRUE(window->Slips()->isVisible());
    EXPECT_EQ(window->Slips()->LineTable->rowCount(), 2);
}

// The window's own PDF and CSV hold its account's ledger over its period.
TEST(PeriodWindowFiles, PdfAndCsvOfTheLedgerOnShow) {
    EnsureWindowApp();
    TempBooks books;
    WriteQuarter(books);
    const QTemporaryDir folder;
    QStringList offered;
    ExportEnvironment environment;
    // Each chooser records the suggested name, so `offered` holds the PDF's name first and then
    // the CSV's.
    environment.chooseFile = [&](QWidget*, const QString& suggested, const QString&) {
        offered << suggested;
        return folder.filePath(suggested);
    };
    environment.chooseCsvFile = CsvInto(folder, offered);
    const auto inForce = InForce(books);
    PeriodLedgerWindow window(nullptr, *inForce, 0, PeriodLedgerWindow::Account{"現金", 1},
                              YearMonth{2014, 6}, environment);
    window.PdfButton->click();
    window.CsvButton->click();
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered[0], QStringLiteral("元帳_現金_2014年04月-2014年06月.pdf"));
    EXPECT_TRUE(std::filesystem::exists(folder.filePath(offered[0]).toStdString()));
    std::ifstream csv(folder.filePath(offered[1]).toStdString(), std::ios::binary);
    // Reads the whole CSV as raw bytes so that the CRLF line ends can be matched.
    const std::string text((std::istreambuf_iterator<char>(csv)), {});
    // The CSV writes amounts without thousands separators. The 預入 row shows debit 0, credit 2000
    // and balance 9100.
    EXPECT_NE(text.find("現金,2014/05/10,諸口,,預入,,0,2000,9100\r\n"), std::string::npos) << text;
    // The 累計 record has debit 11100 and credit 2000, with no balance.
    EXPECT_NE(text.find("現金,,,,累計,,11100,2000,\r\n"), std::string::npos);
}

namespace {

// What the window of 現金's quarter tells when its PDF and then its CSV are
// written where `path` puts the file the window suggests.
QStringList ToldWritingBothFiles(const TempBooks& books,
                                 const std::function<QString(const QString&)>& path) {
    // The settings go beside the books' base folder, so the CSV choice stays inside the books'
    // temporary tree.
    setenv("XDG_CONFIG_HOME", (books.base().parent_path() / "settings").c_str(), 1);
    ExportEnvironment environment;
    environment.chooseFile = [&](QWidget*, const QString& suggested, const QString&) {
        return path(suggested);
    };
    environment.chooseCsvFile = [&](QWidget*, const QString& suggested) {
        return std::optional<CsvTarget>(CsvTarget{path(suggested), CsvEncoding::Utf8});
    };
    QStringList told;
    // Failures come here instead of in a dialog. An empty list means both files were written.
    environment.print.showMessage = [&](QWidget*, const QString& message) { told << message; };
    const auto inForce = InForce(books);
    PeriodLedgerWindow window(nullptr, *inForce, 0, PeriodLedgerWindow::Account{"現金", 1},
                              YearMonth{2014, 6}, environment);
    window.PdfButton->click();
    window.CsvButton->click();
    return told;
}

}  // namespace

// The period window's pages name the company the books name, as every
// other path's pages do.
TEST(PeriodWindowFiles, ThePdfNamesTheCompanyTheBooksName) {
    EnsureWindowApp();
    TempBooks books;
    WriteQuarter(books);
    // The file gives the company's name on two lines, one in Japanese and one in English.
    std::ofstream(books.base() / "設定" / "会社名") << "合同会社みなせ商事\nMinase Trading LLC\n";
    const QTemporaryDir folder;
    EXPECT_TRUE(ToldWritingBothFiles(books, [&](const QString& suggested) {
                    return folder.filePath(suggested);
                }).isEmpty());
    const QString pdf = folder.filePath(QStringLiteral("元帳_現金_2014年04月-2014年06月.pdf"));
    // Whitespace is stripped because pdftotext may split or space out words. That is why the
    // English name is searched as "MinaseTradingLLC".
    const std::string text =
        WithoutWhiteSpace(Output("pdftotext -enc UTF-8 " + Quoted(pdf.toStdString()) + " -"));
    EXPECT_NE(text.find("みなせ商事"), std::string::npos) << text;
    EXPECT_NE(text.find("MinaseTradingLLC"), std::string::npos);
    EXPECT_EQ(text.find("朝霧工房"), std::string::npos);
}

TEST(PeriodWindowFiles, AFileThatCannotBeWrittenIsToldWhyAndWhatToDo) {
    EnsureWindowApp();
    TempBooks books;
    WriteQuarter(books);
    const QTemporaryDir folder;
    const QStringList told = ToldWritingBothFiles(books, [&](const QString& suggested) {
        // The "none" folder is never created, so both writes fail with ENOENT. The messages arrive
        // in click order: PDF, then CSV.
        return folder.filePath(QStringLiteral("none/") + suggested);
    });
    const std::string none = folder.filePath(QStringLiteral("none/")).toStdString();
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[0], QString::fromStdString(WriteFailureMessage(
                           none + "元帳_現金_2014年04月-2014年06月.pdf", SystemFailure(ENOENT))));
    EXPECT_EQ(told[1], QString::fromStdString(WriteFailureMessage(
                           none + "元帳_現金_2014年04月-2014年06月.csv", SystemFailure(ENOENT))));
}

// Neither of the window's files takes the place of a file of its books.
TEST(PeriodWindowFiles, AFileOfTheBooksIsNeverWrittenOver) {
    EnsureWindowApp();
    TempBooks books;
    WriteQuarter(books);
    const std::filesystem::path accounts = books.base() / "設定" / "勘定科目";
    std::ifstream in(accounts, std::ios::binary);
    const std::string before{std::istreambuf_iterator<char>(in), {}};
    const QStringList told = ToldWritingBothFiles(
        books, [&](const QString&) { return QString::fromStdString(accounts.string()); });
    // A refusal carries the BooksFile cause, no error number and the file's name relative to the
    // books.
    const QString refused = QString::fromStdString(WriteFailureMessage(
        accounts.string(), {WriteFailure::Cause::BooksFile, 0, "設定/勘定科目", {}}));
    EXPECT_EQ(told, QStringList({refused, refused}));
    std::ifstream after(accounts, std::ios::binary);
    // The accounts file must match its earlier contents byte for byte.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), before);
}

namespace {

// A period window over the quarter whose print dialog writes `pdf` and
// whose messages go to `told`; `printDialogs` counts the print dialogs.
struct PrintingWindow {
    PrintingWindow(const TempBooks& books, const QString& pdf) {
        ExportEnvironment environment;
        // The lambdas capture `this`, so a PrintingWindow must stay where it was built. Answering
        // the dialog sets PDF output to `pdf` and returns true, as if the user had accepted it.
        environment.print.choosePrinter = [this, pdf](QPrinter& printer, QWidget*) {
            ++printDialogs;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        environment.print.showMessage = [this](QWidget*, const QString& message) {
            told << message;
        };
        inForce = InForce(books);
        window = std::make_unique<PeriodLedgerWindow>(nullptr, *inForce, 0,
                                                      PeriodLedgerWindow::Account{"現金", 1},
                                                      YearMonth{2014, 6}, environment);
    }
    std::unique_ptr<BooksInForce> inForce;
    std::unique_ptr<PeriodLedgerWindow> window;
    int printDialogs = 0;
    QStringList told;
};

}  // namespace

// The page setup saved after the window opened shapes its pages: it is read
// when the window prints, as every other print does.
TEST(PeriodWindowPrint, UsesThePageSetupAsSavedWhenItPrints) {
    EnsureWindowApp();
    TempBooks books;
    WriteQuarter(books);
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("quarter.pdf"));
    // Clearing before the window opens shows that settings saved only after opening still take
    // effect.
    Grobal::gPrintSettings.clear();
    PrintingWindow printing(books, pdf);
    const QPageLayout b4(QPageSize(QPageSize::JisB4), QPageLayout::Landscape, {5, 5, 5, 5},
                         QPageLayout::Millimeter);
    Grobal::gPrintSettings = PageSetupText(b4);
    printing.window->PrintButton->click();
    // Cleared again so that B4 does not carry over into later tests in this process.
    Grobal::gPrintSettings.clear();
    EXPECT_TRUE(printing.told.isEmpty());
    EXPECT_TRUE(HasPaperOf(pdf, b4)) << "JIS B4 landscape";
}

// Without a face that can draw Japanese the window refuses to print, saying
// why, as the ledger window's print does, and opens no print dialog. The
// test runs itself again with a font configuration of no fonts.
TEST(PeriodWindowPrint, RefusesToPrintWithoutAJapaneseFont) {
    // Without the variable this is the outer run. It starts this same executable through
    // /proc/<pid>/exe, filtered to this one test, with a fontconfig file that names only a cache
    // folder and no font folders.
    if (std::getenv("MOTOTYOU_TEST_WITHOUT_FONTS") == nullptr) {
        const QTemporaryDir folder;
        const std::string config = folder.filePath(QStringLiteral("fonts.conf")).toStdString();
        std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>"
                              << folder.path().toStdString() << "</cachedir></fontconfig>\n";
        const ShellRun run =
            RunShell("MOTOTYOU_TEST_WITHOUT_FONTS=1 FONTCONFIG_FILE=" + Quoted(config) + " /proc/" +
                     std::to_string(getpid()) +
                     "/exe --gtest_filter=PeriodWindowPrint.RefusesToPrintWithoutAJapaneseFont");
        // The outer run passes only if the inner run exits with 0 and reports its one test as
        // passed.
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_NE(run.out.find("[  PASSED  ] 1 test"), std::string::npos) << run.out;
        return;
    }
    // From here on, the code runs inside the inner, font-less run.
    EnsureWindowApp();
    TempBooks books;
    WriteQuarter(books);
    const QTemporaryDir folder;
    PrintingWindow printing(books, folder.filePath(QStringLiteral("quarter.pdf")));
    printing.window->PrintButton->click();
    EXPECT_EQ(printing.printDialogs, 0);
    EXPECT_EQ(printing.told, QStringList{QString::fromUtf8(kNoJapaneseFontMessage)});
}

// When a month it shows is saved, the period window reads the period again
// within a second, where it was scrolled to, and its CSV is what it shows.
TEST(PeriodWindowFollowsTheBooks, ASavedMonthIsShownWithinASecondWhereItWasScrolled) {
    EnsureWindowApp();
    TempBooks books;
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}});
    books.carryForwards("2014:04", {{"現金", "1000", "0"}});
    std::vector<SlipLine> april;
    // Sixty April postings, two a day with zero-padded dates, make the table tall enough to scroll
    // past 20.
    for (int day = 1; day <= 30; ++day) {
        const std::string date =
            "2014/04/" + std::string(day < 10 ? "0" : "") + std::to_string(day);
        april.push_back(Line(date, "10", "現金", "四月 " + std::to_string(day), "売上", "10"));
        april.push_back(Line(date, "5", "売上", "戻し " + std::to_string(day), "現金", "5"));
    }
    books.slips("2014:04", april);
    books.slips("2014:05", {Line("2014/05/10", "100", "現金", "五月の入金", "売上", "100")});
    const QTemporaryDir folder;
    ExportEnvironment environment;
    QStringList offered;
    environment.chooseCsvFile = CsvInto(folder, offered);
    const auto inForce = InForce(books);
    PeriodLedgerWindow window(nullptr, *inForce, 0, PeriodLedgerWindow::Account{"現金", 1},
                              YearMonth{2014, 6}, environment);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int rows = window.Model().rowCount();
    QScrollBar* bar = window.Table->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 20);
    bar->setValue(20);

    // May is rewritten with one more 現金 line, which adds exactly one row to the table.
    books.slips("2014:05", {Line("2014/05/10", "100", "現金", "五月の入金", "売上", "100"),
                            Line("2014/05/20", "7", "現金", "五月の追加", "売上", "7")});
    // qWaitFor keeps processing events until the condition holds or 1000 ms pass, whichever comes
    // first.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.Model().rowCount() == rows + 1; }, 1000));
    // The reload keeps the scroll position that was set before the save.
    EXPECT_EQ(bar->value(), 20);

    window.CsvButton->click();
    std::ifstream csv(
        folder.filePath(QStringLiteral("元帳_現金_2014年04月-2014年06月.csv")).toStdString(),
        std::ios::binary);
    std::vector<std::string> descriptions;
    for (std::string record; std::getline(csv, record);) {
        std::vector<std::string> fields;
        std::stringstream split(record);
        // Splitting on ',' works here because no field in these books contains a comma.
        for (std::string field; std::getline(split, field, ',');) fields.push_back(field);
        // The description is the fifth field. Records with four or fewer fields are skipped.
        if (fields.size() > 4) descriptions.push_back(fields[4]);
    }
    // One more record than rows: the first kept record precedes the rows, so row i is compared
    // with record i + 1.
    ASSERT_EQ(descriptions.size(), static_cast<std::size_t>(window.Model().rowCount()) + 1);
    for (int row = 0; row < window.Model().rowCount(); ++row) {
        EXPECT_EQ(descriptions[static_cast<std::size_t>(row) + 1],
                  Cell(window, row, 4).toStdString())
            << row;
    }
}
