/*
 * Turns a QPageLayout into a single line of five named fields and reads such a line back.
 * PageSetupText writes the paper key, the size in points, the orientation, the unit name and the
 * margins in that unit. PageLayoutFromText splits the line into fields in a fixed order and parses
 * each one, refusing the whole text if any part fails. RestorePageSetup falls back to A4 when
 * reading fails. KeepSavedPaper puts the saved paper back after a print dialog has swapped in the
 * queue's default.
 */
#include "page_setup_text.h"

#include <QLocale>
#include <QPrinter>
#include <QStringList>
#include <array>
#include <cmath>

namespace {

struct UnitName {
    QPageLayout::Unit unit;
    const char* name;
};

// Read both ways: UnitText turns a unit into its name and ReadUnit turns a name back into its
// unit.
constexpr std::array<UnitName, 6> kUnitNames{{{QPageLayout::Millimeter, "mm"},
                                              {QPageLayout::Point, "pt"},
                                              {QPageLayout::Inch, "in"},
                                              {QPageLayout::Pica, "pica"},
                                              {QPageLayout::Didot, "didot"},
                                              {QPageLayout::Cicero, "cicero"}}};

// The shortest text that reads back as the same double, so that saving a
// restored layout repeats the saved text exactly.
QString NumberText(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

std::optional<double> ReadNumber(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Infinities and NaN are refused. This also keeps the later range checks meaningful, since NaN
    // fails every comparison.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QString UnitText(QPageLayout::Unit unit) {
    for (const UnitName& entry : kUnitNames) {
        if (entry.unit == unit) return QString::fromLatin1(entry.name);
    }
    // Any unit not in the table is written as points.
    return QStringLiteral("pt");
}

std::optional<QPageLayout::Unit> ReadUnit(const QString& text) {
    for (const UnitName& entry : kUnitNames) {
        if (text == QLatin1String(entry.name)) return entry.unit;
    }
    return std::nullopt;
}

// The fields of a saved text by name, in the order they are written.
struct Fields {
    QString paper, size, orientation, units, margins;
};

std::optional<Fields> SplitFields(QString text) {
    // At most one "\n" and then one "\r" are removed, so both "...\n" and "...\r\n" endings read
    // the same.
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    if (text.endsWith(QLatin1Char('\r'))) text.chop(1);
    const QStringList parts = text.split(QLatin1Char(';'));
    const std::array<const char*, 5> names{"paper", "size", "orientation", "units", "margins"};
    // Exactly five fields: a stray ';' or a missing field refuses the text.
    if (parts.size() != static_cast<qsizetype>(names.size())) return std::nullopt;
    std::array<QString, 5> values;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString prefix = QString::fromLatin1(names[i]) + QLatin1Char('=');
        // Each field must carry its own name in the written order, so "size=...;paper=..." is
        // refused.
        if (!parts[i].startsWith(prefix)) return std::nullopt;
        values[i] = parts[i].mid(prefix.size());
    }
    return Fields{values[0], values[1], values[2], values[3], values[4]};
}

// A paper Qt knows by its key keeps its id; any other size is a custom paper
// of that many points.
std::optional<QPageSize> ReadPageSize(const QString& key, const QString& sizeText) {
    // "595.276x841.89" splits into width 595.276 and height 841.89 points.
    const QStringList sides = sizeText.split(QLatin1Char('x'));
    if (sides.size() != 2) return std::nullopt;
    const std::optional<double> width = ReadNumber(sides[0]);
    const std::optional<double> height = ReadNumber(sides[1]);
    // The size is checked even when the key names a known paper; a known key with a bad size is
    // still refused.
    if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    // The first standard id whose key matches wins, and the saved size is then not used.
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto pageSizeId = static_cast<QPageSize::PageSizeId>(id);
        if (pageSizeId != QPageSize::Custom && QPageSize::key(pageSizeId) == key) {
            return QPageSize(pageSizeId);
        }
    }
    // ExactMatch keeps the saved point size instead of snapping to a nearby standard paper.
    const QPageSize custom(QSizeF(*width, *height), QPageSize::Point, QString(),
                           QPageSize::ExactMatch);
    if (!custom.isValid() || NoPrinterHasPaper(custom)) return std::nullopt;
    return custom;
}

std::optional<QPageLayout::Orientation> ReadOrientation(const QString& text) {
    if (text == QLatin1String("portrait")) return QPageLayout::Portrait;
    if (text == QLatin1String("landscape")) return QPageLayout::Landscape;
    return std::nullopt;
}

std::optional<QMarginsF> ReadMargins(const QString& text) {
    const QStringList sides = text.split(QLatin1Char(','));
    if (sides.size() != 4) return std::nullopt;
    std::array<double, 4> values{};
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> value = ReadNumber(sides[i]);
        // Negative margins are refused. The order is left, top, right, bottom, as PageSetupText
        // writes them.
        if (!value || *value < 0) return std::nullopt;
        values[i] = *value;
    }
    return QMarginsF(values[0], values[1], values[2], values[3]);
}

}  // namespace

bool NoPrinterHasPaper(const QPageSize& page) {
    const QSizeF points = page.size(QPageSize::Point);
    const auto outside = [](double side) {
        // Written as a negation so that a NaN side also counts as outside.
        return !(side >= kShortestPaperSide && side <= kLongestPaperSide);
    };
    // A4 at 595.276 by 841.89 points lies inside 36 to 14400, so the result is false.
    return outside(points.width()) || outside(points.height());
}

std::string PageSetupText(const QPageLayout& layout) {
    const QPageSize page = layout.pageSize();
    // The size is always in points, while the margins stay in the layout's own units.
    const QSizeF points = page.size(QPageSize::Point);
    const QMarginsF margins = layout.margins();
    // The field order must match the names SplitFields expects.
    const QString text =
        QStringLiteral("paper=") + page.key() + QStringLiteral(";size=") +
        NumberText(points.width()) + QLatin1Char('x') + NumberText(points.height()) +
        QStringLiteral(";orientation=") +
        (layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                        : QStringLiteral("portrait")) +
        QStringLiteral(";units=") + UnitText(layout.units()) + QStringLiteral(";margins=") +
        NumberText(margins.left()) + QLatin1Char(',') + NumberText(margins.top()) +
        QLatin1Char(',') + NumberText(margins.right()) + QLatin1Char(',') +
        NumberText(margins.bottom());
    return text.toStdString();
}

std::optional<QPageLayout> PageLayoutFromText(const std::string& text) {
    const std::optional<Fields> fields = SplitFields(QString::fromStdString(text));
    if (!fields) return std::nullopt;
    const std::optional<QPageSize> page = ReadPageSize(fields->paper, fields->size);
    const std::optional<QPageLayout::Orientation> orientation =
        ReadOrientation(fields->orientation);
    const std::optional<QPageLayout::Unit> units = ReadUnit(fields->units);
    const std::optional<QMarginsF> margins = ReadMargins(fields->margins);
    // All four fields are parsed first, and any one failing refuses the whole text.
    if (!page || !orientation || !units || !margins) return std::nullopt;
    // Built with no margins so that the saved margins pass through setMargins, whose return value
    // says whether they fit.
    QPageLayout layout(*page, *orientation, QMarginsF(), *units);
    // Margins that leave no room on the page are refused rather than clipped.
    if (!layout.setMargins(*margins)) return std::nullopt;
    return layout;
}

QPageLayout DefaultPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

void RestorePageSetup(QPrinter& printer, const std::string& settings) {
    // An empty or unreadable text gives A4 portrait with 10 mm margins.
    printer.setPageLayout(PageLayoutFromText(settings).value_or(DefaultPageLayout()));
}

void KeepSavedPaper(QPrinter& printer, const QPageLayout& saved, const QPageSize& queueDefault) {
    const QPageSize paper = printer.pageLayout().pageSize();
    // Nothing is done when the queue default is unknown, when the job's paper is not that default,
    // or when the saved paper is itself the default. For example, saved Letter with a queue
    // default of A4 and A4 on the job gets Letter back.
    if (!queueDefault.isValid() || !paper.isEquivalentTo(queueDefault) ||
        saved.pageSize().isEquivalentTo(queueDefault)) {
        return;
    }
    printer.setPageSize(saved.pageSize());
    // The margins are set in the saved units, so their numbers are read as they were saved.
    printer.setPageMargins(saved.margins(), saved.units());
}
