#include "visible_text.h"

#include "utf8.h"

namespace {

bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

// Surrogates and numbers beyond U+10FFFF are no characters.
bool IsNoCodePoint(char32_t character) {
    return (character >= 0xD800 && character <= 0xDFFF) || character > 0x10FFFF;
}

// Printable ASCII stands for itself; the cells of a ledger are mostly dates
// and amounts, and its texts have it between their characters.
bool IsPrintableAscii(char byte) { return byte >= 0x20 && byte < 0x7F; }

}  // namespace

std::string VisibleText(const std::string& text) {
    std::string visible;
    visible.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (IsPrintableAscii(text[at])) {
            visible += text[at++];
            continue;
        }
        std::size_t length = 0;
        const char32_t character = Utf8CharacterAt(text, at, length);
        // A byte of no character reads as U+FFFD spanning that one byte; an
        // overlong form reads as the character it spells, a control or not.
        const bool noCharacter = character == kReplacementCharacter && length == 1;
        const bool overlong = length > 1 && (length == 2   ? character < 0x80
                                             : length == 3 ? character < 0x800
                                                           : character < 0x10000);
        if (noCharacter || IsControl(character) || IsNoCodePoint(character) || overlong) {
            AppendUtf8(visible, kReplacementCharacter);
        } else {
            visible.append(text, at, length);
        }
        at += length;
    }
    return visible;
}
