/*
 * Drives the month picker that the ledger window opens, and checks its look, its placement on the
 * screen, what each of its three sheets picks after paging, and what a pick does to the ledger
 * window. The PickerTest fixture writes May 2014 books, opens the ledger window on them and
 * creates a picker parented to it, with today fixed at May 2014 and a full HD screen. Clicks on
 * the picker's Calendar widget then land on one of three 256-pixel sheets. The last tests drive
 * the 変更 block and the end button through the ledger window itself.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "alist.h"
#include "framed_rectangle.h"
#include "grobal.h"
#include "window_fixture.h"

namespace {

// A picker opened the way the 変更 block opens one, on May 2014, but shown
// without a modal loop so that the test can drive it.
class PickerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteMayBooks(books);
        window = OpenWindow(books.basicPath());
        picker = std::make_unique<CalendarWindow>(
            *window, [] { return kMay2014; }, [] { return kFullHd; }, window.get());
        // QDialog::open returns at once, so SetUp ends with the picker visible and each test then
        // drives it directly.
        picker->open();
    }

    // Calendar is 768 pixels wide, three sheets of 256 side by side, and the point is a sheet's
    // centre: panel 0 clicks x 128, panel 1 x 384 and panel 2 x 640, all at y 128 of the 256-pixel
    // height.
    void ClickSheet(int panel) {
        QTest::mouseClick(picker->Calendar, Qt::LeftButton, Qt::NoModifier,
                          QPoint(128 + 256 * panel, 128));
    }
    // Each click shifts the sheets by one month. With May in the middle, two clicks back put March
    // in the middle and April on the right.
    void Page(QPushButton* button, int times) {
        for (int i = 0; i < times; ++i) QTest::mouseClick(button, Qt::LeftButton);
    }

    TempBooks books;
    std::unique_ptr<Mototyou> window;
    std::unique_ptr<CalendarWindow> picker;
};

// True when every cell in columns 1 to 8 of rows 1 to lastRow() is empty; a table whose lastRow()
// is below 1 counts as empty.
bool AllEmpty(const CellTable& table) {
    for (int row = 1; row <= table.lastRow(); ++row) {
        for (int column = 1; column <= 8; ++column) {
            if (!table.at(row, column).empty()) return false;
        }
    }
    return true;
}

}  // namespace

TEST_F(PickerTest, PickerIsAFixedTitledWindowWithoutTitleBarButtons) {
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("カレンダー"));
    EXPECT_EQ(picker->size(), QSize(960, 300));
    // Equal minimum and maximum sizes keep the picker from being resized.
    EXPECT_EQ(picker->minimumSize(), picker->maximumSize());
    EXPECT_TRUE(picker->isModal());
    const Qt::WindowFlags flags = picker->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The three widgets tile the 960-pixel width: a button from 20 to 84, a 12-pixel gap, the
    // calendar from 96 to 864, another 12, then a button from 876 to 940, leaving 20 on the right.
    EXPECT_EQ(picker->Calendar->geometry(), QRect(96, 24, 768, 256));
    EXPECT_EQ(picker->PushButton1->geometry(), QRect(20, 24, 64, 256));
    EXPECT_EQ(picker->PushButton2->geometry(), QRect(876, 24, 64, 256));
    EXPECT_EQ(picker->PushButton1->text(), QStringLiteral("◀"));
    EXPECT_EQ(picker->PushButton2->text(), QStringLiteral("▶"));
    EXPECT_EQ(picker->PushButton1->font().family(), QStringLiteral("Osaka"));
    EXPECT_EQ(picker->PushButton2->font().pixelSize(), 24);
}

TEST(PickerPlacementTest, PickerIsCentredOnTheMainScreen) {
    struct Case {
        const char* name;
        QSize screen;
        QPoint origin;
    };
    // Each expected origin is half the space the 960 by 300 picker leaves. Full HD gives (1920 −
    // 960) / 2 = 480 and (1080 − 300) / 2 = 390, and 965 by 307 gives 5 / 2 = 2 and 7 / 2 = 3.
    const Case cases[] = {
        {"full HD", {1920, 1080}, {480, 390}},
        {"small screen", {1440, 900}, {240, 300}},
        // Kept inside the screen with its frame (2 pixels round a window on
        // the offscreen platform), title bar first.
        {"narrower than the picker", {900, 301}, {2, 2}},
        {"halves truncate towards zero", {965, 307}, {2, 3}},
    };
    TempBooks books;
    auto window = OpenWindow(books.basicPath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own picker, so the screen lambda reads that case's size; the today
        // argument is passed empty.
        CalendarWindow picker(
            *window, {}, [&] { return c.screen; }, window.get());
        // Shown with a frame, the content area stays where the rule puts it.
        picker.show();
        // geometry() leaves the frame out, so this is the content area's origin.
        EXPECT_EQ(picker.geometry().topLeft(), c.origin);
        picker.hide();
    }
}

TEST_F(PickerTest, MiddleSheetAtOncePicksTodaysMonthWhateverTheLedgerShowed) {
    // The ledger is set to November 2012 first, which shows that the May picked comes from today
    // and not from the month the ledger held.
    ShowPickedMonth(*window, {2012, 11});
    ClickSheet(1);
    EXPECT_EQ(window->DateField->text(), QStringLiteral("2014年05月現在"));
}

TEST_F(PickerTest, PagingBackTwiceThenTheRightSheetPicksTheMonthBeforeToday) {
    Page(picker->PushButton1, 2);
    ClickSheet(2);
    EXPECT_EQ(window->DateField->text(), QStringLiteral("2014年04月現在"));
}

TEST_F(PickerTest, PagingForwardCrossesTheYear) {
    // Eight pages forward put January 2015 in the middle and December 2014 on the left sheet.
    Page(picker->PushButton2, 8);
    ClickSheet(0);
    EXPECT_EQ(window->DateField->text(), QStringLiteral("2014年12月現在"));
}

TEST_F(PickerTest, PickingEmptiesTheLedgerKeepsTheAccountAndCloses) {
    // Account button (1, 1) and a scroll of 5 give the pick some state to reset, and the assertion
    // makes sure the ledger had rows beforehand.
    ClickAccount(*window, 1, 1);
    window->MainListScrollBar->setValue(5);
    ASSERT_FALSE(AllEmpty(window->MainList->Cell));
    Page(picker->PushButton2, 8);  // middle sheet January 2015
    ClickSheet(1);
    EXPECT_EQ(window->DateField->text(), QStringLiteral("2015年01月現在"));
    EXPECT_TRUE(AllEmpty(window->MainList->Cell));
    EXPECT_TRUE(AllEmpty(Grobal::gFileReadRecord));
    for (const QLabel* total :
         {window->KariTotal, window->KasiTotal, window->AllKariTotal, window->AllKasiTotal}) {
        EXPECT_EQ(total->text(), QString());
    }
    EXPECT_EQ(window->KamokuName->text(), QStringLiteral("現金"));
    // Both the scroll value and the top row return to 1, the grid's first row.
    EXPECT_EQ(window->MainListScrollBar->value(), 1);
    EXPECT_EQ(window->MainList->TopIndex, 1);
    EXPECT_FALSE(picker->isVisible());
    // Picking accepts the dialog, and that is what ends it.
    EXPECT_EQ(picker->result(), QDialog::Accepted);
}

// The user must pick a month: neither Escape nor a close request ends it.
TEST_F(PickerTest, EscapeAndCloseLeaveThePickerOpen) {
    // Escape would reject a plain QDialog; here the picker has to stay up.
    QTest::keyClick(picker.get(), Qt::Key_Escape);
    EXPECT_TRUE(picker->isVisible());
    picker->close();
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(window->DateField->text(), QStringLiteral("2014年05月現在"));
}

TEST_F(PickerTest, ReturnDoesNotPage) {
    // In a QDialog, Return presses an auto-default button. The middle sheet still picks May
    // afterwards, so neither paging button acted.
    QTest::keyClick(picker.get(), Qt::Key_Return);
    ClickSheet(1);
    EXPECT_EQ(window->DateField->text(), QStringLiteral("2014年05月現在"));
}

// The 変更 text lets the press through to the block beneath it.
TEST(ChangeBlockTest, PressOnTheChangeBlockOpensANewPicker) {
    TempBooks books;
    WriteMayBooks(books);
    int shown = 0;
    // The first picker run picks the middle month. Any later run clicks the right sheet at x 640,
    // so the picker opened by the press gives June.
    auto pickJune = [&](CalendarWindow& picker) {
        if (++shown == 1) return PickMiddleMonth(picker);
        QTest::mouseClick(picker.Calendar, Qt::LeftButton, Qt::NoModifier, QPoint(640, 128));
    };
    auto window = OpenWindow(books.basicPath(), kMay2014, pickJune);
    const QPoint onText = ContentRect(*window, window->Label1).center();
    // childAt on the 変更 text finds the rectangle beneath it, so the label does not take the mouse.
    QWidget* pressed = window->centralWidget()->childAt(onText);
    ASSERT_EQ(pressed, window->Rectangle10);
    // A press alone, with no release, opens the picker; shown reaching 2 counts that run.
    QTest::mousePress(pressed, Qt::LeftButton, Qt::NoModifier,
                      pressed->mapFrom(window->centralWidget(), onText));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(window->DateField->text(), QStringLiteral("2014年06月現在"));
}

TEST(QuitTest, EndButtonEndsTheProgram) {
    TempBooks books;
    auto window = OpenWindow(books.basicPath());
    // The click is queued with a zero timeout so that it runs inside the event loop that exec()
    // starts below.
    QTimer::singleShot(0, window.get(),
                       [&] { QTest::mouseClick(window->PushButton1, Qt::LeftButton); });
    // Ends the loop with another status should the button not quit, so that
    // a fault fails the test instead of hanging it.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(60000);
    // exec() has to return 0, the status the end button quits with; 99 means the guard fired
    // instead.
    EXPECT_EQ(QCoreApplication::exec(), 0);
}
