/*
 * Tests the text helpers that paint through a QPainter. FirstTwoBytes keeps the leading one wide
 * or two narrow characters, and OutPrint paints text moved by the global offsets gScreenX and
 * gScreenY. CenterPrint places text about a given middle, and both painters are checked by
 * comparing whole images against a reference drawn with OutPrint. The fixture starts an offscreen
 * app once for the suite and sets both offsets back to zero after every test.
 */
#include "text_print.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "offscreen_app.h"
#include "screen_font.h"
#include "screen_offset.h"

namespace {

class TextPrintTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureOffscreenApp(); }
    // The offsets are globals, so without this reset a test that moves them would shift the
    // reference images of every later test.
    void TearDown() override {
        gScreenX = 0;
        gScreenY = 0;
    }
};

// Each call paints on a white 120 x 60 image with the same font, size and pen. Two calls with
// equal arguments therefore give equal images unless the offsets differ between them.
QImage Printed(const QString& text, int x, int y) {
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter g(&image);
    g.setFont(ScreenFont(QString::fromUtf8("アニト-Ｌ等幅"), 18));
    g.setPen(Qt::black);
    OutPrint(g, x, y, text);
    return image;
}

TEST_F(TextPrintTest, FirstTwoBytesAreOneWideOrTwoNarrowCharacters) {
    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"full-width", "現金", "現"},
        {"half-width", "ABC", "AB"},
        {"half-width katakana", "ｹﾞﾝｷﾝ", "ｹﾞ"},
        {"narrow then wide keeps the narrow one", "A現", "A"},
        {"single narrow", "A", "A"},
        {"empty", "", ""},
        {"the ellipsis is full width, as the printed pages measure it", "…A", "…"},
        {"narrow then the ellipsis keeps the narrow one", "A…", "A"},
        {"a character beyond 16 bits is measured whole", "😀A", "😀"},
    };
    // The empty text, one narrow character and a narrow character before a wide one all give fewer
    // than two narrow characters back. A character outside 16 bits counts as one wide character,
    // not as two halves.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FirstTwoBytes(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected));
    }
}

TEST_F(TextPrintTest, OutPrintAddsThePageOffsets) {
    const QString text = QString::fromUtf8("現金");
    const QImage plain = Printed(text, 10, 30);
    gScreenX = 7;
    gScreenY = 5;
    const QImage shifted = Printed(text, 10, 30);
    EXPECT_NE(plain, shifted);
    // The shifted image from (7, 5) must equal the plain image from (0, 0), so the offsets move
    // the text exactly 7 right and 5 down.
    EXPECT_EQ(plain.copy(0, 0, 100, 50), shifted.copy(7, 5, 100, 50));
}

TEST_F(TextPrintTest, CenterPrintPutsTheBaselineHalfACharacterBelowTheMiddle) {
    QImage image(120, 60, QImage::Format_RGB32);
    QPainter g(&image);
    g.setFont(ScreenFont(QString::fromUtf8("アニト-Ｌ等幅"), 18));
    const QString text = QString::fromUtf8("現金");
    // The reference is drawn before this image is filled white. The painter already holds the
    // font, so both paintings use the same font and a black pen.
    const QImage expected = Printed(text, 42, 21);  // 119 - 77, -2 + 23
    image.fill(Qt::white);
    g.setPen(Qt::black);
    CenterPrint(g, text, 119, 0, 27, -2);
    // Ending the painter finishes its drawing into the image before the comparison.
    g.end();
    EXPECT_EQ(image, expected);
}

}  // namespace
