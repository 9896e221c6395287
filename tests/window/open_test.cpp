/*
 * Checks what opening the ledger window does: the date text taken from today's month, and where
 * the window is placed on screens that fit it and on screens too small for it. It also checks the
 * globals and settings folder that opening sets up, the account button table filled from the
 * account list, the grid's columns and scroll range, and the month picker that is shown last. Each
 * case opens its own window through OpenWindow, passing a chosen today, a picker callback and a
 * screen size where the test depends on them.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <filesystem>

#include "alist.h"
#include "cellbutton.h"
#include "grobal.h"
#include "window_fixture.h"

namespace {

// A picker callback that makes no choice, for tests that do not depend on which month is picked.
void LeavePickerUntouched(CalendarWindow&) {}

}  // namespace

// The month is written with two digits, and the day has no effect. For example, 2025-01-31 gives
// 2025年01月現在.
TEST(OpenTest, DateFieldShowsTodaysMonthWithATwoDigitMonth) {
    struct Case {
        const char* name;
        QDate today;
        QString text;
    };
    const Case cases[] = {
        {"January", QDate(2025, 1, 31), QStringLiteral("2025年01月現在")},
        {"December", QDate(2024, 12, 1), QStringLiteral("2024年12月現在")},
        {"May", QDate(2024, 5, 15), QStringLiteral("2024年05月現在")},
    };
    // One books folder serves every case; each case opens a fresh window over it.
    TempBooks books;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = OpenWindow(books.basicPath(), c.today, LeavePickerUntouched);
        EXPECT_EQ(window->DateField->text(), c.text);
    }
}

// The origin is half the spare space, truncated. On 1920x1080, (1920 - 1114) / 2 = 403 and (1080 -
// 935) / 2 = 72.5, which becomes 72. A 3840x2160 screen at scale 2 is 1920x1080 logically, so it
// gives the same origin.
TEST(OpenTest, AWindowThatFitsIsCentredOnTheScreen) {
    struct Case {
        const char* name;
        QSize screen;
        QPoint origin;
    };
    const Case cases[] = {
        {"full HD", {1920, 1080}, {403, 72}},
        {"3840 x 2160 at scale 2", {1920, 1080}, {403, 72}},
        {"larger than full HD", {2560, 1440}, {723, 252}},
        // The offscreen platform puts a frame of 2 pixels round the window.
        {"halves truncate towards zero", {1119, 1074}, {2, 69}},
    };
    TempBooks books;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = OpenWindow(books.basicPath(), kMay2014, LeavePickerUntouched, c.screen);
        // Placed by its content area, before it is shown: a frame added when
        // shown does not move it.
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->geometry().topLeft(), c.origin);
        EXPECT_EQ(window->centralWidget()->size(), QSize(1114, 935));
    }
}

// A screen lower than the window: the window keeps inside the screen, menu
// bar at its top, and its content scrolls so that the month frame at the top
// and the last row of account buttons at the bottom can both be brought into
// view, at their own size.
TEST(OpenTest, OnASmallScreenTheWholeWindowStaysReachable) {
    struct Case {
        const char* name;
        QSize screen;
    };
    const Case cases[] = {
        {"1366 x 768", {1366, 768}},
        {"1440 x 900", {1440, 900}},
        {"just too low", {1117, 938}},
        {"narrower than the window", {1024, 600}},
    };
    TempBooks books;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = OpenWindow(books.basicPath(), kMay2014, LeavePickerUntouched, c.screen);
        // The window's geometry, which excludes the frame, must fit inside a screen placed at the
        // origin.
        const QRect screen(QPoint(), c.screen);
        EXPECT_TRUE(screen.contains(window->geometry()))
            << window->geometry().x() << "," << window->geometry().y();
        EXPECT_EQ(window->menuBar()->geometry().top(), 0);
        // On these screens the central widget is a scroll area wrapping the 1114 by 935 content.
        auto* scroller = qobject_cast<QScrollArea*>(window->centralWidget());
        ASSERT_NE(scroller, nullptr);
        EXPECT_EQ(scroller->widget()->size(), QSize(1114, 935));
        // Scrolling reaches every edge of the content.
        const QRect viewport = scroller->viewport()->rect();
        // The vertical maximum must be exactly the content height less the viewport height, so the
        // last row of pixels can be reached. Horizontally the maximum is 0 when the viewport is
        // already wide enough.
        EXPECT_EQ(scroller->verticalScrollBar()->maximum(), 935 - viewport.height());
        EXPECT_EQ(scroller->horizontalScrollBar()->maximum(), std::max(0, 1114 - viewport.width()));
        for (QWidget* control : std::initializer_list<QWidget*>{
                 window->DateField, window->AllKasiTotal, window->PushButton1}) {
            // Zero margins ask for the control to be brought into view with no spare room; its
            // mapped rectangle must then fit in the viewport.
            scroller->ensureWidgetVisible(control, 0, 0);
            const QRect shown(control->mapTo(scroller->viewport(), QPoint()), control->size());
            EXPECT_TRUE(viewport.contains(shown)) << control->objectName().toStdString();
        }
        // The last row of account buttons comes into view.
        scroller->ensureWidgetVisible(window->MainButton, 0, 0);
        const int bottom = window->MainButton->mapTo(scroller->viewport(), QPoint()).y() +
                           window->MainButton->height();
        // The button table may be taller than the viewport, so only its bottom edge is checked. It
        // must be within the viewport and below its top.
        EXPECT_LE(bottom, viewport.height());
        EXPECT_GT(bottom, 0);
    }
}

TEST(OpenTest, SetsTheGlobalsKeepsTheBasePathAndMakesTheSettingsFolder) {
    TempBooks books;
    // The settings folder must not exist beforehand, so the check after opening shows that opening
    // created it.
    ASSERT_FALSE(std::filesystem::exists(books.base() / "設定"));
    auto window = OpenWindow(books.basicPath(), kMay2014, LeavePickerUntouched);
    EXPECT_EQ(Grobal::gBasicPath, books.basicPath());
    EXPECT_TRUE(std::filesystem::is_directory(books.base() / "設定"));
    EXPECT_EQ(Grobal::gVersionString, "総勘定元帳 3.0.0");
    EXPECT_EQ(Grobal::gCompanyType, "朝霧工房");
}

TEST(OpenTest, AccountButtonsAreLaidOutAndFilledFromTheAccountList) {
    TempBooks books;
    WriteMayBooks(books);
    auto window = OpenWindow(books.basicPath(), kMay2014, LeavePickerUntouched);
    const CellButton& buttons = *window->MainButton;
    // The table is 9 columns by 15 rows of 119 by 27 pixel cells. The names come from the account
    // list written by WriteMayBooks.
    EXPECT_EQ(buttons.Tables().ColCount, 9);
    EXPECT_EQ(buttons.Tables().RowCount, 15);
    EXPECT_EQ(buttons.CellWidth, 119);
    EXPECT_EQ(buttons.CellHeight, 27);
    EXPECT_EQ(buttons.ButtonType, CellButton::kOneOfMany);
    EXPECT_EQ(buttons.BadName, "***");
    EXPECT_EQ(buttons.TextFont, QStringLiteral("アニト-Ｌ等幅"));
    EXPECT_EQ(buttons.TextSize, 18);
    EXPECT_EQ(buttons.Tables().ButtonName[1][1], "現金");
    EXPECT_EQ(buttons.Tables().ButtonName[1][3], "売上");
    EXPECT_EQ(buttons.Tables().ButtonColor[1][3], 2);
    EXPECT_EQ(buttons.Tables().ButtonName[1][7], "仮払消費税");
}

TEST(OpenTest, GridIsReadyOnItsFirstRowWithTheEditorOutOfSight) {
    TempBooks books;
    auto window = OpenWindow(books.basicPath(), kMay2014, LeavePickerUntouched);
    const aList& grid = *window->MainList;
    // Columns are indexed from 1 up to ColumnCount: Header[8] is the last of the 8 columns.
    EXPECT_EQ(grid.ColumnCount, 8);
    EXPECT_EQ(grid.ColumnWidth[4], 30);  // stored as given plus 1
    EXPECT_EQ(grid.Header[4], QStringLiteral("摘　　　要"));
    EXPECT_EQ(grid.Header[8], QStringLiteral("残高"));
    EXPECT_EQ(grid.ColumnDrawUp[7], QStringLiteral("r0"));
    EXPECT_EQ(grid.EditMode, 1);
    EXPECT_EQ(grid.TextField, window->MainListField);
    EXPECT_EQ(grid.ScrollBar, window->MainListScrollBar);
    // The range narrowed once the bar was assigned: 2000 less the page step.
    EXPECT_EQ(window->MainListScrollBar->minimum(), 1);
    EXPECT_EQ(window->MainListScrollBar->maximum(), 1990);
    EXPECT_EQ(window->MainListScrollBar->value(), 1);
    EXPECT_EQ(grid.TopIndex, 1);
    // The editor waits 100 pixels above the grid, disabled, until editing begins.
    EXPECT_EQ(window->MainListField->y(), -100);
    EXPECT_FALSE(window->MainListField->isEnabled());
    EXPECT_EQ(window->PopupMenu1->currentIndex(), 0);
}

// The picker comes last: by then the month is written and the buttons are
// filled, and it opens on today's month whatever the ledger shows.
TEST(OpenTest, OpeningEndsWithThePickerOnTodaysMonth) {
    TempBooks books;
    WriteMayBooks(books);
    int shown = 0;
    Mototyou* opening = nullptr;
    // The callback checks the window at the moment the picker appears. The picker is parented to
    // the window and opens on January 2025, today's month, while the date text, buttons and parked
    // editor are already in place.
    auto picker = [&](CalendarWindow& p) {
        ++shown;
        EXPECT_EQ(p.Calendar->Year(), 2025);
        EXPECT_EQ(p.Calendar->Month(), 1);
        // An ASSERT in a lambda returns from the lambda only; the assignment keeps the parent for
        // the check after opening.
        ASSERT_NE(opening = qobject_cast<Mototyou*>(p.parentWidget()), nullptr);
        EXPECT_EQ(opening->DateField->text(), QStringLiteral("2025年01月現在"));
        EXPECT_EQ(opening->MainButton->Tables().ButtonName[1][1], "現金");
        EXPECT_EQ(opening->MainListField->y(), -100);
    };
    auto window = OpenWindow(books.basicPath(), QDate(2025, 1, 9), picker);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(opening, window.get());
}

// The date text follows the month picked, not today's month. With no account chosen, the name,
// grid cell (1,4) and KariTotal are all empty.
TEST(OpenTest, AfterOpeningTheLedgerIsEmptyAndTheMonthIsTheOnePicked) {
    TempBooks books;
    WriteMayBooks(books);
    auto window = OpenWindow(books.basicPath());
    EXPECT_EQ(window->DateField->text(), QStringLiteral("2014年05月現在"));
    EXPECT_EQ(window->KamokuName->text(), QString());
    EXPECT_EQ(window->MainList->Cell.at(1, 4), "");
    EXPECT_EQ(window->KariTotal->text(), QString());
}
