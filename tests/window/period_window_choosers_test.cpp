// The period window's account chooser, month fields, amounts and CSV
// encodings, and the ledger window's Ctrl+L bringing it forward.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <iterator>

#include "books_fixture.h"
#include "csv_file_choice.h"
#include "menu.h"
#include "month_field.h"
#include "period_ledger_model.h"
#include "period_ledger_window.h"
#include "window_app.h"
#include "window_fixture.h"

namespace {

// 現金 over the fiscal year 2026: forty receipts in April filed without ",",
// one payment into 普通預金 and a receipt of half a yen; 当座預金 gets one
// from 普通預金. An inert button and an unnamed one stand between the
// accounts.
void WriteBooks(const TempBooks& books) {
    books.accounts({{"現金", "0", ""},
                    {"***", "0", ""},
                    {"普通預金", "0", ""},
                    {"", "0", ""},
                    {"当座預金", "0", ""},
                    {"売上", "1", ""}});
    books.carryForwards("2026:04", {{"現金", "1000", "0"}, {"普通預金", "5000", "0"}});
    std::vector<SlipLine> april;
    for (int i = 0; i < 40; ++i) {
        const int day = i % 28 + 1;
        const std::string date =
            "2026/04/" + std::string(day < 10 ? "0" : "") + std::to_string(day);
        april.push_back(Line(date, "16170", "現金", "入金 " + std::to_string(i), "売上", "16170"));
    }
    april.push_back(Line("2026/04/30", "2500", "普通預金", "預入", "現金", "2500"));
    april.push_back(Line("2026/04/30", "0.5", "現金", "端数", "売上", "0.5"));
    april.push_back(Line("2026/04/30", "300", "当座預金", "振替", "普通預金", "300"));
    books.slips("2026:04", april);
}

class PeriodWindowChoosers : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureWindowApp();
        WriteBooks(books);
        inForce.Open(books.basicPath());
        window = std::make_unique<PeriodLedgerWindow>(
            nullptr, inForce, 0, PeriodLedgerWindow::Account{"現金", 1}, YearMonth{2026, 6});
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QScrollBar& Bar() { return *window->Table->verticalScrollBar(); }

    TempBooks books;
    BooksInForce inForce;
    std::unique_ptr<PeriodLedgerWindow> window;
};

QStringList Items(const QComboBox& chooser) {
    QStringList items;
    for (int i = 0; i < chooser.count(); ++i) items << chooser.itemText(i);
    return items;
}

// Japanese as an input method gives it: committed text.
void Type(QWidget* field, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(field, &commit);
}

QString Cell(const PeriodLedgerWindow& window, int row, int column) {
    return window.Model().index(row, column).data().toString();
}

}  // namespace

TEST_F(PeriodWindowChoosers, TheChooserListsTheAccountsInButtonOrder) {
    EXPECT_EQ(Items(*window->Accounts), (QStringList{"現金", "普通預金", "当座預金", "売上"}));
    EXPECT_EQ(window->Accounts->currentText(), QStringLiteral("現金"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("期間元帳 現金"));
}

// However an account is chosen, the window shows its ledger from the first
// row under a title that names it; where the keys reach no other account,
// or the text typed names none, it stays as it was.
TEST_F(PeriodWindowChoosers, EveryWayOfChoosingShowsTheAccountFromItsFirstRow) {
    QTableView* table = window->Table;
    const struct {
        const char* name;
        std::function<void()> choose;
        const char* account;
        bool stays = false;
    } cases[] = {
        {"Ctrl+Down", [&] { QTest::keyClick(table, Qt::Key_Down, Qt::ControlModifier); },
         "普通預金"},
        {"Ctrl+Down passes over the inert and the unnamed button",
         [&] { QTest::keyClick(table, Qt::Key_Down, Qt::ControlModifier); }, "当座預金"},
        {"Ctrl+Up", [&] { QTest::keyClick(table, Qt::Key_Up, Qt::ControlModifier); }, "普通預金"},
        {"Ctrl+Up back to the first account, scrolled down",
         [&] { QTest::keyClick(table, Qt::Key_Up, Qt::ControlModifier); }, "現金"},
        {"Ctrl+Up at the first stays",
         [&] { QTest::keyClick(table, Qt::Key_Up, Qt::ControlModifier); }, "現金", true},
        {"a pick from the list", [&] { window->Accounts->setCurrentIndex(3); }, "売上"},
        {"Ctrl+Down at the last stays",
         [&] { QTest::keyClick(table, Qt::Key_Down, Qt::ControlModifier); }, "売上", true},
        {"typing part of a name and taking the name offered",
         [&] {
             QLineEdit* typed = window->Accounts->lineEdit();
             typed->setFocus();
             typed->selectAll();
             Type(typed, QStringLiteral("座預"));
             QAbstractItemView* offered = window->Accounts->completer()->popup();
             ASSERT_TRUE(offered->isVisible());
             ASSERT_EQ(offered->model()->rowCount(), 1);
             offered->setCurrentIndex(offered->model()->index(0, 0));
             QTest::keyClick(offered, Qt::Key_Return);
         },
         "当座預金"},
        {"Return on a name that is none keeps the account",
         [&] {
             QLineEdit* typed = window->Accounts->lineEdit();
             typed->setFocus();
             typed->selectAll();
             Type(typed, QStringLiteral("雑費"));
             QTest::keyClick(typed, Qt::Key_Return);
         },
         "当座預金", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bar takes its range from the rows once the view has laid them out.
        QCoreApplication::processEvents();
        Bar().setValue(Bar().maximum());
        const int before = Bar().value();
        c.choose();
        const QString account = QString::fromUtf8(c.account);
        EXPECT_EQ(window->Accounts->currentText(), account);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("期間元帳 ") + account);
        EXPECT_EQ(QString::fromStdString(window->Model().Shown().account), account);
        EXPECT_EQ(Bar().value(), c.stays ? before : 0);
    }
}

TEST_F(PeriodWindowChoosers, AnotherPeriodIsShownFromItsFirstRow) {
    ASSERT_GT(Bar().maximum(), 20);
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"the last month",
         [&] {
             window->LastMonth->SetMonth({2026, 7});
         }},
        {"the last month stepped", [&] { window->LastMonth->stepUp(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QCoreApplication::processEvents();
        Bar().setValue(20);
        c.change();
        EXPECT_EQ(Bar().value(), 0);
    }
}

// December stepped up is January of the same fiscal year: the period runs on.
TEST_F(PeriodWindowChoosers, TheLastMonthStepsIntoTheNewYear) {
    window->LastMonth->SetMonth({2026, 12});
    window->LastMonth->setFocus();
    window->LastMonth->setCurrentSection(QDateTimeEdit::MonthSection);
    QTest::keyClick(window->LastMonth, Qt::Key_Up);
    EXPECT_EQ(window->LastMonth->text(), QStringLiteral("2027年01月"));
    EXPECT_TRUE(window->Problem->text().isEmpty());
    EXPECT_EQ(window->Model().Shown().period.last, (YearMonth{2027, 1}));
}

// Every amount with ",", and the side a posting does not touch blank; the
// month grid's "0" is not this window's. Half a yen stays half a yen.
TEST_F(PeriodWindowChoosers, AmountsReadWithCommasAndTheOtherSideBlank) {
    const struct {
        const char* name;
        int row;
        int column;
        const char* text;
    } cases[] = {
        {"a debit filed without ','", 1, 6, "16,170"},
        {"the credit side of a debit", 1, 7, ""},
        {"its balance", 1, 8, "17,170"},
        {"a credit", 41, 7, "2,500"},
        {"the debit side of a credit", 41, 6, ""},
        {"a filed fraction, as filed", 42, 6, "0.5"},
        {"the 累計", 44, 6, "647,801"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Cell(*window, c.row, c.column), QString::fromUtf8(c.text));
    }
}

// The CSV's save dialog is the ledger CSV's: UTF-8 or cp932, kept for the
// next time.
TEST_F(PeriodWindowChoosers, CsvIsWrittenInTheEncodingChosen) {
    const QTemporaryDir folder;
    setenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("settings"))), 1);
    ExportEnvironment environment;
    QString offered;
    environment.chooseCsvFile = [&](QWidget*, const QString& suggested) {
        offered = suggested;
        return std::optional<CsvTarget>(
            CsvTarget{folder.filePath(QStringLiteral("cash.csv")), CsvEncoding::Cp932});
    };
    PeriodLedgerWindow cp932(nullptr, inForce, 0, PeriodLedgerWindow::Account{"現金", 1},
                             YearMonth{2026, 4}, environment);
    cp932.CsvButton->click();
    EXPECT_EQ(offered, QStringLiteral("元帳_現金_2026年04月-2026年04月.csv"));
    std::ifstream csv(folder.filePath(QStringLiteral("cash.csv")).toStdString(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(csv)), {});
    // 現金 in Shift_JIS, without UTF-8's byte-order mark.
    EXPECT_NE(text.find("\n\x8C\xBB\x8B\xE0,2026/04/01,"), std::string::npos);
    EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(LastCsvChoice().encoding, CsvEncoding::Cp932);
    EXPECT_EQ(LastCsvChoice().path, folder.path());
}

// Ctrl+L with a period window open brings that window forward showing the
// account now on show, rather than opening a second one on the same spot.
TEST(PeriodWindowFromTheLedgerWindow, AskedForAgainItComesForwardWithTheAccountOnShow) {
    TempBooks books;
    WriteMayBooks(books);
    auto window = OpenWindow(books.basicPath());
    window->show();
    QAction* item = Menu::Instance().Item(QStringLiteral("ViewPeriodLedger"));
    const struct {
        const char* name;
        int row;  // of the account button in column 1
        const char* title;
    } cases[] = {
        {"the first asking opens it", 1, "期間元帳 現金"},
        {"asked for again with another account", 3, "期間元帳 売上"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickAccount(*window, 1, c.row);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        Menu::Instance().UpdateMenuItems();
        ASSERT_TRUE(item->isEnabled());
        QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
        const QList<PeriodLedgerWindow*> periods = window->findChildren<PeriodLedgerWindow*>();
        ASSERT_EQ(periods.size(), 1);
        EXPECT_EQ(periods[0]->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_TRUE(periods[0]->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(periods[0]));
    }
}
