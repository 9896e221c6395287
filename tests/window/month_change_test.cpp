// What the window offers after 変更 has emptied the ledger: nothing that
// needs a ledger on show.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "framed_rectangle.h"
#include "grobal.h"
#include "ledger_window_shell.h"
#include "menu.h"
#include "printmenu.h"
#include "window_app.h"
#include "window_fixture.h"

namespace {

namespace fs = std::filesystem;

struct Told {
    QStringList messages;
    std::optional<CsvTarget> csvTarget;
};

std::unique_ptr<Mototyou> OpenTold(const TempBooks& books, Told& told) {
    EnsureWindowApp();
    // The CSV choice is kept in the user's settings: here, the test's own.
    setenv("XDG_CONFIG_HOME", (books.base().parent_path() / "settings").c_str(), 1);
    Grobal::gBasicPath = books.basicPath();
    MototyouEnvironment environment{[] { return kMay2014; }, [] { return kFullHd; },
                                    PickMiddleMonth};
    environment.print.showMessage = [&told](QWidget*, const QString& message) {
        told.messages << message;
    };
    environment.chooseCsvFile = [&told](QWidget*, const QString&) { return told.csvTarget; };
    auto window = std::make_unique<Mototyou>(std::move(environment));
    AttachLedgerWindow(*window, UnexpectedPageSetup);
    window->Event_Open();
    return window;
}

void ChangeMonth(Mototyou& window) {
    QTest::mousePress(window.Rectangle10, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
}

bool CsvItemEnabled() {
    Menu::Instance().UpdateMenuItems();
    return Menu::Instance().Item(QStringLiteral("FileExportCsv"))->isEnabled();
}

// The print dialog the 印刷 button opens, and whether it offers the account
// on show.
bool PrintDialogOffersTheAccountOnShow(Mototyou& window) {
    window.PushButton2->click();
    PrintMenu* dialog = window.findChild<PrintMenu*>();
    EXPECT_NE(dialog, nullptr);
    if (dialog == nullptr) return false;
    const bool offered = dialog->RadioButton3->isEnabled();
    dialog->PushButton2->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return offered;
}

TEST(MonthChangeTest, WithNoLedgerOnShowItsCommandsAreOffAndNoNameStandsOverTheGrid) {
    TempBooks books;
    WriteMayBooks(books);
    Told told;
    auto window = OpenTold(books, told);
    ClickAccount(*window, 1, 1);
    EXPECT_TRUE(CsvItemEnabled());
    EXPECT_TRUE(PrintDialogOffersTheAccountOnShow(*window));
    EXPECT_FALSE(window->KamokuName->isHidden());

    ChangeMonth(*window);
    EXPECT_FALSE(CsvItemEnabled());
    EXPECT_FALSE(PrintDialogOffersTheAccountOnShow(*window));
    EXPECT_TRUE(window->KamokuName->isHidden());
    // The account is remembered for the next click and the month keys.
    EXPECT_EQ(window->KamokuName->text(), QStringLiteral("現金"));

    ClickAccount(*window, 1, 3);
    EXPECT_TRUE(CsvItemEnabled());
    EXPECT_TRUE(PrintDialogOffersTheAccountOnShow(*window));
    EXPECT_FALSE(window->KamokuName->isHidden());
    EXPECT_EQ(window->KamokuName->text(), QStringLiteral("売上"));
    EXPECT_TRUE(told.messages.isEmpty());
}

// Reached however it is reached, CSV書き出し with no ledger on show writes no
// file and says so.
TEST(MonthChangeTest, ACsvExportThatWritesNothingSaysSo) {
    TempBooks books;
    WriteMayBooks(books);
    Told told;
    const fs::path csv = books.base().parent_path() / "nothing.csv";
    told.csvTarget = CsvTarget{QString::fromStdString(csv.string()), CsvEncoding::Utf8};
    auto window = OpenTold(books, told);
    ClickAccount(*window, 1, 1);
    ChangeMonth(*window);
    window->_FileExportCsv_Action();
    EXPECT_EQ(told.messages, QStringList{kNothingToWriteAsCsv});
    EXPECT_FALSE(fs::exists(csv));
}

}  // namespace
