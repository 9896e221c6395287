/*
 * Checks the menu bar the ledger window builds: the three menus, their items in order with
 * captions, shortcuts and enabled states, and how opening a menu or calling UpdateMenuItems
 * recomputes those states. It also checks the CSV item following whether a ledger is on show, and
 * the print, about and quit commands reached by shortcut or trigger. MenuTest opens a window over
 * empty temporary books and waits until it is active. TearDown closes any visible about boxes and
 * runs pending deferred deletions, so no window leaks into the next test. Menu::Instance() is the
 * window's own menu bar, so items can be driven through either.
 */
#include "menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "aboutwindow.h"
#include "printmenu.h"
#include "window_fixture.h"

namespace {

// One expected entry; rows are compared by position with the menu's actions.
struct ItemRow {
    const char* name;
    const char* caption;  // "-" for a separator
    QKeySequence shortcut;
    bool enabled;  // after a menu update with the ledger window open
};

// The menu is found by object name among the bar's descendants. An unknown name yields an empty
// list, which then fails the size check in ExpectItems instead of dereferencing null.
QList<QAction*> ItemsOf(const Mototyou& window, const char* menuName) {
    const QMenu* menu = window.menuBar()->findChild<QMenu*>(QString::fromLatin1(menuName));
    return menu ? menu->actions() : QList<QAction*>{};
}

void ExpectItems(const Mototyou& window, const char* menuName, const std::vector<ItemRow>& rows) {
    const QList<QAction*> items = ItemsOf(window, menuName);
    // An ASSERT inside a helper returns from the helper only: the caller's later ExpectItems calls
    // still run.
    ASSERT_EQ(static_cast<std::size_t>(items.size()), rows.size()) << menuName;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        const QAction& item = *items[i];
        EXPECT_EQ(item.objectName(), QString::fromLatin1(rows[i].name));
        // For separators only the object name and the separator flag are checked; caption,
        // shortcut and enabled state are skipped.
        if (QString::fromUtf8(rows[i].caption) == QLatin1String("-")) {
            EXPECT_TRUE(item.isSeparator());
            continue;
        }
        EXPECT_EQ(item.text(), QString::fromUtf8(rows[i].caption));
        EXPECT_EQ(item.shortcut(), rows[i].shortcut);
        EXPECT_EQ(item.isEnabled(), rows[i].enabled);
    }
}

// Enabled states are those after a menu update on a freshly opened window with no account clicked.
const std::vector<ItemRow> kFileMenu{
    // Disabled: the test window is given no way to ask for a folder.
    {"FileOpenBooks", "帳簿フォルダを開く...", QKeySequence(Qt::CTRL | Qt::Key_O), false},
    {"FilePageSetup", "用紙設定...", {}, true},
    {"FileCompanyNames", "会社名...", {}, true},
    {"Print", "印刷...", QKeySequence(Qt::CTRL | Qt::Key_P), true},
    {"FileExportCsv", "CSV書き出し...", {}, false},  // no ledger on show yet
    {"UntitledMenu3", "-", {}, false},
    {"FileQuit", "終了", QKeySequence(Qt::CTRL | Qt::Key_Q), true},
};
// The about item sits in this menu, and it is the only entry here that is enabled.
const std::vector<ItemRow> kEditMenu{
    {"EditUndo", "取り消し", QKeySequence(Qt::CTRL | Qt::Key_Z), false},
    {"UntitledMenu1", "-", {}, false},
    {"EditCut", "カット", QKeySequence(Qt::CTRL | Qt::Key_X), false},
    {"EditCopy", "コピー", QKeySequence(Qt::CTRL | Qt::Key_C), false},
    {"EditPaste", "ペースト", QKeySequence(Qt::CTRL | Qt::Key_V), false},
    {"EditClear", "クリア", {}, false},
    {"AppleU", "ミナセルについて...", {}, true},
};
const std::vector<ItemRow> kViewMenu{
    {"ViewPreviousMonth", "前月", QKeySequence(Qt::CTRL | Qt::Key_Left), true},
    {"ViewNextMonth", "翌月", QKeySequence(Qt::CTRL | Qt::Key_Right), true},
    {"ViewPreviousAccount", "前の科目", QKeySequence(Qt::CTRL | Qt::Key_Up), true},
    {"ViewNextAccount", "次の科目", QKeySequence(Qt::CTRL | Qt::Key_Down), true},
    {"ViewSearch", "検索...", QKeySequence(Qt::CTRL | Qt::Key_F), true},
    {"ViewPeriodLedger", "期間元帳...", QKeySequence(Qt::CTRL | Qt::Key_L),
     false},  // no account yet
    {"ViewTrialBalance", "残高試算表...", QKeySequence(Qt::CTRL | Qt::Key_T), true},
};

// A closed box still awaiting deletion is not visible, so it is not counted. Boxes with a parent
// still appear here, because topLevelWidgets lists every window.
std::vector<AboutWindow*> OpenAboutBoxes() {
    std::vector<AboutWindow*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<AboutWindow*>(widget);
        if (box != nullptr && box->isVisible()) boxes.push_back(box);
    }
    return boxes;
}

// Runs the posted deletions of closed windows.
void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Shortcuts are only delivered to the active window, so every test starts from the window
        // being active.
        window = OpenWindow(books.basicPath());
        window->activateWindow();
        // Shortcuts reach the active window only.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override {
        // close() leaves each box waiting on deferred deletion, which the next call then carries
        // out.
        for (AboutWindow* box : OpenAboutBoxes()) box->close();
        DeleteClosedWindows();
    }
    TempBooks books;
    std::unique_ptr<Mototyou> window;
};

}  // namespace

// Menus are matched by object name as well as by title.
TEST_F(MenuTest, BarHoldsFileEditAndViewWithTheirItemsInOrder) {
    const QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("ファイル"));
    EXPECT_EQ(menus[0]->menu()->objectName(), QStringLiteral("UntitledMenu2"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("編集"));
    EXPECT_EQ(menus[1]->menu()->objectName(), QStringLiteral("UntitledMenu0"));
    EXPECT_EQ(menus[2]->text(), QStringLiteral("表示"));
    EXPECT_EQ(menus[2]->menu()->objectName(), QStringLiteral("ViewMenu"));
    ExpectItems(*window, "UntitledMenu2", kFileMenu);
    ExpectItems(*window, "UntitledMenu0", kEditMenu);
    ExpectItems(*window, "ViewMenu", kViewMenu);
    EXPECT_EQ(&Menu::Instance(), window->menuBar());
}

// Every named action is first forced on. Popping the edit menu up must then recompute the states,
// so all three tables match again. Actions with no object name are left as they were.
TEST_F(MenuTest, OpeningAMenuDisablesWhatTheWindowDoesNotEnable) {
    for (QAction* item : window->menuBar()->findChildren<QAction*>()) {
        if (!item->objectName().isEmpty()) item->setEnabled(true);
    }
    QMenu* edit = window->menuBar()->findChild<QMenu*>(QStringLiteral("UntitledMenu0"));
    // popup() emits aboutToShow; hiding at once keeps the menu from staying open over the rest of
    // the test.
    edit->popup(QPoint(0, 0));
    edit->hide();
    ExpectItems(*window, "UntitledMenu2", kFileMenu);
    ExpectItems(*window, "UntitledMenu0", kEditMenu);
    ExpectItems(*window, "ViewMenu", kViewMenu);
}

// Books with May entries are needed so that clicking cell (1,1) puts a ledger on show; until then
// the item stays off, even after an update.
TEST(CsvMenuItemTest, IsEnabledOnceALedgerIsOnShow) {
    TempBooks books;
    WriteMayBooks(books);
    auto window = OpenWindow(books.basicPath());
    QAction& item = *Menu::Instance().Item(QStringLiteral("FileExportCsv"));
    Menu::Instance().UpdateMenuItems();
    EXPECT_FALSE(item.isEnabled());
    ClickAccount(*window, 1, 1);
    Menu::Instance().UpdateMenuItems();
    EXPECT_TRUE(item.isEnabled());
}

// The about item is disabled and given Ctrl+B, yet the key press must still open one box. This
// shows the shortcut path updates menu states before acting, instead of obeying the stale flag.
// The shortcut is then cleared again.
TEST_F(MenuTest, AShortcutActsAfterAMenuUpdate) {
    QAction* about = Menu::Instance().Item(QStringLiteral("AppleU"));
    about->setEnabled(false);
    about->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    QTest::keyClick(window.get(), Qt::Key_B, Qt::ControlModifier);
    about->setShortcut({});
    EXPECT_EQ(OpenAboutBoxes().size(), 1u);
}

// Same filter as OpenAboutBoxes: only dialogs still visible are counted.
std::vector<PrintMenu*> OpenPrintDialogs() {
    std::vector<PrintMenu*> dialogs;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<PrintMenu*>(widget); dialog && dialog->isVisible()) {
            dialogs.push_back(dialog);
        }
    }
    return dialogs;
}

TEST_F(MenuTest, CtrlPOpensANewModalPrintDialogEachTime) {
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(OpenPrintDialogs().size(), 1u);
    // The QPointer turns null once the dialog is deleted. That is how the test shows
    // PushButton2_Action, followed by the deferred deletions, removed it.
    QPointer<PrintMenu> first = OpenPrintDialogs().front();
    EXPECT_EQ(first->windowTitle(), QStringLiteral("印刷内容選択"));
    // The dialog blocks the ledger window: a second Ctrl+P does nothing.
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(OpenPrintDialogs().size(), 1u);
    first->PushButton2_Action();
    DeleteClosedWindows();
    EXPECT_TRUE(first.isNull());

    // With the first dialog gone, Ctrl+P must open a fresh one.
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(OpenPrintDialogs().size(), 1u);
    OpenPrintDialogs().front()->PushButton2_Action();
    DeleteClosedWindows();
}

// Two triggers must give two distinct boxes, each non-modal and parented to the ledger window.
TEST_F(MenuTest, EachAboutCommandMakesANewBoxWithTheTitleAndVersion) {
    QAction* about = Menu::Instance().Item(QStringLiteral("AppleU"));
    about->trigger();
    about->trigger();
    const std::vector<AboutWindow*> boxes = OpenAboutBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0], boxes[1]);
    for (const AboutWindow* box : boxes) {
        EXPECT_EQ(box->AppNameText->text(), QStringLiteral("総勘定元帳"));
        EXPECT_EQ(box->VerText->text(), QStringLiteral("総勘定元帳 3.0.0"));
        EXPECT_FALSE(box->isModal());
        EXPECT_EQ(box->parentWidget(), window.get());
    }
}

TEST_F(MenuTest, ReturnPressesOkAndTheBoxGoesAway) {
    Menu::Instance().Item(QStringLiteral("AppleU"))->trigger();
    ASSERT_EQ(OpenAboutBoxes().size(), 1u);
    QPointer<AboutWindow> box = OpenAboutBoxes().front();
    EXPECT_TRUE(box->PushButton1->isDefault());
    // The key goes where the keyboard sends it: to the active window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->isActiveWindow(); }));
    // Return works only because OK is the default button of the box that is active.
    QTest::keyClick(QApplication::activeWindow(), Qt::Key_Return);
    EXPECT_TRUE(OpenAboutBoxes().empty());
    DeleteClosedWindows();
    EXPECT_TRUE(box.isNull());
}

TEST_F(MenuTest, AboutBoxLaysOutItsControlsOnAPlainWhiteBox) {
    Menu::Instance().Item(QStringLiteral("AppleU"))->trigger();
    ASSERT_EQ(OpenAboutBoxes().size(), 1u);
    AboutWindow& box = *OpenAboutBoxes().front();
    // A 300 by 300 frameless box. The samples are the centre area at (150,200) for the white fill,
    // and the left edge and bottom-right corner for the grey edge.
    EXPECT_EQ(box.size(), QSize(300, 300));
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_TRUE(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(box.palette().color(QPalette::Window), QColor(Qt::white));
    // White inside a thin grey edge.
    QImage picture(box.size(), QImage::Format_RGB32);
    box.render(&picture);
    EXPECT_EQ(QColor(picture.pixel(150, 200)), QColor(Qt::white));
    EXPECT_EQ(QColor(picture.pixel(0, 150)), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(QColor(picture.pixel(299, 299)), QColor(0x80, 0x80, 0x80));
    struct Case {
        const char* name;
        const QWidget* control;
        QRect rect;
        int fontSize;
    };
    const Case cases[] = {
        {"AppNameText", box.AppNameText, {50, 36, 200, 35}, 18},
        {"PushButton1", box.PushButton1, {50, 247, 200, 20}, 12},
        {"StaticText3", box.StaticText3, {50, 142, 200, 16}, 12},
        {"VerText", box.VerText, {50, 76, 200, 16}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.control->geometry(), c.rect);
        EXPECT_EQ(c.control->font().family(), QStringLiteral("Osaka"));
        EXPECT_EQ(c.control->font().pixelSize(), c.fontSize);
        // Osaka is not installed; it must land on the Japanese face it is
        // mapped to, not on whatever the font machinery falls back to.
        EXPECT_EQ(QFontInfo(c.control->font()).family(), QStringLiteral("IPAPGothic"));
    }
    EXPECT_EQ(box.PushButton1->text(), QStringLiteral("OK"));
    EXPECT_FALSE(box.StaticText3->text().isEmpty());
}

TEST_F(MenuTest, QuitEndsTheProgramAsTheEndButtonDoes) {
    QTimer::singleShot(0, window.get(),
                       [&] { QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier); });
    // Another status ends the loop should the shortcut not quit, so that a
    // fault fails the test instead of hanging it.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(60000);
    // The Ctrl+Q press is queued on a zero-delay timer, so it runs inside exec(). A return of 0
    // means quitting ended the loop; 99 means the 60-second guard fired.
    EXPECT_EQ(QCoreApplication::exec(), 0);
}
