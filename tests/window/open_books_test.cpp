#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <filesystem>
#include <fstream>

#include "alist.h"
#include "cellbutton.h"
#include "grobal.h"
#include "menu.h"
#include "period_ledger_window.h"
#include "window_app.h"
#include "window_fixture.h"

namespace fs = std::filesystem;

namespace {

// A window over `first` whose 帳簿フォルダを開く... answers `next` (nothing
// for a cancel); the pickers it shows are counted.
struct OpenBooksWindow {
    OpenBooksWindow(const TempBooks& first, std::optional<std::string> next) {
        EnsureWindowApp();
        Grobal::gBasicPath = first.basicPath();
        MototyouEnvironment environment{[] { return kMay2014; }, [] { return kFullHd; },
                                        [this](CalendarWindow& picker) {
                                            ++pickers;
                                            PickMiddleMonth(picker);
                                        }};
        environment.chooseBooksFolder = [next](QWidget*) { return next; };
        window = std::make_unique<Mototyou>(std::move(environment));
        AttachLedgerWindow(*window, UnexpectedPageSetup);
        window->Event_Open();
    }

    void Open() {
        Menu::Instance().UpdateMenuItems();
        QAction* item = Menu::Instance().Item(QStringLiteral("FileOpenBooks"));
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
    }

    int pickers = 0;
    std::unique_ptr<Mototyou> window;
};

void WriteOtherBooks(const TempBooks& books) {
    books.accounts({{"普通預金", "0", ""}, {"雑収入", "1", ""}});
    fs::create_directories(books.base() / "設定");
    std::ofstream(books.base() / "設定" / "元帳プリンター設定", std::ios::binary) << "other setup";
}

}  // namespace

TEST(OpenBooks, AnotherFolderBringsItsAccountsPageSetupAndAMonthPicker) {
    const TempBooks may, other;
    WriteMayBooks(may);
    WriteOtherBooks(other);
    OpenBooksWindow open(may, other.basicPath());
    ClickAccount(*open.window, 1, 1);
    ASSERT_EQ(open.window->KamokuName->text(), QStringLiteral("現金"));

    open.Open();

    const ButtonTables& buttons = open.window->MainButton->Tables();
    EXPECT_EQ(Grobal::gBasicPath, other.basicPath());
    EXPECT_EQ(Grobal::gPrintSettings, "other setup");
    EXPECT_EQ(buttons.ButtonName[1][1], "普通預金");
    EXPECT_EQ(buttons.ButtonName[1][2], "雑収入");
    // The May books had more accounts: none of them is left on a button.
    EXPECT_EQ(buttons.ButtonName[1][3], "");
    EXPECT_EQ(buttons.ButtonName[1][5], "");
    EXPECT_EQ(open.window->KamokuName->text(), QString());
    EXPECT_EQ(open.window->MainList->Cell.at(1, 4), "");
    EXPECT_EQ(open.pickers, 2);
}

TEST(OpenBooks, CancelKeepsTheBooksOnShow) {
    const TempBooks may;
    WriteMayBooks(may);
    OpenBooksWindow open(may, std::nullopt);

    open.Open();

    EXPECT_EQ(Grobal::gBasicPath, may.basicPath());
    EXPECT_EQ(open.window->MainButton->Tables().ButtonName[1][1], "現金");
    EXPECT_EQ(open.pickers, 1);
}

// A period window shows an account of the books it was opened on: when
// another books folder is opened, it closes.
TEST(OpenBooks, PeriodWindowsOfTheBooksLeftBehindClose) {
    const TempBooks may, other;
    WriteMayBooks(may);
    WriteOtherBooks(other);
    OpenBooksWindow open(may, other.basicPath());
    ClickAccount(*open.window, 1, 1);
    open.window->_ViewPeriodLedger_Action();
    QPointer<PeriodLedgerWindow> period = open.window->findChild<PeriodLedgerWindow*>();
    ASSERT_FALSE(period.isNull());
    ASSERT_TRUE(period->isVisible());

    open.Open();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(period.isNull());
}

// The title names the company of the books in force; books that name none
// keep the plain title, and the next books folder brings its own.
TEST(OpenBooks, TheTitleNamesTheCompanyOfTheBooksInForce) {
    const TempBooks named, plain;
    WriteMayBooks(named);
    WriteOtherBooks(plain);
    std::ofstream(named.base() / "設定" / "会社名") << "株式会社みなせ商事\nMinase Trading\n";
    OpenBooksWindow open(named, plain.basicPath());
    EXPECT_EQ(open.window->windowTitle(), QStringLiteral("総勘定元帳 — 株式会社みなせ商事"));
    open.Open();
    EXPECT_EQ(open.window->windowTitle(), QStringLiteral("総勘定元帳"));
}
