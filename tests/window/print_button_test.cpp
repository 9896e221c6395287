#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <iterator>

#include "alist.h"
#include "company_names.h"
#include "dialog_print_job.h"
#include "grobal.h"
#include "menu.h"
#include "printmenu.h"
#include "screen_offset.h"
#include "shell_command.h"
#include "window_app.h"
#include "window_fixture.h"

namespace {

// The print dialog's surroundings for a test: the platform's print dialog
// prints into a PDF file in a folder of the test's own; messages are kept.
struct PrintAnswers {
    QTemporaryDir folder;
    QString pdfPath = folder.filePath(QStringLiteral("ledgers.pdf"));
    QStringList messages;
    int printDialogs = 0;
    // What 会社名... is answered.
    std::optional<CompanyNames> companyNames;

    PrintEnvironment environment() {
        return {[this](QPrinter& printer, QWidget*) {
                    ++printDialogs;
                    printer.setOutputFormat(QPrinter::PdfFormat);
                    printer.setOutputFileName(pdfPath);
                    return true;
                },
                [this](QWidget*, const QString& message) { messages << message; },
                {}};
    }
};

std::unique_ptr<Mototyou> OpenPrintingWindow(const TempBooks& books, PrintAnswers& answers) {
    EnsureWindowApp();
    Grobal::gBasicPath = books.basicPath();
    Grobal::gPrintSettings.clear();
    MototyouEnvironment environment{[] { return kMay2014; }, [] { return kFullHd; },
                                    PickMiddleMonth};
    environment.print = answers.environment();
    environment.askCompanyNames = [&answers](QWidget*, const std::optional<CompanyNames>&) {
        return answers.companyNames;
    };
    auto window = std::make_unique<Mototyou>(std::move(environment));
    AttachLedgerWindow(*window, UnexpectedPageSetup);
    window->Event_Open();
    return window;
}

int PdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QString content = QString::fromLatin1(file.readAll());
    return static_cast<int>(
        content.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

QList<PrintMenu*> OpenDialogs(const Mototyou& window) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.findChildren<PrintMenu*>();
}

// Clicks 印刷, picks a choice in the dialog it opens and clicks 印刷....
void PrintFromTheWindow(Mototyou& window, QRadioButton* PrintMenu::*choice) {
    QTest::mouseClick(window.PushButton2, Qt::LeftButton);
    const QList<PrintMenu*> dialogs = OpenDialogs(window);
    ASSERT_EQ(dialogs.size(), 1);
    (dialogs.front()->*choice)->setChecked(true);
    QTest::mouseClick(dialogs.front()->PushButton1, Qt::LeftButton);
}

class PrintButtonTest : public ::testing::Test {
  protected:
    void SetUp() override { WriteMayBooks(books); }

    TempBooks books;
    PrintAnswers answers;
};

TEST_F(PrintButtonTest, OpensANewModalPrintDialogEachTimeWithoutWaiting) {
    auto window = OpenPrintingWindow(books, answers);
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        QTest::mouseClick(window->PushButton2, Qt::LeftButton);
        const QList<PrintMenu*> dialogs = OpenDialogs(*window);
        ASSERT_EQ(dialogs.size(), 1);
        EXPECT_TRUE(dialogs.front()->isVisible());
        EXPECT_EQ(dialogs.front()->windowModality(), Qt::ApplicationModal);
        EXPECT_TRUE(dialogs.front()->RadioButton1->isChecked());
        QTest::mouseClick(dialogs.front()->PushButton2, Qt::LeftButton);
        EXPECT_TRUE(OpenDialogs(*window).isEmpty());
    }
    EXPECT_FALSE(QFile::exists(answers.pdfPath));
}

// The period chosen in one print dialog is where the next one opens, while
// the window is open; back on the month on show alone, the next opens there.
TEST_F(PrintButtonTest, ThePeriodChosenLastStaysChosen) {
    auto window = OpenPrintingWindow(books, answers);
    const struct {
        const char* name;
        QDate first, last;  // chosen, then キャンセル
    } cases[] = {
        {"April to May", QDate(2014, 4, 1), QDate(2014, 5, 1)},
        {"April to June", QDate(2014, 4, 1), QDate(2014, 6, 1)},
        {"a period across April is not one: April to June stays", QDate(2014, 3, 1),
         QDate(2014, 6, 1)},
        {"the month on show alone", QDate(2014, 5, 1), QDate(2014, 5, 1)},
    };
    const QDate expected[][2] = {
        {QDate(2014, 4, 1), QDate(2014, 5, 1)},
        {QDate(2014, 4, 1), QDate(2014, 6, 1)},
        {QDate(2014, 4, 1), QDate(2014, 6, 1)},
        {QDate(2014, 5, 1), QDate(2014, 5, 1)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        QTest::mouseClick(window->PushButton2, Qt::LeftButton);
        QList<PrintMenu*> dialogs = OpenDialogs(*window);
        ASSERT_EQ(dialogs.size(), 1);
        dialogs.front()->LastMonth->setDate(cases[i].last);
        dialogs.front()->FirstMonth->setDate(cases[i].first);
        QTest::mouseClick(dialogs.front()->PushButton2, Qt::LeftButton);

        QTest::mouseClick(window->PushButton2, Qt::LeftButton);
        dialogs = OpenDialogs(*window);
        ASSERT_EQ(dialogs.size(), 1);
        EXPECT_EQ(dialogs.front()->FirstMonth->date(), expected[i][0]);
        EXPECT_EQ(dialogs.front()->LastMonth->date(), expected[i][1]);
        EXPECT_FALSE(dialogs.front()->Problem->isVisibleTo(dialogs.front()));
        QTest::mouseClick(dialogs.front()->PushButton2, Qt::LeftButton);
    }
}

// The walk loads every account as a click would, but apart from the ledger
// on show: the window shows the account it showed, with its rows, totals and
// slips, its scroll position and the offsets as they were.
TEST_F(PrintButtonTest, EveryAccountPrintsAndTheWindowKeepsTheLedgerOnShow) {
    auto window = OpenPrintingWindow(books, answers);
    ClickAccount(*window, 1, 1);
    window->MainListScrollBar->setValue(2);
    const std::string shown = ShownLedger(*window);
    PrintFromTheWindow(*window, &PrintMenu::RadioButton2);
    EXPECT_TRUE(OpenDialogs(*window).isEmpty());
    EXPECT_TRUE(answers.messages.isEmpty());
    // 現金, 売掛金, 売上, 仕入, 買掛金 and 仮払消費税: the *** button is
    // skipped and the unnamed one ends the walk.
    EXPECT_EQ(PdfPageCount(answers.pdfPath), 6);
    EXPECT_EQ(window->KamokuName->text(), QStringLiteral("現金"));
    EXPECT_EQ(ShownLedger(*window), shown);
    EXPECT_EQ(window->KariTotal->text(), QStringLiteral("11,000"));
    EXPECT_EQ(window->MainListScrollBar->value(), 2);
    EXPECT_EQ(gScreenX, 0);
    EXPECT_EQ(gScreenY, 0);
}

// An unnamed record of the account list leaves an empty button between two
// accounts; both choices of the walk go on past it.
TEST_F(PrintButtonTest, AnEmptyButtonBetweenAccountsDoesNotEndTheWalk) {
    books.accounts({{"現金", "0", ""},
                    {"", "0", ""},
                    {"売上", "1", ""},
                    {"仕入", "5", ""},
                    {"売掛金", "0", ""}});
    const struct Case {
        const char* name;
        QRadioButton* PrintMenu::*choice;
        int pages;
    } cases[] = {
        {"every account", &PrintMenu::RadioButton2, 4},
        {"accounts with postings", &PrintMenu::RadioButton1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(answers.pdfPath);
        auto window = OpenPrintingWindow(books, answers);
        PrintFromTheWindow(*window, c.choice);
        EXPECT_EQ(PdfPageCount(answers.pdfPath), c.pages);
    }
}

TEST_F(PrintButtonTest, TheDefaultChoicePrintsTheAccountsWithPostings) {
    auto window = OpenPrintingWindow(books, answers);
    PrintFromTheWindow(*window, &PrintMenu::RadioButton1);
    // 売掛金 has no posting in May.
    EXPECT_EQ(PdfPageCount(answers.pdfPath), 5);
}

TEST_F(PrintButtonTest, TheAccountOnShowPrintsAsItStands) {
    auto window = OpenPrintingWindow(books, answers);
    ClickAccount(*window, 1, 3);
    window->MainList->Cell.set(2, 4, "edited on screen");
    PrintFromTheWindow(*window, &PrintMenu::RadioButton3);
    EXPECT_EQ(PdfPageCount(answers.pdfPath), 1);
    EXPECT_EQ(window->MainList->Cell.at(2, 4), "edited on screen") << "nothing is reloaded";
}

// An empty grid has nothing to print, and the user is told so instead of
// being shown the print dialog.
TEST_F(PrintButtonTest, AnEmptyGridPrintsNothing) {
    auto window = OpenPrintingWindow(books, answers);
    PrintFromTheWindow(*window, &PrintMenu::RadioButton3);
    EXPECT_TRUE(OpenDialogs(*window).isEmpty());
    EXPECT_EQ(answers.messages, QStringList{kNothingToPrint});
    EXPECT_EQ(answers.printDialogs, 0);
    EXPECT_FALSE(QFile::exists(answers.pdfPath));
}

// 会社名... keeps the names in the books' 設定/会社名; from then on the
// title and every page name that company.
TEST_F(PrintButtonTest, TheCompanyNamesSetAreKeptInTheBooksAndPrinted) {
    auto window = OpenPrintingWindow(books, answers);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("総勘定元帳"));
    answers.companyNames = CompanyNames{"合同会社みなせ商事", "Minase Trading LLC"};
    Menu::Instance().UpdateMenuItems();
    QAction* item = Menu::Instance().Item(QStringLiteral("FileCompanyNames"));
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_TRUE(answers.messages.isEmpty());
    EXPECT_EQ(ReadCompanyNames(books.basicPath()), answers.companyNames);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("総勘定元帳 — 合同会社みなせ商事"));

    ClickAccount(*window, 1, 1);
    for (QRadioButton* PrintMenu::*choice : {&PrintMenu::RadioButton3, &PrintMenu::RadioButton2}) {
        QFile::remove(answers.pdfPath);
        PrintFromTheWindow(*window, choice);
        const std::string text = WithoutWhiteSpace(
            Output("pdftotext -enc UTF-8 " + Quoted(answers.pdfPath.toStdString()) + " -"));
        EXPECT_NE(text.find("みなせ商事"), std::string::npos);
        EXPECT_NE(text.find("MinaseTradingLLC"), std::string::npos);
        EXPECT_EQ(text.find("朝霧工房"), std::string::npos);
    }
}

// A cancelled dialog, or names that cannot be saved, change nothing.
TEST_F(PrintButtonTest, CompanyNamesNotSavedChangeNothing) {
    auto window = OpenPrintingWindow(books, answers);
    window->_FileCompanyNames_Action();
    EXPECT_FALSE(std::filesystem::exists(books.base() / "設定" / "会社名"));
    std::filesystem::create_directories(books.base() / "設定" / "会社名");
    answers.companyNames = CompanyNames{"みなせ", "Minase"};
    window->_FileCompanyNames_Action();
    ASSERT_EQ(answers.messages.size(), 1);
    EXPECT_TRUE(answers.messages[0].startsWith(QStringLiteral("会社名を「")));
    EXPECT_TRUE(answers.messages[0].endsWith(QStringLiteral("会社名は前のままです。")));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("総勘定元帳"));
}

}  // namespace
