/*
 * Rewrites list names and texts for the journal one character at a time: each is decoded from
 * UTF-8, control characters and spaces are dropped or replaced, and ":", ";" and a first character
 * that marks a posting become full-width. JournalNames passes each name through JournalAccountName
 * and numbers repeats against a set of the names already given out.
 */
#include "journal_names.h"

#include <set>

#include "utf8.h"

namespace {

// The C0 controls, DEL and the C1 controls.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The characters the tools read as spaces: ASCII and Unicode white space.
bool IsSpace(char32_t c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// A first character that marks a posting, and its full-width twin.
char32_t FirstCharacter(char32_t c) {
    switch (c) {
        case '(':
            return U'（';
        case '[':
            return U'［';
        case '*':
            return U'＊';
        case '!':
            return U'！';
        case ';':
            return U'；';
        default:
            return c;
    }
}

}  // namespace

std::string JournalAccountName(const std::string& name) {
    std::string written;
    bool afterSpace = false;
    // Utf8CharacterAt sets `length` to the bytes the character takes, which steps `at` on to the
    // next one.
    for (std::size_t at = 0, length = 0; at < name.size(); at += length) {
        char32_t c = Utf8CharacterAt(name, at, length);
        if (IsControl(c) || IsSpace(c)) {
            afterSpace = true;
            continue;
        }
        // A run of spaces and controls becomes one ASCII space, and only between visible
        // characters: leading and trailing runs are dropped, so "  a  b " is written "a b".
        if (afterSpace && !written.empty()) written += ' ';
        afterSpace = false;
        if (c == ':') c = U'：';
        // Only the first character written is turned, so a name that starts with spaces is judged
        // by its first visible character.
        AppendUtf8(written, written.empty() ? FirstCharacter(c) : c);
    }
    // A name of nothing but control characters still names an account.
    return written.empty() ? "（無名）" : written;
}

std::string JournalText(const std::string& text) {
    std::string written;
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        char32_t c = Utf8CharacterAt(text, at, length);
        if (IsControl(c)) c = ' ';
        if (c == ';') c = U'；';
        AppendUtf8(written, written.empty() ? FirstCharacter(c) : c);
    }
    return written;
}

JournalNames::JournalNames(const std::vector<std::string>& names) {
    std::set<std::string> taken;
    for (const std::string& name : names) {
        const std::string base = JournalAccountName(name);
        std::string written = base;
        // A suffixed name is checked as well: when "A" and "A（2）" are both taken already, a
        // further "A" becomes "A（3）".
        for (int n = 2; taken.count(written) > 0; ++n) {
            written = base + "（" + std::to_string(n) + "）";
        }
        taken.insert(written);
        // Only names whose written form differs are recorded, the suffixed ones included.
        if (written != name) changes_.push_back({name, written});
        names_.push_back(std::move(written));
    }
}
