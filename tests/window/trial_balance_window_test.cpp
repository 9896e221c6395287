/*
 * Drives the trial-balance window over the fixture's books through its public widgets and models,
 * and checks what it shows for a quarter, for a single month and for a period that crosses the
 * April start of the fiscal year. TrialBalanceWindowTest builds a window on April with a callback
 * that only records each ledger the window asks to open, and ShowPeriod moves the month fields.
 * RowOf flattens a model row into its texts and colour letters so whole rows can be compared.
 * OpenedFromTheLedgerWindow instead opens the ledger window and presses Ctrl+T, so the trial
 * balance opens real ledger and period-ledger windows. The CSV and PDF tests inject an
 * ExportEnvironment whose file choosers and message sink record what was offered and what was
 * told.
 */
#include "trial_balance_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBrush>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <iterator>

#include "alist.h"
#include "grobal.h"
#include "month_field.h"
#include "period_ledger_window.h"
#include "period_ledger_model.h"
#include "shell_command.h"
#include "trend_model.h"
#include "trial_balance_fixture.h"
#include "trial_balance_model.h"
#include "window_app.h"
#include "window_fixture.h"

namespace {

// The months of the fixture's first quarter; the window under test starts on April.
constexpr YearMonth kApril{2014, 4}, kMay{2014, 5}, kJune{2014, 6};

// A row as the window shows it: the texts of its six columns, and which of
// them are red ("o" for black, "r" for red, one letter per column).
struct ShownRow {
    QString texts;
    std::string colours;
};

// Any valid foreground role counts as red, whatever the colour. Texts are joined with '|' even
// when empty, so a six-column row whose last cell is blank ends in a bar, as in "資本金|600|||600|".
ShownRow RowOf(const QAbstractItemModel& model, int row) {
    ShownRow shown;
    for (int column = 0; column < model.columnCount(); ++column) {
        const QModelIndex index = model.index(row, column);
        if (column > 0) shown.texts += QLatin1Char('|');
        shown.texts += index.data().toString();
        const QVariant colour = index.data(Qt::ForegroundRole);
        shown.colours += colour.isValid() ? 'r' : 'o';
    }
    return shown;
}

// Each test opens its own BooksInForce on its temporary books, and the window is given it by
// reference.
std::unique_ptr<BooksInForce> InForce(const TempBooks& books) {
    auto inForce = std::make_unique<BooksInForce>();
    inForce->Open(books.basicPath());
    return inForce;
}

// A ledger the window asked to open.
struct Opened {
    std::string account;
    Period period;
};

class TrialBalanceWindowTest : public ::testing::Test {
  protected:
    // EnsureWindowApp runs before any widget is made. The callback only records the account name
    // and the period, so Return and double-clicks can be checked without any ledger window
    // opening.
    void SetUp() override {
        EnsureWindowApp();
        WriteTrialBalanceBooks(books);
        inForce = InForce(books);
        window = std::make_unique<TrialBalanceWindow>(
            nullptr, *inForce, 0, kApril,
            [this](const ListedAccount& account, const Period& period) {
                opened.push_back({account.name, period});
            });
    }
    // LastMonth is set before FirstMonth. When moving later from the starting April, as to June
    // alone, the fields pass through April–June and never hold a first month after the last one.
    void ShowPeriod(YearMonth first, YearMonth last) {
        window->LastMonth->setDate(QDate(last.year, last.month, 1));
        window->FirstMonth->setDate(QDate(first.year, first.month, 1));
    }
    TempBooks books;
    // Declared before window, so reverse-order destruction removes the window first, and the books
    // it was given stay open for its whole life.
    std::unique_ptr<BooksInForce> inForce;
    std::unique_ptr<TrialBalanceWindow> window;
    std::vector<Opened> opened;
};

}  // namespace

// The quarter: the groups in class order with their subtotals, the account
// off the buttons' list making 貸借差額 with its slip, ⚠ on June's 売上, the
// liability in debit negative and red, zero blank, その他 apart from the check.
TEST_F(TrialBalanceWindowTest, ShowsTheGroupsTheirSubtotalsAndTheCheck) {
    // Worked check of the expected rows: 現金 runs 1,000 + 850 − 1,390 = 460; 当期損益 is 700 + 50 − 300
    // − 20 = 430; the totals differ by 2,240 − 2,140 = 100, which is the one unbalanced slip line;
    // 資産 460 against −600 + 600 + 430 = 430 leaves the red 差額 of 30, and 仮勘定's 70 stays out of
    // that check.
    ShowPeriod(kApril, kJune);
    const ShownRow rows[] = {
        {"1 資産|||||", "oooooo"},
        {"現金|1,000|850|1,390|460|", "oooooo"},
        {"未使用|||||", "oooooo"},
        {"資産　計|1,000|850|1,390|460|", "oooooo"},
        {"2 負債|||||", "oooooo"},
        {"買掛金|400|1,000||-600|", "ooooro"},
        {"負債　計|400|1,000||-600|", "ooooro"},
        {"3 純資産|||||", "oooooo"},
        {"資本金|600|||600|", "oooooo"},
        {"純資産　計|600|||600|", "oooooo"},
        {"4 費用|||||", "oooooo"},
        {"仕入||300||300|", "oooooo"},
        {"費用　計||300||300|", "oooooo"},
        {"5 売上高|||||", "oooooo"},
        {"売上|||700|700|⚠ 2014年06月", "oooooo"},
        {"売上高　計|||700|700|", "oooooo"},
        {"6 営業外費用|||||", "oooooo"},
        {"支払利息||20||20|", "oooooo"},
        {"営業外費用　計||20||20|", "oooooo"},
        {"7 営業外収益|||||", "oooooo"},
        {"受取利息|||50|50|", "oooooo"},
        {"営業外収益　計|||50|50|", "oooooo"},
        {"その他|||||", "oooooo"},
        {"仮勘定||70||70|", "oooooo"},
        {"その他　計||70||70|", "oooooo"},
        {"合計||2,240|2,140||", "oooooo"},
        {"貸借差額||||100|", "rrrrrr"},
        {"　振伝2014:04 2014/04/28「雑収入入金」（5行目）||100||100|", "rrrrrr"},
        {"当期損益||||430|", "oooooo"},
        {"資産||||460|", "oooooo"},
        {"負債 + 純資産 + 当期損益||||430|", "oooooo"},
        {"差額（資産 − 負債 − 純資産 − 当期損益）||||30|", "rrrrrr"},
    };
    const TrialBalanceModel& model = window->Model();
    // ASSERT rather than EXPECT, so a wrong row count stops the test before the loop reads
    // expected rows past the end of the array.
    ASSERT_EQ(model.rowCount(), static_cast<int>(std::size(rows)));
    for (int i = 0; i < model.rowCount(); ++i) {
        // Each failure reports the index of the row it came from.
        SCOPED_TRACE(i);
        const ShownRow shown = RowOf(model, i);
        EXPECT_EQ(shown.texts, rows[i].texts);
        EXPECT_EQ(shown.colours, rows[i].colours);
    }
}

// June alone opens from its own carry-forward and balances: no 貸借差額, and
// the figures the quarter reached stand in the opening column.
TEST_F(TrialBalanceWindowTest, AMonthThatBalancesHasNoDifferenceRows) {
    ShowPeriod(kJune, kJune);
    const TrialBalanceModel& model = window->Model();
    for (int i = 0; i < model.rowCount(); ++i) {
        EXPECT_NE(model.KindOf(i), TrialBalanceModel::RowKind::Difference) << i;
    }
    // 買掛金 is row 5 here too. June opens at the quarter's closing −600 and has no June movement, so
    // both the opening and closing columns are red.
    EXPECT_EQ(RowOf(model, 5).texts, QStringLiteral("買掛金|-600|||-600|"));
    EXPECT_EQ(RowOf(model, 5).colours, "orooro");
}

TEST_F(TrialBalanceWindowTest, APeriodAcrossAprilIsSaidAndShowsNothing) {
    // March 2014 and April 2014 lie in different fiscal years, so the window reports the problem
    // and empties both models. The valid April–May period that follows clears the message and
    // fills the table again.
    ShowPeriod({2014, 3}, kApril);
    EXPECT_EQ(window->Problem->text(),
              QStringLiteral("期間は一つの会計年度（4月〜翌年3月）の中で選んでください。"));
    EXPECT_EQ(window->Model().rowCount(), 0);
    EXPECT_EQ(window->Trend().rowCount(), 0);
    ShowPeriod(kApril, kMay);
    EXPECT_TRUE(window->Problem->text().isEmpty());
    EXPECT_GT(window->Model().rowCount(), 0);
}

// The trend runs from April to the period's last month; the radio buttons
// switch the profit-and-loss accounts between balance and movement.
TEST_F(TrialBalanceWindowTest, TheTrendShowsEachMonthsBalanceOrMovement) {
    ShowPeriod(kJune, kJune);
    const TrendModel& trend = window->Trend();
    // One name column plus one column per month from April to June makes four, even though the
    // period is June alone.
    ASSERT_EQ(trend.columnCount(), 4);
    EXPECT_EQ(trend.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("2014年04月"));
    EXPECT_EQ(RowOf(trend, 0).texts, QStringLiteral("現金|280|260|460"));
    EXPECT_EQ(RowOf(trend, 5).texts, QStringLiteral("売上|500|500|700"));
    // In movement mode 売上 shows each month's change: 500, then blank for May's zero, then 700 −
    // 500 = 200. 現金, a balance-sheet account, keeps its balances.
    window->MovementButton->click();
    EXPECT_EQ(RowOf(trend, 0).texts, QStringLiteral("現金|280|260|460"));
    EXPECT_EQ(RowOf(trend, 5).texts, QStringLiteral("売上|500||200"));
}

// Return on an account asks for its ledger over the period; on a heading or
// a total nothing is opened; a trend cell asks for its month.
TEST_F(TrialBalanceWindowTest, ReturnOrADoubleClickOpensTheLedgerBehindTheFigure) {
    ShowPeriod(kApril, kJune);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Rows 0, 3 and 14 are the 資産 heading, the 資産 subtotal and 売上. Only the account row records an
    // open, and it does so over the window's whole period.
    for (const int row : {0, 3, 14}) {
        window->Table->setFocus();
        window->Table->setCurrentIndex(window->Model().index(row, 1));
        QTest::keyClick(window->Table, Qt::Key_Return);
    }
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].account, "売上");
    EXPECT_EQ(opened[0].period, (Period{kApril, kJune}));

    // Switches to the trend tab so the clicks land on the TrendTable that is on show.
    window->Tabs->setCurrentIndex(1);
    // Column 2 of row 0 is 現金 in May, so the double-click asks for May alone.
    const QRect cell = window->TrendTable->visualRect(window->Trend().index(0, 2));
    QTest::mouseClick(window->TrendTable->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(window->TrendTable->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].account, "現金");
    EXPECT_EQ(opened[1].period, (Period{kMay, kMay}));
}

// When the slip program saves a month the window shows, it reads it again.
TEST_F(TrialBalanceWindowTest, FollowsASavedMonth) {
    ShowPeriod(kJune, kJune);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(RowOf(window->Model(), 1).texts, QStringLiteral("現金|260|200||460|"));
    // Rewrites June's slips so that 現金's debit goes from 200 to 205 and its closing balance from
    // 460 to 465.
    books.slips("2014:06", {Line("2014/06/03", "200", "現金", "売上入金", "売上", "200"),
                            Line("2014/06/09", "5", "現金", "追加", "売上", "5")});
    // Waits up to two seconds for the window to notice the saved file and read it again.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return RowOf(window->Model(), 1).texts == QStringLiteral("現金|260|205||465|"); },
        2000));
}

namespace {

// The ledger window over the trial balance's books, on May 2014.
struct OpenedFromTheLedgerWindow : ::testing::Test {
    // The ledger window opens on its default day in May 2014. Ctrl+T then creates the trial
    // balance as its child and findChild locates it; trial stays null if nothing opened.
    void SetUp() override {
        WriteTrialBalanceBooks(books);
        window = OpenWindow(books.basicPath());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
        trial = window->findChild<TrialBalanceWindow*>();
    }
    TempBooks books;
    std::unique_ptr<Mototyou> window;
    TrialBalanceWindow* trial = nullptr;
};

}  // namespace

TEST_F(OpenedFromTheLedgerWindow, CtrlTOpensTheMonthOnShow) {
    ASSERT_NE(trial, nullptr);
    EXPECT_TRUE(trial->isVisible());
    // Both month fields take the ledger window's month.
    EXPECT_EQ(trial->FirstMonth->date(), QDate(2014, 5, 1));
    EXPECT_EQ(trial->LastMonth->date(), QDate(2014, 5, 1));
    trial->close();
}

// A month's account opens in the ledger window for that month; a longer
// period's in the period ledger window over the same months.
TEST_F(OpenedFromTheLedgerWindow, AnAccountOpensItsLedgerOverThePeriod) {
    ASSERT_NE(trial, nullptr);
    // LastMonth is set first, as in ShowPeriod, so the period never runs backwards while June is
    // being set.
    trial->LastMonth->setDate(QDate(2014, 6, 1));
    trial->FirstMonth->setDate(QDate(2014, 6, 1));
    // With a one-month period the ledger window itself switches month and account; no other window
    // is opened.
    trial->OpenLedgerOfRow(1);  // 現金
    EXPECT_EQ(window->DateField->text(), QStringLiteral("2014年06月現在"));
    EXPECT_EQ(window->KamokuName->text(), QStringLiteral("現金"));
    EXPECT_NE(ShownLedger(*window).find("売上入金"), std::string::npos);

    // Widening the period to April–June sends 売上 to a PeriodLedgerWindow created under the ledger
    // window.
    trial->FirstMonth->setDate(QDate(2014, 4, 1));
    trial->OpenLedgerOfRow(14);  // 売上
    auto* period = window->findChild<PeriodLedgerWindow*>();
    ASSERT_NE(period, nullptr);
    EXPECT_EQ(period->windowTitle(), QStringLiteral("期間元帳 売上"));
    EXPECT_EQ(period->FirstMonth->date(), QDate(2014, 4, 1));
    EXPECT_EQ(period->LastMonth->date(), QDate(2014, 6, 1));
    period->close();
    trial->close();
}

namespace {

// A file that cannot be opened reads as empty, so a missing export fails the comparisons instead
// of throwing.
std::string FileText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

}  // namespace

// The CSV holds what the window shows, in either encoding, whole; a file
// of the books is refused and told.
TEST(TrialBalanceWindowCsv, WritesTheTrialBalanceOnShow) {
    EnsureWindowApp();
    TempBooks books;
    WriteTrialBalanceBooks(books);
    const QTemporaryDir folder;
    QStringList offered, told;
    // Empty until set below; chooseCsvFile returns whatever it holds at the moment of each click.
    std::optional<CsvTarget> target;
    ExportEnvironment environment;
    environment.print.showMessage = [&](QWidget*, const QString& message) { told << message; };
    environment.chooseCsvFile = [&](QWidget*, const QString& suggested) {
        offered << suggested;
        return target;
    };
    const auto inForce = InForce(books);
    // Built on June and widened to April through the FirstMonth field, which is also the period
    // the suggested file name reports.
    TrialBalanceWindow window(nullptr, *inForce, 0, kJune, {}, environment);
    window.FirstMonth->setDate(QDate(2014, 4, 1));
    // Unlike the table, the CSV writes amounts without separators and zeros as 0, and a group's
    // subtotal has 計 in the account column.
    const std::string expected =
        "区分,勘定科目,前期繰越,借方,貸方,残高,繰越が続かない月\r\n"
        "資産,現金,1000,850,1390,460,\r\n"
        "資産,未使用,0,0,0,0,\r\n"
        "資産,計,1000,850,1390,460,\r\n"
        "負債,買掛金,400,1000,0,-600,\r\n";
    const std::string lines[] = {
        "売上高,売上,0,0,700,700,2014年06月\r\n",
        "その他,仮勘定,0,70,0,70,\r\n",
        "合計,,,2240,2140,,\r\n",
        "貸借差額,,,,,100,\r\n",
        "貸借差額,振伝2014:04 2014/04/28「雑収入入金」（5行目）,,100,0,100,\r\n",
        "当期損益,,,,,430,\r\n",
        "差額,,,,,30,\r\n",
    };
    target = CsvTarget{folder.filePath(QStringLiteral("tb.csv")), CsvEncoding::Utf8};
    window.CsvButton->click();
    const std::string text = FileText(target->path);
    // rfind with position 0 can match only at the start, so this checks that the file begins with
    // the byte-order mark followed by these rows in this order.
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF" + expected, 0), 0u) << text;
    // The later lines only have to appear somewhere in the file.
    for (const std::string& line : lines) EXPECT_NE(text.find(line), std::string::npos) << line;

    target = CsvTarget{folder.filePath(QStringLiteral("tb932.csv")), CsvEncoding::Cp932};
    window.CsvButton->click();
    // 資産,現金,1000,850,1390,460, in cp932, without a byte-order mark.
    EXPECT_NE(
        FileText(target->path).find("\r\n\x8e\x91\x8eY,\x8c\xbb\x8b\xe0,1000,850,1390,460,\r\n"),
        std::string::npos);
    // Only the first suggestion is checked; it names the April–June period.
    EXPECT_EQ(offered.value(0), QStringLiteral("残高試算表_2014年04月-2014年06月.csv"));
    EXPECT_TRUE(told.isEmpty());

    // The account list is read before the attempt, so the refused export can be shown to have left
    // it unchanged.
    const std::string accountList =
        FileText(QString::fromStdString(books.basicPath()) + QStringLiteral("設定/勘定科目"));
    target = CsvTarget{QString::fromStdString(books.basicPath()) + QStringLiteral("設定/勘定科目"),
                       CsvEncoding::Utf8};
    // Choosing a file of the books is refused with exactly one message, and the file keeps its
    // bytes.
    window.CsvButton->click();
    EXPECT_EQ(told.size(), 1);
    EXPECT_EQ(FileText(target->path), accountList);
}

// The trend's CSV holds the figure the tab shows, a column per month.
TEST(TrialBalanceWindowCsv, WritesTheTrendOnShow) {
    EnsureWindowApp();
    TempBooks books;
    WriteTrialBalanceBooks(books);
    const QTemporaryDir folder;
    QStringList offered;
    // Both cases use the same target, so each click overwrites the previous export.
    const CsvTarget target{folder.filePath(QStringLiteral("trend.csv")), CsvEncoding::Utf8};
    ExportEnvironment environment;
    environment.chooseCsvFile = [&](QWidget*, const QString& suggested) {
        offered << suggested;
        return target;
    };
    const auto inForce = InForce(books);
    TrialBalanceWindow window(nullptr, *inForce, 0, kJune, {}, environment);
    window.Tabs->setCurrentIndex(1);
    // Each case checks a radio button through a pointer to member and lists fragments its export
    // must contain. A leading "\r\n" makes a fragment match only at the start of a line, and May's
    // zero movement of 売上 appears as 0 where the table leaves it blank.
    const struct {
        const char* name;
        QRadioButton* TrialBalanceWindow::*figure;
        std::vector<std::string> rows;
    } cases[] = {
        {"closing balances",
         &TrialBalanceWindow::ClosingButton,
         {"\xEF\xBB\xBF区分,勘定科目,2014年04月,2014年05月,2014年06月\r\n"
          "資産,現金,280,260,460\r\n",
          "\r\n売上高,売上,500,500,700\r\n"}},
        {"movements",
         &TrialBalanceWindow::MovementButton,
         {"\r\n資産,現金,280,260,460\r\n", "\r\n売上高,売上,500,0,200\r\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (window.*c.figure)->setChecked(true);
        window.CsvButton->click();
        const std::string text = FileText(target.path);
        for (const std::string& row : c.rows) EXPECT_NE(text.find(row), std::string::npos) << text;
    }
    // The window shows June alone, yet the trend export covers April to June.
    EXPECT_EQ(offered.value(0), QStringLiteral("月次推移表_2014年04月-2014年06月.csv"));
}

// The PDF holds the tab on show: the trial balance on portrait pages, the
// trend on landscape ones.
TEST(TrialBalanceWindowPdf, WritesTheTabOnShow) {
    EnsureWindowApp();
    TempBooks books;
    WriteTrialBalanceBooks(books);
    // Clears the global print settings, so the result does not depend on settings left there by an
    // earlier test.
    Grobal::gPrintSettings.clear();
    const QTemporaryDir folder;
    QStringList offered, told;
    QString path;
    ExportEnvironment environment;
    environment.print.showMessage = [&](QWidget*, const QString& message) { told << message; };
    environment.chooseFile = [&](QWidget*, const QString& suggested, const QString&) {
        offered << suggested;
        return path;
    };
    const auto inForce = InForce(books);
    TrialBalanceWindow window(nullptr, *inForce, 0, kJune, {}, environment);
    // A4 portrait is 595 by 842 points. The trend case expects the same sheet turned landscape,
    // and its title names the month-end balance figure.
    const struct {
        const char* name;
        int tab;
        const char* title;
        const char* pageSize;
    } cases[] = {
        {"the trial balance", 0, "残高試算表", "Page size:       595 x 842 pts (A4)"},
        {"the trend", 1, "月次推移表（月末残高）", "Page size:       842 x 595 pts (A4)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One file per tab, named by the tab's index.
        path = folder.filePath(QString::number(c.tab) + QStringLiteral(".pdf"));
        window.Tabs->setCurrentIndex(c.tab);
        window.PdfButton->click();
        // The path is single-quoted for the shell command that Output runs.
        const std::string file = "'" + path.toStdString() + "'";
        // Only the text of page 1 is extracted, and the title must appear on it.
        EXPECT_NE(Output("pdftotext -enc UTF-8 -l 1 " + file + " -").find(c.title),
                  std::string::npos);
        const std::string info = Output("pdfinfo " + file);
        EXPECT_NE(info.find(c.pageSize), std::string::npos) << info;
    }
    // The trial balance's suggestion names June alone, and the trend's names April to June.
    EXPECT_EQ(offered, QStringList({QStringLiteral("残高試算表_2014年06月.pdf"),
                                    QStringLiteral("月次推移表_2014年04月-2014年06月.pdf")}));
    EXPECT_TRUE(told.isEmpty()) << told.join(QStringLiteral("\n")).toStdString();
}

// The trial balance opens its periods in the one period window, which comes
// forward over each period asked for.
TEST_F(OpenedFromTheLedgerWindow, PeriodsOpenInTheOnePeriodWindow) {
    ASSERT_NE(trial, nullptr);
    trial->LastMonth->setDate(QDate(2014, 6, 1));
    trial->FirstMonth->setDate(QDate(2014, 4, 1));
    // 売上 is opened over April–June, then 現金 over May–June.
    trial->OpenLedgerOfRow(14);  // 売上
    trial->FirstMonth->setDate(QDate(2014, 5, 1));
    trial->OpenLedgerOfRow(1);  // 現金
    // Only one PeriodLedgerWindow exists after both opens, and it now shows the second request.
    const QList<PeriodLedgerWindow*> periods = window->findChildren<PeriodLedgerWindow*>();
    ASSERT_EQ(periods.size(), 1);
    EXPECT_EQ(periods[0]->windowTitle(), QStringLiteral("期間元帳 現金"));
    EXPECT_EQ(periods[0]->FirstMonth->date(), QDate(2014, 5, 1));
    EXPECT_EQ(periods[0]->LastMonth->date(), QDate(2014, 6, 1));
    EXPECT_NE(periods[0]->Model().rowCount(), 0);
    periods[0]->close();
    trial->close();
}
