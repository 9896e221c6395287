/*
 * Checks PlaceOnScreen, which takes a screen size, its available area, the window and content
 * sizes, frame margins and a scroll bar width, and returns a position, a size and whether the
 * window must scroll. The cases fix the ledger window and vary only the screen and the area. When
 * the window and its frame fit, it is centred; otherwise it is clamped into the area below the
 * frame and marked as scrolling.
 */
#include "screen_fit.h"

#include <gtest/gtest.h>

namespace {

// The menu bar takes the 954 − 935 = 19 pixels between the window's height and the content's
// height.
const QSize kLedgerWindow(1114, 954);  // content 1114 x 935 and the menu bar
const QSize kLedgerContent(1114, 935);
// Margins are left, top, right and bottom, so a framed window needs 8 more pixels across and 36
// more down.
const QMargins kFrame(4, 32, 4, 4);
constexpr int kScrollBar = 16;

}  // namespace

// In the fitting cases the expected x of 403 is (1920 − 1114) / 2, and the y of 72 is (1080 − 935)
// / 2 rounded down. A panel that shrinks the area to 1040 still gives 72, so these figures follow
// the screen, not the area.
TEST(PlaceOnScreen, CentresWhatFitsAndScrollsWhatDoesNot) {
    struct Case {
        const char* name;
        QSize screen;
        QRect area;
        ScreenPlacement expected;
    };
    // Worked example for a window that does not fit, on 1366 x 768: the width is 1114 + 16 = 1130
    // for the vertical scroll bar, the height is 768 − 36 = 732, x is (1366 − 1130) / 2 = 118 and
    // y is 0 + 32. At 1122 x 980 only 1114 is left across, so the scroll bar gets no room and the
    // width stays at 1114.
    const Case cases[] = {
        {"full HD: centred as before",
         {1920, 1080},
         {0, 0, 1920, 1080},
         {{403, 72}, kLedgerWindow, false}},
        {"full HD with a panel: still centred",
         {1920, 1080},
         {0, 0, 1920, 1040},
         {{403, 72}, kLedgerWindow, false}},
        {"3840 x 2160 at scale 2 is 1920 x 1080 to the window",
         {1920, 1080},
         {0, 0, 1920, 1080},
         {{403, 72}, kLedgerWindow, false}},
        {"1366 x 768: full height, a vertical scroll bar",
         {1366, 768},
         {0, 0, 1366, 768},
         {{118, 32}, {1130, 732}, true}},
        {"1440 x 900 with a bottom panel",
         {1440, 900},
         {0, 0, 1440, 870},
         {{155, 32}, {1130, 834}, true}},
        {"a top panel: the frame goes below it",
         {1366, 768},
         {0, 30, 1366, 738},
         {{118, 62}, {1130, 702}, true}},
        {"narrower than the window: both scroll bars",
         {1024, 600},
         {0, 0, 1024, 600},
         {{4, 32}, {1016, 564}, true}},
        {"only the frame does not fit",
         {1122, 980},
         {0, 0, 1122, 980},
         {{4, 32}, {1114, 944}, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            PlaceOnScreen(c.screen, c.area, kLedgerWindow, kLedgerContent, kFrame, kScrollBar),
            c.expected);
    }
}

TEST(PlaceOnScreen, WithoutAFrameTheWindowMayTouchTheEdges) {
    // With empty margins, y can be the area's top edge of 0 and the height the full 768, while x
    // still centres the 1130 width at 118.
    const ScreenPlacement placement =
        PlaceOnScreen({1366, 768}, {0, 0, 1366, 768}, kLedgerWindow, kLedgerContent, {}, 16);
    EXPECT_EQ(placement, (ScreenPlacement{{118, 0}, {1130, 768}, true}));
}
