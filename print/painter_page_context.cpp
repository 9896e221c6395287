#include "painter_page_context.h"

#include <QChar>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPrinter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kPointsPerInch = 72;
// The page layout was made for a face whose lines are 1.5 sizes apart
// (ascent, descent and line gap); faces that set lines closer would put the
// glyphs on the rules, so lines are never closer than that.
constexpr double kLayoutLineSpacing = 1.5;
// Rules of a hairline's weight are lost on some printers; half a point
// prints as a fine, even line.
constexpr double kRuleWidth = 0.5;
// The size of the default font, in force before any SetFont.
constexpr double kDefaultFontSize = 12;
// How many texts a font keeps measured and shaped, and how many fonts are
// kept; beyond that the tables start afresh, so that any job stays small.
constexpr std::size_t kLargestTextTable = 20000;
constexpr std::size_t kLargestFontTable = 64;
// A line wider than any text, so that nothing is wrapped or aligned.
constexpr double kUnboundedLineWidth = 1e6;
// Texts placed far beyond any paper (or at no number at all) are left to
// drawText, which has its own ways with such coordinates.
constexpr double kLargestPlacedCoordinate = 1 << 20;

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

bool SameSize(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool Placeable(double value) { return std::abs(value) < kLargestPlacedCoordinate; }

// A coordinate as Qt's text drawing takes it: in 26.6 fixed point, truncated
// toward zero (QFixed::fromReal).
double Fixed(double value) { return std::trunc(value * 64) / 64; }

// Texts that a layout of its own might place otherwise than drawText:
// control characters, separators of lines and paragraphs, tabs, and
// right-to-left text or directional marks.
bool NeedsDrawText(const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029) return true;
        switch (QChar::direction(c)) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirLRE:
            case QChar::DirLRO:
            case QChar::DirPDF:
            case QChar::DirRLI:
            case QChar::DirLRI:
            case QChar::DirFSI:
            case QChar::DirPDI:
                return true;
            default:
                break;
        }
    }
    return false;
}

}  // namespace

PainterPageContext::PainterPageContext(QPrinter& printer)
    : printer_(printer),
      printable_(printer.pageLayout().paintRect(QPageLayout::Point).size()),
      pen_(Qt::black, kRuleWidth) {
    font_ = &AddFont(false, {}, kDefaultFontSize, false, QFont());
}

PainterPageContext::~PainterPageContext() {
    if (painter_.isActive()) Paint();
}

void PainterPageContext::FitToPrintableArea(const QSizeF& needed) {
    double fit = 1;
    if (needed.width() > 0) fit = std::min(fit, printable_.width() / needed.width());
    if (needed.height() > 0) fit = std::min(fit, printable_.height() / needed.height());
    fit_ = fit > 0 ? fit : 1;
}

bool PainterPageContext::StartFirstPage() {
    if (!painter_.begin(&printer_)) return false;
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.scale(printer_.logicalDpiX() / kPointsPerInch * fit_,
                   printer_.logicalDpiY() / kPointsPerInch * fit_);
    painter_.setPen(pen_);
    // The PDF engine (PDF files and printers) draws glyph runs as it draws
    // texts.
    const QPaintEngine* engine = painter_.paintEngine();
    gatherRuns_ = engine != nullptr && engine->type() == QPaintEngine::Pdf;
    return true;
}

bool PainterPageContext::StartNewPage() {
    Paint();
    return printer_.newPage();
}

bool PainterPageContext::Finish() {
    if (!painter_.isActive()) return true;
    Paint();
    return painter_.end();
}

PainterPageContext::Font& PainterPageContext::AddFont(bool named, const std::string& name,
                                                      double size, bool bold, const QFont& font) {
    if (fonts_.size() >= kLargestFontTable) {
        std::erase_if(fonts_,
                      [this](const std::unique_ptr<Font>& kept) { return kept.get() != font_; });
        painterFont_ = nullptr;
    }
    fonts_.push_back(std::unique_ptr<Font>(new Font{
        named, name, size, bold, font, QFontMetricsF(font, &printer_), {}, false, {}, {}}));
    return *fonts_.back();
}

// A font's point size is resolved against the device's resolution, and the
// painter scales again; sizing it at 72 / resolution makes `size` units.
void PainterPageContext::SetFont(const std::string& name, double size, bool bold) {
    const double points = std::max(size, 0.01);
    const auto same = [&](const Font& font) {
        return font.named && font.bold == bold && SameSize(font.size, points) && font.name == name;
    };
    if (same(*font_)) return;
    for (const std::unique_ptr<Font>& font : fonts_) {
        if (same(*font)) {
            font_ = font.get();
            return;
        }
    }
    QFont font(ToQString(name));
    font.setPointSizeF(points * kPointsPerInch / printer_.logicalDpiY());
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font_ = &AddFont(true, name, points, bold, font);
}

void PainterPageContext::SetColor(std::uint32_t rgb) {
    const QColor color = QColor::fromRgb(rgb);
    if (color != pen_.color()) Paint();
    pen_.setColor(color);
    if (painter_.isActive()) painter_.setPen(pen_);
}

double PainterPageContext::TextWidth(const std::string& text) const {
    Font& font = *font_;
    const auto found = font.widths.find(text);
    if (found != font.widths.end()) return found->second;
    if (font.widths.size() >= kLargestTextTable) font.widths.clear();
    const double width = font.metrics.horizontalAdvance(ToQString(text));
    font.widths.emplace(text, width);
    return width;
}

double PainterPageContext::LineHeight() const {
    return std::max(font_->metrics.lineSpacing(), font_->size * kLayoutLineSpacing);
}

double PainterPageContext::TextAscent() const { return font_->metrics.ascent(); }

double PainterPageContext::PageWidth() const { return printable_.width() / fit_; }

// The font set on the painter, as the painter resolves it against the device.
const QFont& PainterPageContext::PaintedFont(Font& font) {
    if (painterFont_ != &font) {
        painter_.setFont(font.font);
        painterFont_ = &font;
    }
    if (!font.hasPainted) {
        font.painted = painter_.font();
        font.hasPainted = true;
    }
    return font.painted;
}

int PainterPageContext::FaceIndex(const QRawFont& face) {
    const auto found = std::find(faces_.begin(), faces_.end(), face);
    if (found != faces_.end()) return static_cast<int>(found - faces_.begin());
    faces_.push_back(face);
    return static_cast<int>(faces_.size()) - 1;
}

// The text is laid out on one line as drawText lays it out, in the painter's
// font and direction; each glyph's position is taken relative to the start of
// the line's baseline.
const PainterPageContext::ShapedText& PainterPageContext::Shaped(const std::string& text) {
    Font& font = *font_;
    const auto found = font.shaped.find(text);
    if (found != font.shaped.end()) return found->second;
    if (font.shaped.size() >= kLargestTextTable) font.shaped.clear();
    ShapedText shaped;
    const QString qtext = ToQString(text);
    shaped.byDrawText = NeedsDrawText(qtext);
    if (!shaped.byDrawText) {
        QTextLayout layout(qtext, PaintedFont(font), &printer_);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setTextDirection(painter_.layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid()) {
            line.setLineWidth(kUnboundedLineWidth);
            line.setPosition(QPointF(0, 0));
        }
        layout.endLayout();
        if (line.isValid()) {
            const QPointF baseline(0, line.y() + line.ascent());
            for (const QGlyphRun& run : line.glyphRuns()) {
                const int face = FaceIndex(run.rawFont());
                const QList<quint32> indexes = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                for (qsizetype i = 0; i < std::min(indexes.size(), positions.size()); ++i) {
                    shaped.glyphs.push_back({face, indexes[i], positions[i] - baseline});
                }
            }
        }
    }
    return font.shaped.emplace(text, std::move(shaped)).first->second;
}

void PainterPageContext::Gather(int face, quint32 index, const QPointF& position) {
    if (pendingRuns_ == 0 || pending_[pendingRuns_ - 1].face != face) {
        if (pendingRuns_ == pending_.size()) pending_.emplace_back();
        pending_[pendingRuns_++].face = face;
    }
    PendingRun& run = pending_[pendingRuns_ - 1];
    run.indexes.push_back(index);
    run.positions.push_back(position);
}

void PainterPageContext::Paint() {
    for (std::size_t i = 0; i < pendingRuns_; ++i) {
        PendingRun& run = pending_[i];
        QGlyphRun glyphs;
        glyphs.setRawFont(faces_[run.face]);
        glyphs.setRawData(run.indexes.data(), run.positions.data(),
                          static_cast<int>(run.indexes.size()));
        painter_.drawGlyphRun(QPointF(0, 0), glyphs);
        run.indexes.clear();
        run.positions.clear();
    }
    pendingRuns_ = 0;
}

// drawText starts the text at the position taken in 26.6 fixed point, and
// its glyphs at their offsets from there. Other devices than PDF (the print
// preview records its pages as pictures) get drawText itself.
void PainterPageContext::DrawTextOnPage(const std::string& text, double x, double y) {
    if (gatherRuns_ && Placeable(x) && Placeable(y)) {
        const ShapedText& shaped = Shaped(text);
        if (!shaped.byDrawText) {
            const QPointF origin(Fixed(x), Fixed(y));
            for (const ShapedGlyph& glyph : shaped.glyphs) {
                Gather(glyph.face, glyph.index, origin + glyph.offset);
            }
            return;
        }
        Paint();
    }
    PaintedFont(*font_);
    painter_.drawText(QPointF(x, y), ToQString(text));
}

void PainterPageContext::DrawLineOnPage(double x1, double y1, double x2, double y2) {
    Paint();
    painter_.drawLine(QLineF(x1, y1, x2, y2));
}
