/*
 * Looks for an installed Japanese font family whose raw face has a glyph for each of a few
 * characters that every ledger page draws. The first such family ends the search.
 */
#include "font_check.h"

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QStringList>
#include <string_view>

namespace {

// Characters every ledger page draws: its title, a label and a figure.
constexpr char16_t kLedgerCharacters[] = u"総勘定元帳前月繰越残高１";

bool CanDrawLedgers(const QString& family) {
    const QRawFont face = QRawFont::fromFont(QFont(family));
    // A family that resolves to no usable face counts as unable to draw.
    if (!face.isValid()) return false;
    for (const char16_t character : std::u16string_view(kLedgerCharacters)) {
        if (!face.supportsCharacter(QChar(character))) return false;
    }
    return true;
}

}  // namespace

bool JapaneseFontInstalled() {
    for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese)) {
        if (CanDrawLedgers(family)) return true;
    }
    return false;
}
