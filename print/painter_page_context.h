#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRawFont>
#include <QSizeF>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "page_context.h"

class QPrinter;

// A page context on a QPrinter: a real printer, a PDF file or a print
// preview. Its units are points: the painter is scaled by the resolution / 72,
// fonts are sized in points and the page width is the printable width. The
// origin is the printable area's top-left corner. Painting begins with the
// first drawing, so a job that draws nothing leaves the printer untouched.
//
// A text's glyphs land exactly where QPainter::drawText puts them with the
// same font and colour, but they are not laid out anew for every call: Qt's
// own shaping (font fallback included) gives the glyphs of a text and their
// offsets once per font and text, and each drawing places them from its
// position as drawText does. The glyphs drawn are gathered into runs, one per
// face, and painted in the order they were drawn before a line is drawn, when
// the colour changes, at a new page and at the end. Texts that hold control
// characters, line or paragraph separators or right-to-left characters are
// drawn with drawText itself, in their turn, and so is every text on devices
// other than PDF files and printers (the print preview).
class PainterPageContext : public PageContext {
  public:
    explicit PainterPageContext(QPrinter& printer);
    // Paints what is still gathered when the job has not been finished.
    ~PainterPageContext() override;

    // Shrinks everything drawn uniformly about the origin so that a drawing
    // of `needed` points fits the printable area; a drawing that fits already
    // is left at full size. The page width grows to match. Call it before
    // drawing.
    void FitToPrintableArea(const QSizeF& needed);
    double FitScale() const { return fit_; }

    // Ends the job; false when the device reports a failure.
    bool Finish();

    void SetFont(const std::string& name, double size, bool bold) override;
    void SetColor(std::uint32_t rgb) override;
    double TextWidth(const std::string& text) const override;
    double LineHeight() const override;
    double TextAscent() const override;
    double PageWidth() const override;

  protected:
    void DrawTextOnPage(const std::string& text, double x, double y) override;
    void DrawLineOnPage(double x1, double y1, double x2, double y2) override;
    bool StartFirstPage() override;
    bool StartNewPage() override;

  private:
    // A glyph of a shaped text: its face (an index into faces_), its index in
    // the face and its offset from the text's origin on the baseline.
    struct ShapedGlyph {
        int face = 0;
        quint32 index = 0;
        QPointF offset;
    };
    struct ShapedText {
        bool byDrawText = false;  // drawn with QPainter::drawText instead
        std::vector<ShapedGlyph> glyphs;
    };
    // A font as SetFont names it, with the texts measured and shaped in it.
    struct Font {
        bool named = true;  // false for the default font, in force before any SetFont
        std::string name;
        double size = 0;  // in points
        bool bold = false;
        QFont font;
        QFontMetricsF metrics;
        QFont painted;  // the font as the painter resolves it for the device
        bool hasPainted = false;
        std::unordered_map<std::string, double> widths;
        std::unordered_map<std::string, ShapedText> shaped;
    };
    // Glyphs of one face waiting to be painted, in the order they were drawn.
    struct PendingRun {
        int face = 0;
        std::vector<quint32> indexes;
        std::vector<QPointF> positions;
    };

    Font& AddFont(bool named, const std::string& name, double size, bool bold, const QFont& font);
    const QFont& PaintedFont(Font& font);
    const ShapedText& Shaped(const std::string& text);
    int FaceIndex(const QRawFont& face);
    void Gather(int face, quint32 index, const QPointF& position);
    // Paints the gathered glyphs.
    void Paint();

    QPrinter& printer_;
    QPainter painter_;
    QSizeF printable_;  // in points
    double fit_ = 1;
    std::vector<std::unique_ptr<Font>> fonts_;
    Font* font_ = nullptr;               // the current font, one of fonts_
    const Font* painterFont_ = nullptr;  // the font set on the painter, if any
    QPen pen_;
    std::vector<QRawFont> faces_;
    std::vector<PendingRun> pending_;
    std::size_t pendingRuns_ = 0;  // the runs of pending_ in use
    bool gatherRuns_ = false;      // false: every text is drawn with drawText
};
