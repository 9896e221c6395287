/*
 * Checks the text form of a page layout and the printer helpers built on it. PageSetupText writes
 * a layout as key=value fields in a fixed order, and PageLayoutFromText reads that text back or
 * refuses it. RestorePageSetup applies saved text to a printer and falls back to A4 portrait.
 * KeepSavedPaper decides whether the saved paper replaces what the print dialog returned.
 */
#include "page_setup_text.h"

#include <gtest/gtest.h>

#include <QPrinter>

#include "offscreen_app.h"

namespace {

QPageLayout Layout(const QPageSize& page, QPageLayout::Orientation orientation,
                   const QMarginsF& margins, QPageLayout::Unit units) {
    return QPageLayout(page, orientation, margins, units);
}

TEST(PageSetupText, ReadsBackTheLayoutItWroteAndWritesTheSameTextAgain) {
    struct Case {
        const char* name;
        QPageLayout layout;
    };
    // The cases cover three units, uneven margins, a one-third-inch margin with no short decimal
    // form, and custom paper in points. Each layout must come back equal and must write the
    // identical text again, so the written form is canonical.
    const Case cases[] = {
        {"A4 portrait in mm", Layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     {10, 10, 10, 10}, QPageLayout::Millimeter)},
        {"B4 landscape, uneven margins", Layout(QPageSize(QPageSize::B4), QPageLayout::Landscape,
                                                {12.7, 5.5, 0, 20.25}, QPageLayout::Millimeter)},
        {"Letter in inches", Layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                    {0.5, 0.75, 0.5, 1.0 / 3.0}, QPageLayout::Inch)},
        {"custom paper in points",
         Layout(
             QPageSize(QSizeF(700.5, 990.25), QPageSize::Point, QString(), QPageSize::ExactMatch),
             QPageLayout::Portrait, {36, 36, 36, 36}, QPageLayout::Point)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = PageSetupText(c.layout);
        const std::optional<QPageLayout> restored = PageLayoutFromText(text);
        ASSERT_TRUE(restored.has_value()) << text;
        EXPECT_EQ(*restored, c.layout) << text;
        EXPECT_EQ(PageSetupText(*restored), text);
    }
}

TEST(PageSetupText, NamesPaperSizeOrientationUnitsAndMargins) {
    // A4 is named by its key and also written as its size in points, 595 by 842. Fields come in
    // the order paper, size, orientation, units, margins.
    EXPECT_EQ(PageSetupText(DefaultPageLayout()),
              "paper=A4;size=595x842;orientation=portrait;units=mm;margins=10,10,10,10");
}

TEST(PageSetupText, ToleratesATrailingLineEnd) {
    const std::string text = PageSetupText(DefaultPageLayout());
    // One trailing \n or \r\n is accepted. A lone newline is still refused, as the next test
    // shows.
    for (const std::string& edited : {text + "\n", text + "\r\n"}) {
        ASSERT_TRUE(PageLayoutFromText(edited).has_value()) << edited;
        EXPECT_EQ(*PageLayoutFromText(edited), DefaultPageLayout());
    }
}

TEST(PageSetupText, RefusesTextItDidNotWrite) {
    // The refused texts cover empty or foreign text, a missing field, an unknown orientation or
    // unit, three margins, negative or nan margins, a 250 mm margin beyond A4's width, zero, tiny,
    // huge or non-numeric custom sizes, fields out of order, and an extra field.
    const char* const cases[] = {
        "",
        "A4",
        "\n",
        "paper=A4;size=595x842;orientation=portrait;units=mm",
        "paper=A4;size=595x842;orientation=sideways;units=mm;margins=10,10,10,10",
        "paper=A4;size=595x842;orientation=portrait;units=furlong;margins=10,10,10,10",
        "paper=A4;size=595x842;orientation=portrait;units=mm;margins=10,10,10",
        "paper=A4;size=595x842;orientation=portrait;units=mm;margins=-1,10,10,10",
        "paper=A4;size=595x842;orientation=portrait;units=mm;margins=nan,10,10,10",
        "paper=A4;size=595x842;orientation=portrait;units=mm;margins=250,10,10,10",
        "paper=Custom;size=0x842;orientation=portrait;units=pt;margins=0,0,0,0",
        // Sizes no printer has.
        "paper=Custom;size=0.0001x0.0001;orientation=portrait;units=pt;margins=0,0,0,0",
        "paper=Custom;size=595x10;orientation=portrait;units=pt;margins=0,0,0,0",
        "paper=Custom;size=100000x100000;orientation=portrait;units=pt;margins=0,0,0,0",
        "paper=Custom;size=axb;orientation=portrait;units=pt;margins=0,0,0,0",
        "size=595x842;paper=A4;orientation=portrait;units=mm;margins=10,10,10,10",
        "paper=A4;size=595x842;orientation=portrait;units=mm;margins=10,10,10,10;extra=1",
        "@PageSetup(binary data from another program)",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(PageLayoutFromText(text).has_value()) << text;
    }
}

TEST(PageSetupText, RestoresThePrinterOrFallsBackToA4Portrait) {
    EnsureOffscreenApp();
    const QPageLayout b4 = Layout(QPageSize(QPageSize::B4), QPageLayout::Landscape, {5, 5, 5, 5},
                                  QPageLayout::Millimeter);
    // Valid text sets B4 landscape on the printer, and text that cannot be read gives A4 portrait.
    QPrinter saved(QPrinter::HighResolution);
    saved.setOutputFormat(QPrinter::PdfFormat);
    RestorePageSetup(saved, PageSetupText(b4));
    EXPECT_EQ(saved.pageLayout().pageSize().id(), QPageSize::B4);
    EXPECT_EQ(saved.pageLayout().orientation(), QPageLayout::Landscape);

    QPrinter unreadable(QPrinter::HighResolution);
    unreadable.setOutputFormat(QPrinter::PdfFormat);
    RestorePageSetup(unreadable, "written by hand");
    EXPECT_EQ(unreadable.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(unreadable.pageLayout().orientation(), QPageLayout::Portrait);
}

}  // namespace

// The print dialog on a system queue comes back with the queue's default
// paper; the saved paper is put back only then.
TEST(KeepSavedPaper, PutsTheSavedPaperBackOnlyOverTheQueuesDefault) {
    // The printer starts from the dialog's result, landscape with 10 mm margins. The saved layout
    // is portrait with margins of 8 and 12.5 mm.
    EnsureOffscreenApp();
    const QPageSize a4(QPageSize::A4), a3(QPageSize::A3), jisB4(QPageSize::JisB4),
        b5(QPageSize::B5);
    const QMarginsF savedMargins(8, 12.5, 8, 12.5);
    struct Case {
        const char* name;
        QPageSize saved, afterDialog, queueDefault, expected;
        QMarginsF expectedMargins;
    };
    // The saved paper and its margins come back only when the dialog returned the queue's default
    // and the saved paper differs from it. The dialog's paper and 10 mm margins stay when the user
    // picked another paper, when the saved paper is the default, or when there is no queue (an
    // empty QPageSize).
    const Case cases[] = {
        {"JIS B4 saved, the queue's A4 came back", jisB4, a4, a4, jisB4, savedMargins},
        {"A3 saved, the queue's A4 came back", a3, a4, a4, a3, savedMargins},
        {"the user chose another paper in the dialog", a3, b5, a4, b5, {10, 10, 10, 10}},
        {"the saved paper is the queue's default", a4, a4, a4, a4, {10, 10, 10, 10}},
        {"no queue (a PDF file)", a3, a4, QPageSize(), a4, {10, 10, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageLayout(QPageLayout(c.afterDialog, QPageLayout::Landscape,
                                          QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        const QPageLayout saved(c.saved, QPageLayout::Portrait, savedMargins,
                                QPageLayout::Millimeter);

        KeepSavedPaper(printer, saved, c.queueDefault);

        const QPageLayout result = printer.pageLayout();
        // isEquivalentTo compares paper sizes regardless of name, and the key is printed if the
        // check fails.
        EXPECT_TRUE(result.pageSize().isEquivalentTo(c.expected))
            << result.pageSize().key().toStdString();
        EXPECT_EQ(result.margins(QPageLayout::Millimeter), c.expectedMargins);
        // The orientation chosen in the dialog stays.
        EXPECT_EQ(result.orientation(), QPageLayout::Landscape);
    }
}
