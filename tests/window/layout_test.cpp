/*
 * Checks the ledger window's fixed layout against expected values. It covers each control's
 * rectangle in content coordinates, which frame holds each total, fonts, colours, texts and
 * alignment, the window's size and flags, the department menu placed out of sight, the hidden grid
 * editor, the scroll bar's starting range, and painted pixels of the framed rectangles. LayoutTest
 * builds a Mototyou and attaches it without calling Event_Open, so its tests see the window as
 * constructed. DepartmentMenuTest instead opens a window over temporary books, because it drives
 * real keyboard focus. Most tests loop over a local Case table under SCOPED_TRACE, so a failure
 * names its control.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "alist.h"
#include "cellbutton.h"
#include "framed_rectangle.h"
#include "mototyou.h"
#include "window_app.h"
#include "window_fixture.h"

namespace {

class LayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Runs before the window is built, because Qt widgets can only be created once an
        // application object exists; calling it in every SetUp keeps the tests independent of
        // their order.
        EnsureWindowApp();
        // The window as the application makes it, with its menu bar.
        window = std::make_unique<Mototyou>();
        // UnexpectedPageSetup is handed in as the page-setup hook; nothing in these layout tests
        // should reach page setup.
        AttachLedgerWindow(*window, UnexpectedPageSetup);
    }
    // Each test gets its own window, destroyed with the fixture, so no state carries from one case
    // to the next.
    std::unique_ptr<Mototyou> window;
};

// Full-width Ｌ here and small-width ｌ in smallL below are different family names; the two strings
// are not interchangeable.
const QString kAnitoL = QStringLiteral("アニト-Ｌ等幅");

// The image is filled white first because a new QImage holds uninitialised memory, and any pixel
// no widget paints must read as white.
QImage RenderContent(Mototyou& window) {
    QImage image(window.centralWidget()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    window.centralWidget()->render(&image);
    return image;
}

}  // namespace

// ContentRect gives positions in content-area coordinates, not relative to the parent. For
// example, MainListField at (20,81) sits 23 pixels below the top of MainList at (20,58).
// PopupMenu1's y of -56 with height 32 puts it wholly above the visible area.
TEST_F(LayoutTest, EveryControlStandsWhereTheLayoutPutsIt) {
    struct Case {
        const char* name;
        const QWidget* control;
        QRect rect;
    };
    const Mototyou& w = *window;
    const Case cases[] = {
        {"PushButton2", w.PushButton2, {877, 14, 96, 32}},
        {"PushButton1", w.PushButton1, {998, 14, 96, 32}},
        {"MainList", w.MainList, {20, 58, 1058, 378}},
        {"MainListField", w.MainListField, {20, 81, 80, 16}},
        {"MainListScrollBar", w.MainListScrollBar, {1078, 58, 16, 378}},
        {"Rectangle2", w.Rectangle2, {740, 471, 142, 24}},
        {"AllKasiTotal", w.AllKasiTotal, {743, 473, 120, 22}},
        {"Rectangle4", w.Rectangle4, {599, 471, 142, 24}},
        {"AllKariTotal", w.AllKariTotal, {612, 473, 108, 22}},
        {"Rectangle6", w.Rectangle6, {740, 448, 142, 24}},
        {"KasiTotal", w.KasiTotal, {743, 450, 120, 22}},
        {"Rectangle8", w.Rectangle8, {599, 448, 142, 24}},
        {"KariTotal", w.KariTotal, {612, 450, 108, 22}},
        {"MainButton", w.MainButton, {20, 507, 1074, 408}},
        {"KamokuName", w.KamokuName, {20, 16, 194, 34}},
        {"PopupMenu1", w.PopupMenu1, {234, -56, 128, 32}},
        {"Rectangle9", w.Rectangle9, {425, 14, 265, 32}},
        {"DateField", w.DateField, {431, 19, 196, 26}},
        {"Rectangle10", w.Rectangle10, {629, 14, 61, 32}},
        {"Label1", w.Label1, {637, 20, 44, 20}},
        {"StaticText1", w.StaticText1, {425, 471, 160, 24}},
        {"StaticText5", w.StaticText5, {425, 448, 160, 24}},
    };
    for (const Case& c : cases) {
        // Without the trace, every failing row of the table would print the same source line and
        // could not be told apart.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ContentRect(w, c.control), c.rect);
    }
}

// Nesting is checked by direct parent, not by coordinates, so a total drawn in the right spot but
// outside its frame still fails.
TEST_F(LayoutTest, TotalsSitInsideTheirBoxesAndTheEditorInsideTheGrid) {
    struct Case {
        const char* name;
        const QWidget* inner;
        const QWidget* outer;
    };
    const Mototyou& w = *window;
    const Case cases[] = {
        {"AllKasiTotal", w.AllKasiTotal, w.Rectangle2},
        {"AllKariTotal", w.AllKariTotal, w.Rectangle4},
        {"KasiTotal", w.KasiTotal, w.Rectangle6},
        {"KariTotal", w.KariTotal, w.Rectangle8},
        {"DateField", w.DateField, w.Rectangle9},
        {"Label1", w.Label1, w.Rectangle10},
        {"MainListField", w.MainListField, w.MainList},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.inner->parentWidget(), c.outer);
    }
}

// Font family and pixel size are checked for every row. Colour and text are checked only for
// labels, and text only for buttons, chosen by qobject_cast. A control that is neither, such as
// the combo box PopupMenu1, gets only its font checked.
TEST_F(LayoutTest, LabelsAndButtonsUseTheirFontsColoursAndTexts) {
    struct Case {
        const char* name;
        const QWidget* control;
        QString family;
        int pixelSize;
        QColor color;
        QString text;
    };
    const QColor grey(0x59, 0x59, 0x59);
    const QString smallL = QStringLiteral("アニト-ｌ等幅");
    const Mototyou& w = *window;
    const Case cases[] = {
        {"PushButton2", w.PushButton2, smallL, 16, Qt::black, QStringLiteral("印刷")},
        {"PushButton1", w.PushButton1, smallL, 16, Qt::black, QStringLiteral("終了")},
        {"MainListField", w.MainListField, QStringLiteral("Osaka−等幅"), 12, Qt::black, {}},
        {"AllKasiTotal", w.AllKasiTotal, kAnitoL, 18, Qt::black, {}},
        {"KariTotal", w.KariTotal, kAnitoL, 18, Qt::black, {}},
        {"KamokuName", w.KamokuName, kAnitoL, 32, Qt::black, {}},
        {"PopupMenu1", w.PopupMenu1, kAnitoL, 16, Qt::black, {}},
        {"DateField", w.DateField, kAnitoL, 24, Qt::black, {}},
        {"Label1", w.Label1, QStringLiteral("アニト-Ｍ等幅"), 16, Qt::white,
         QStringLiteral("変更")},
        {"StaticText1", w.StaticText1, kAnitoL, 18, grey, QStringLiteral("累　　計")},
        {"StaticText5", w.StaticText5, kAnitoL, 18, grey, QStringLiteral("当月合計")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.control->font().family(), c.family);
        EXPECT_EQ(c.control->font().pixelSize(), c.pixelSize);
        // An empty text in a row means the label starts blank.
        if (const auto* label = qobject_cast<const QLabel*>(c.control)) {
            EXPECT_EQ(label->palette().color(QPalette::WindowText), c.color);
            EXPECT_EQ(label->text(), c.text);
        } else if (const auto* button = qobject_cast<const QPushButton*>(c.control)) {
            EXPECT_EQ(button->text(), c.text);
        }
    }
    // The grid's font is read from its TextFont, TextSize and headerheight fields rather than from
    // font().
    EXPECT_EQ(w.MainList->TextFont, kAnitoL);
    EXPECT_EQ(w.MainList->TextSize, 18);
    EXPECT_EQ(w.MainList->headerheight, 18);
}

TEST_F(LayoutTest, TextsAlignAsTheLayoutSays) {
    struct Case {
        const char* name;
        const QLabel* label;
        Qt::Alignment horizontal;
    };
    const Mototyou& w = *window;
    const Case cases[] = {
        {"KamokuName", w.KamokuName, Qt::AlignLeft},
        {"DateField", w.DateField, Qt::AlignHCenter},
        {"Label1", w.Label1, Qt::AlignHCenter},
        {"KariTotal", w.KariTotal, Qt::AlignRight},
        {"AllKasiTotal", w.AllKasiTotal, Qt::AlignRight},
        {"StaticText1", w.StaticText1, Qt::AlignRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Masking off the vertical bits lets a label aligned, say, AlignRight | AlignVCenter still
        // compare equal to AlignRight.
        EXPECT_EQ(c.label->alignment() & Qt::AlignHorizontal_Mask, c.horizontal);
    }
}

TEST_F(LayoutTest, WindowHasItsTitleAFixedSizeAndNoTitleBarButtons) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("総勘定元帳"));
    EXPECT_EQ(window->centralWidget()->size(), QSize(1114, 935));
    // Equal minimum and maximum sizes pin the window so it cannot be resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    // The menu bar stands above the content, inside the window.
    EXPECT_EQ(window->size(), QSize(1114, 935 + window->menuBar()->height()));
    EXPECT_EQ(window->centralWidget()->geometry().topLeft(),
              QPoint(0, window->menuBar()->height()));
    // CustomizeWindowHint turns off the default decorations, so clearing the close, minimise and
    // maximise hints really removes those buttons.
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(LayoutTest, DepartmentMenuLiesAboveTheVisibleAreaOnTheWholeCompany) {
    // A bottom() below 0 means the whole combo lies above the content's top edge. Index 0 is the
    // entry it starts on.
    EXPECT_LT(ContentRect(*window, window->PopupMenu1).bottom(), 0);
    ASSERT_EQ(window->PopupMenu1->count(), 5);
    EXPECT_EQ(window->PopupMenu1->itemText(0), QStringLiteral("全体"));
    EXPECT_EQ(window->PopupMenu1->currentIndex(), 0);
}

// Uses a window opened over books, since the focus chain only matters on a real, active window.
TEST(DepartmentMenuTest, NeitherTabNorTheArrowKeysReachIt) {
    TempBooks books;
    auto window = OpenWindow(books.basicPath());
    window->activateWindow();
    // Twelve Tab presses, each followed by Down, Up, End and PageDown sent to whatever holds
    // focus. Focus must never land on the menu. The window is the fallback target, because
    // keyClick needs a widget.
    for (int press = 0; press < 12; ++press) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window.get(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), window->PopupMenu1);
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_PageDown}) {
            QWidget* target = QApplication::focusWidget();
            QTest::keyClick(target ? target : window.get(), key);
        }
    }
    // After that, a key and a wheel step go straight to the menu itself: even direct input must
    // leave it on index 0.
    QTest::keyClick(window->PopupMenu1, Qt::Key_Down);
    // An angle delta of -120 is one wheel notch towards the user, and (5,5) lies inside the combo.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->PopupMenu1, &wheel);
    EXPECT_EQ(window->PopupMenu1->currentIndex(), 0);
    EXPECT_EQ(window->PopupMenu1->currentText(), QStringLiteral("全体"));
}

TEST_F(LayoutTest, GridEditorIsHiddenDisabledAndNeverFocused) {
    EXPECT_TRUE(window->MainListField->isHidden());
    EXPECT_FALSE(window->MainListField->isEnabled());
    EXPECT_EQ(window->MainList->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(window->MainButton->focusPolicy(), Qt::NoFocus);
}

// The window here is not opened, so the bar keeps its constructed range of 0 to 2000. After
// OpenWindow, open_test expects 1 to 1990.
TEST_F(LayoutTest, ScrollBarStartsOnTheWholeLayoutRange) {
    const QScrollBar& bar = *window->MainListScrollBar;
    EXPECT_EQ(bar.orientation(), Qt::Vertical);
    EXPECT_EQ(bar.minimum(), 0);
    EXPECT_EQ(bar.maximum(), 2000);
    EXPECT_EQ(bar.singleStep(), 1);
    EXPECT_EQ(bar.pageStep(), 10);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_TRUE(bar.hasTracking());
}

// Painted, so stacking faults show: the 変更 block covers the month frame's
// right end, and the totals' boxes have their borders and fills.
TEST_F(LayoutTest, RectanglesPaintTheirBordersAndFills) {
    struct Case {
        const char* name;
        QPoint at;
        QColor color;
    };
    const QColor grey(0x59, 0x59, 0x59), totalGrey(0xD8, 0xD8, 0xD8), frameFill(0xF2, 0xF2, 0xF2);
    // Points are content coordinates. Rectangle8 at (599,448) has its corner pixel on the border,
    // and (603,460) lies in its fill. Rectangle2's right border is at x = 740 + 142 - 1 = 881. At
    // (688,30), Rectangle9 (x 425 to 689) and Rectangle10 (x 629 to 689) overlap, so grey there
    // shows Rectangle10 painted on top.
    const Case cases[] = {
        {"Rectangle8 border", {599, 448}, Qt::black},
        {"Rectangle8 fill", {603, 460}, totalGrey},
        {"Rectangle6 fill", {880, 452}, totalGrey},
        {"Rectangle4 border", {599, 494}, Qt::black},
        {"Rectangle4 fill", {603, 483}, Qt::white},
        {"Rectangle2 right border", {881, 480}, Qt::black},
        {"Rectangle9 two-pixel border", {426, 30}, grey},
        {"Rectangle9 fill", {428, 30}, frameFill},
        {"Rectangle10 over the frame's right end", {688, 30}, grey},
        {"Rectangle10 fill", {632, 43}, grey},
    };
    // Everything is rendered once, and every point is sampled from that one image.
    const QImage image = RenderContent(*window);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Format_RGB32 pixels are opaque, so QColor built from them compares on RGB alone.
        EXPECT_EQ(QColor(image.pixel(c.at)), c.color);
    }
}
