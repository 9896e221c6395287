// On a screen lower (or narrower) than the window its content scrolls: the
// keys that move among the account buttons and the controls bring what they
// reach into view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "cellbutton.h"
#include "window_fixture.h"

namespace {

const QSize kLaptop(1366, 768);
const QSize kNetbook(1024, 600);

// Accounts 科目001 to 科目121 down the columns: every row of the first
// eight columns and the first row of the ninth.
void WriteManyAccounts(const TempBooks& books) {
    std::vector<AccountRecord> accounts;
    for (int i = 1; i <= 121; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "%03d", i);
        accounts.push_back({"科目" + std::string(name), "0", ""});
    }
    books.accounts(accounts);
}

std::unique_ptr<Mototyou> OpenActiveOn(const TempBooks& books, QSize screen) {
    auto window = OpenWindow(books.basicPath(), kMay2014, PickMiddleMonth, screen);
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window;
}

QScrollArea& Scroller(const Mototyou& window) {
    return *qobject_cast<QScrollArea*>(window.centralWidget());
}

// Whether `area` of `control` lies wholly inside the scrolled view.
bool InView(const Mototyou& window, const QWidget& control, const QRect& area) {
    const QWidget& viewport = *Scroller(window).viewport();
    return viewport.rect().contains(QRect(control.mapTo(&viewport, area.topLeft()), area.size()));
}

bool ButtonInView(const Mototyou& window, int column, int row) {
    return InView(window, *window.MainButton, window.MainButton->ButtonRect(column, row));
}

void ScrollTo(const Mototyou& window, int across, int down) {
    Scroller(window).horizontalScrollBar()->setValue(across);
    Scroller(window).verticalScrollBar()->setValue(down);
}

}  // namespace

TEST(SmallScreenKeysTest, TheAccountKeysBringTheButtonOnShowIntoView) {
    struct Case {
        const char* name;
        QSize screen;
        ButtonCell from;
        Qt::Key key;
        ButtonCell to;
    };
    const Case cases[] = {
        {"down into a row below the view", kLaptop, {1, 13}, Qt::Key_Down, {1, 14}},
        {"up within rows below the view", kLaptop, {1, 15}, Qt::Key_Up, {1, 14}},
        {"down into a column right of the view", kNetbook, {8, 15}, Qt::Key_Down, {9, 1}},
        {"up into the last row of a column", kNetbook, {9, 1}, Qt::Key_Up, {8, 15}},
    };
    TempBooks books;
    WriteManyAccounts(books);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = OpenActiveOn(books, c.screen);
        ClickAccount(*window, c.from.column, c.from.row);
        // The user has scrolled back to the top left, the grid in view.
        ScrollTo(*window, 0, 0);
        ASSERT_FALSE(ButtonInView(*window, c.to.column, c.to.row));
        QTest::keyClick(window.get(), c.key, Qt::ControlModifier);
        EXPECT_EQ(window->MainButton->PushButtonCol(), c.to.column);
        EXPECT_EQ(window->MainButton->PushButtonRow(), c.to.row);
        EXPECT_TRUE(ButtonInView(*window, c.to.column, c.to.row));
    }
}

// A button already in view is shown where it is: the content does not jump.
TEST(SmallScreenKeysTest, AButtonInViewLeavesTheScrollAsItIs) {
    TempBooks books;
    WriteManyAccounts(books);
    auto window = OpenActiveOn(books, kLaptop);
    ClickAccount(*window, 1, 2);
    const int bottom = Scroller(*window).verticalScrollBar()->maximum();
    ScrollTo(*window, 0, bottom);
    QTest::keyClick(window.get(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(window->KamokuName->text(), QStringLiteral("科目003"));
    EXPECT_EQ(Scroller(*window).verticalScrollBar()->value(), bottom);
}

// 印刷 and 終了 lie at the top: Tab brings the one it focuses into view from
// the bottom of the content.
TEST(SmallScreenKeysTest, TabBringsTheFocusedControlIntoView) {
    TempBooks books;
    WriteMayBooks(books);
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        auto window = OpenActiveOn(books, kLaptop);
        Scroller(*window).setFocus();
        ScrollTo(*window, 0, Scroller(*window).verticalScrollBar()->maximum());
        ASSERT_FALSE(InView(*window, *window->PushButton2, window->PushButton2->rect()));
        QTest::keyClick(QApplication::focusWidget(), key);
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(InView(*window, *focused, focused->rect())) << focused->text().toStdString();
    }
}
