// The printer context draws its texts as gathered glyph runs; the pages must
// look exactly as if every text had been drawn with QPainter::drawText where
// the layout puts it. The reference here is that plain drawing: the same job
// is recorded (measured with the printer's fonts, so that its layout is the
// printer's), every recorded text and line is drawn with QPainter::drawText
// and drawLine into a PDF of the same paper, and both PDFs are rendered by
// poppler (pdftoppm) and compared pixel for pixel.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "amount_text.h"
#include "chosen_ledgers.h"
#include "offscreen_app.h"
#include "page_setup_text.h"
#include "print_job.h"
#include "print_work.h"
#include "recording_page_context.h"
#include "shell_command.h"
#include "text_helpers.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The font a printer context draws with for SetFont(name, size, bold): sized
// at 72 / resolution so that the painter's scaling makes it `size` points.
QFont PrinterFont(const QPrinter& printer, const std::string& name, double size, bool bold) {
    QFont font(Q(name));
    font.setPointSizeF(std::max(size, 0.01) * 72 / printer.logicalDpiY());
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Ledgers full of what the pages meet: Japanese text in full and half width,
// figures, the overflow mark, Latin text with kerning pairs, a character no
// Japanese face has (U+FFFD, which the invalid bytes of a file become, and an
// emoji), a user-defined character no face has, and control characters.
// A figure as a cell shows it: unknown for the overflow mark.
Yen FigureOf(const std::string& text) {
    if (text == kAmountOverflowMark) return std::nullopt;
    return static_cast<std::int64_t>(ChangeSequence(text));
}

// The ledger of May 2026 of `name` with `postings` postings.
Ledger RichLedger(const std::string& name, int postings) {
    static const char* const kCounters[] = {"売上",     "諸口",   "普通預金", "仮払消費税",
                                            "\uFFFD口", "ｶﾘﾊﾞﾗｲ", "AVAW"};
    static const char* const kDescriptions[] = {
        "店頭売上 小口客",        "ｺﾋﾟｰﾖｳｼ ｶﾌﾞｼｷｶﾞｲｼｬ",       "AVAWAY To. Ltd. fi ffl WAVE",
        "①②③ ㈱ ㍻ ～ 〜 ‖ …",    "請求書\uFFFD不明",         "絵文字😀と☺",
        "外字\uE000入り",         "制御\x1b文字\x07あり",     "　全角空白　で始まる",
        "仮払金戻り 総務部 高橋", "Asagiri Workshop Co.,Ltd."};
    static const char* const kFigures[] = {"1,000",         "-12,345",     "0", "#############",
                                           "9,999,999,999", "123,456,789", "7"};
    Ledger ledger;
    ledger.account = name;
    ledger.accountClass = 1;
    ledger.period = {{2026, 5}, {2026, 5}};
    LedgerMonth& month = ledger.months.emplace_back();
    month.month = {2026, 5};
    month.carryForward = {"前　月　繰　越", true, 19248480, 0, 395830};
    month.monthTotals = {1032530, 18852650};
    month.cumulativeTotals = {std::nullopt, -9999};
    for (int i = 0; i < postings; ++i) {
        LedgerPosting posting;
        posting.date = "05/" + std::to_string(10 + i % 20);
        posting.counterAccount = kCounters[i % std::size(kCounters)];
        posting.description = kDescriptions[i % std::size(kDescriptions)];
        posting.supplement = i % 3 == 0 ? "振込" : "01";
        posting.debitText = kFigures[i % std::size(kFigures)];
        posting.creditText = kFigures[(i + 3) % std::size(kFigures)];
        posting.debit = FigureOf(posting.debitText);
        posting.credit = FigureOf(posting.creditText);
        posting.balance = FigureOf(kFigures[(i + 5) % std::size(kFigures)]);
        month.postings.push_back(posting);
    }
    return ledger;
}

// Ledgers full of what the pages meet: Japanese text in full and half width,
// figures, the overflow mark, Latin text with kerning pairs, a character no
// Japanese face has (U+FFFD, which the invalid bytes of a file become, and an
// emoji), a user-defined character no face has, and control characters.
ChosenLedgers RichLedgers(const std::vector<std::pair<std::string, int>>& accounts) {
    std::vector<Ledger> ledgers;
    for (const auto& [name, postings] : accounts) ledgers.push_back(RichLedger(name, postings));
    return ChosenLedgers(std::move(ledgers), LedgerForm::Month);
}

// A recording context that measures with the fonts a printer context on
// `printer` measures with, and keeps the texts and lines in drawing order.
class PrinterMeasuredRecording : public RecordingPageContext {
  public:
    struct Drawing {
        bool text = false;
        std::size_t index = 0;  // into texts() or lines()
    };

    PrinterMeasuredRecording(QPrinter& printer, double pageWidth)
        : RecordingPageContext(pageWidth), printer_(printer) {}

    void SetFont(const std::string& name, double size, bool bold) override {
        RecordingPageContext::SetFont(name, size, bold);
        font_ = PrinterFont(printer_, name, size, bold);
        size_ = std::max(size, 0.01);
    }
    double TextWidth(const std::string& text) const override {
        return QFontMetricsF(font_, &printer_).horizontalAdvance(Q(text));
    }
    double LineHeight() const override {
        return std::max(QFontMetricsF(font_, &printer_).lineSpacing(), size_ * 1.5);
    }
    double TextAscent() const override { return QFontMetricsF(font_, &printer_).ascent(); }

    const std::vector<Drawing>& drawings() const { return drawings_; }

  protected:
    void DrawTextOnPage(const std::string& text, double x, double y) override {
        RecordingPageContext::DrawTextOnPage(text, x, y);
        drawings_.push_back({true, texts().size() - 1});
    }
    void DrawLineOnPage(double x1, double y1, double x2, double y2) override {
        RecordingPageContext::DrawLineOnPage(x1, y1, x2, y2);
        drawings_.push_back({false, lines().size() - 1});
    }

  private:
    QPrinter& printer_;
    QFont font_;
    double size_ = 12;
    std::vector<Drawing> drawings_;
};

std::unique_ptr<QPrinter> PdfPrinter(const QPageLayout& layout, const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageLayout(layout);
    return printer;
}

// Draws the recording as the printer context drew before it gathered glyph
// runs: every text with QPainter::drawText at its place, every line with
// drawLine, in the order they were drawn; texts are moved `shiftX` points.
void DrawWithDrawText(QPrinter& printer, double scale, const PrinterMeasuredRecording& recording,
                      double shiftX = 0) {
    QPainter painter(&printer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(printer.logicalDpiX() / 72.0 * scale, printer.logicalDpiY() / 72.0 * scale);
    painter.setPen(QPen(Qt::black, 0.5));
    int page = 1;
    for (const PrinterMeasuredRecording::Drawing& drawing : recording.drawings()) {
        const int drawingPage = drawing.text ? recording.texts()[drawing.index].page
                                             : recording.lines()[drawing.index].page;
        for (; page < drawingPage; ++page) printer.newPage();
        if (drawing.text) {
            const RecordingPageContext::Text& text = recording.texts()[drawing.index];
            painter.setFont(PrinterFont(printer, text.font, text.size, text.bold));
            painter.drawText(QPointF(text.x + shiftX, text.y), Q(text.text));
        } else {
            const RecordingPageContext::Line& line = recording.lines()[drawing.index];
            painter.drawLine(QLineF(line.x1, line.y1, line.x2, line.y2));
        }
    }
}

bool HavePoppler() { return std::system("pdftoppm -v >/dev/null 2>&1") == 0; }

// The pages of a PDF as poppler renders them at 150 dpi.
std::vector<QImage> Rendered(const QString& pdf, int pages) {
    const std::string prefix = (pdf + QStringLiteral("-page")).toStdString();
    std::system(("pdftoppm -png -r 150 '" + pdf.toStdString() + "' '" + prefix + "'").c_str());
    std::vector<QImage> images;
    for (int page = 1; page <= pages; ++page) {
        // pdftoppm numbers the files with as many digits as the last page has.
        const QString number =
            QString::number(page).rightJustified(QString::number(pages).size(), QLatin1Char('0'));
        images.emplace_back(Q(prefix) + QStringLiteral("-") + number + QStringLiteral(".png"));
    }
    return images;
}

struct PixelDifference {
    long pixels = 0;  // pixels that differ at all
    int largest = 0;  // the largest difference of a colour channel
};

PixelDifference Compare(const QImage& a, const QImage& b) {
    PixelDifference difference;
    if (a.size() != b.size()) return {-1, 255};
    const QImage ca = a.convertToFormat(QImage::Format_RGB32);
    const QImage cb = b.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < ca.height(); ++y) {
        const QRgb* ra = reinterpret_cast<const QRgb*>(ca.constScanLine(y));
        const QRgb* rb = reinterpret_cast<const QRgb*>(cb.constScanLine(y));
        for (int x = 0; x < ca.width(); ++x) {
            if (ra[x] == rb[x]) continue;
            ++difference.pixels;
            difference.largest = std::max({difference.largest, std::abs(qRed(ra[x]) - qRed(rb[x])),
                                           std::abs(qGreen(ra[x]) - qGreen(rb[x])),
                                           std::abs(qBlue(ra[x]) - qBlue(rb[x]))});
        }
    }
    return difference;
}

// Pixels darker than paper white: the page is not blank.
long Ink(const QImage& image) {
    long ink = 0;
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* row = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x) ink += row[x] < 128;
    }
    return ink;
}

class GlyphRunPages : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureOffscreenApp(); }
    void SetUp() override {
        if (!HavePoppler()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    }

    // Prints the accounts with the printer context and records the same job
    // for the reference; returns the number of pages.
    int PrintBoth(const QPageLayout& layout,
                  const std::vector<std::pair<std::string, int>>& accounts) {
        ChosenLedgers ledgers = RichLedgers(accounts);
        const auto printer = PdfPrinter(layout, runsPdf);
        const PrinterOutcome outcome = PrintOnPrinter(*printer, ledgers);
        EXPECT_TRUE(outcome.finished);
        scale = outcome.scale;
        const auto referencePrinter = PdfPrinter(layout, referencePdf);
        recording = std::make_unique<PrinterMeasuredRecording>(
            *referencePrinter,
            referencePrinter->pageLayout().paintRect(QPageLayout::Point).width() / scale);
        const PrintTally tally = PrintLedgers(*recording, ledgers).tally;
        EXPECT_EQ(tally.pages, outcome.result.tally.pages);
        for (const RecordingPageContext::Text& text : recording->texts()) {
            EXPECT_EQ(text.color, 0u) << "the reference draws in black only";
        }
        return outcome.result.tally.pages;
    }

    // Draws the reference PDF from the recording.
    void DrawReference(const QPageLayout& layout, double shiftX = 0) {
        const auto printer = PdfPrinter(layout, referencePdf);
        DrawWithDrawText(*printer, scale, *recording, shiftX);
    }

    QTemporaryDir folder;
    QString runsPdf = folder.filePath(QStringLiteral("runs.pdf"));
    QString referencePdf = folder.filePath(QStringLiteral("reference.pdf"));
    double scale = 1;
    std::unique_ptr<PrinterMeasuredRecording> recording;
};

QPageLayout Portrait(QPageSize::PageSizeId paper, double marginMm) {
    return QPageLayout(QPageSize(paper), QPageLayout::Portrait,
                       QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
}

TEST_F(GlyphRunPages, LookExactlyAsTextsDrawnOneByOneWithDrawText) {
    struct Case {
        const char* name;
        QPageLayout layout;
    };
    const Case cases[] = {
        {"A4, the page shrunk to fit", DefaultPageLayout()},
        {"JIS B4 without margins, at full size", Portrait(QPageSize::JisB4, 0)},
    };
    // Two pages of 現金, a short ledger under a title with a fallback-only
    // character, and 預り金, whose title mixes scripts.
    const std::vector<std::pair<std::string, int>> accounts = {
        {"現金", 40}, {"仮払\uFFFD金", 5}, {"預り金", 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int pages = PrintBoth(c.layout, accounts);
        ASSERT_EQ(pages, 4);
        DrawReference(c.layout);
        const std::vector<QImage> runs = Rendered(runsPdf, pages);
        const std::vector<QImage> reference = Rendered(referencePdf, pages);
        for (int page = 0; page < pages; ++page) {
            SCOPED_TRACE("page " + std::to_string(page + 1));
            ASSERT_FALSE(runs[page].isNull());
            ASSERT_FALSE(reference[page].isNull());
            EXPECT_GT(Ink(runs[page]), 10000) << "the page carries its drawing";
            const PixelDifference difference = Compare(runs[page], reference[page]);
            EXPECT_EQ(difference.pixels, 0) << "largest difference " << difference.largest;
        }
    }
}

// The comparison sees a text drawn half a point away from its place.
TEST_F(GlyphRunPages, TheComparisonSeesATextHalfAPointOff) {
    const QPageLayout layout = DefaultPageLayout();
    const int pages = PrintBoth(layout, {{"現金", 3}});
    ASSERT_EQ(pages, 1);
    DrawReference(layout, 0.5);
    const PixelDifference difference =
        Compare(Rendered(runsPdf, pages).front(), Rendered(referencePdf, pages).front());
    EXPECT_GT(difference.pixels, 1000);
}

// A character the printed Mincho lacks shows from a fallback face, as
// drawText shows it: the PDF embeds that face.
TEST_F(GlyphRunPages, ACharacterThePrintedFaceLacksComesFromAFallbackFace) {
    const QPageLayout layout = DefaultPageLayout();
    const int pages = PrintBoth(layout, {{"仮払\uFFFD金", 3}});
    ASSERT_EQ(pages, 1);
    const std::string fonts = Output("pdffonts '" + runsPdf.toStdString() + "'");
    EXPECT_NE(fonts.find("BIZUDMincho"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("DejaVu"), std::string::npos) << fonts;
    DrawReference(layout);
    const PixelDifference difference =
        Compare(Rendered(runsPdf, pages).front(), Rendered(referencePdf, pages).front());
    EXPECT_EQ(difference.pixels, 0) << "largest difference " << difference.largest;
}

}  // namespace
