/*
 * Counts how many Mac Japanese bytes each character of UTF-8 text takes. MacJapaneseCharacters
 * splits the text with Utf8CharacterAt and classes each code point with CodePageBytes.
 * MacJapaneseByteLength sums those counts over the list it builds, and FirstTwoBytes takes
 * characters from the front of the same list while their total stays within two bytes.
 */
#include "mac_japanese_length.h"

#include <algorithm>
#include <iterator>

#include "mac_japanese_tables.h"
#include "utf8.h"

namespace {

constexpr char32_t kUserDefinedFirst = 0xE000;
constexpr char32_t kUserDefinedLast = 0xE98B;

// The user-defined range is tested before the one-byte table, so it always counts 2. A code above
// 0xFFFF is kept out of the char16_t cast, so U+20000 cannot wrap to 0x0000 and be looked up.
// binary_search needs the table to be ascending.
int CodePageBytes(char32_t code) {
    if (code < 0x20 || code == 0x7F) return 1;
    if (code >= kUserDefinedFirst && code <= kUserDefinedLast) return 2;
    if (code < 0x80) return 1;
    const bool oneByte =
        code <= 0xFFFF &&
        std::binary_search(std::begin(mac_japanese::kOneByteCharacters),
                           std::end(mac_japanese::kOneByteCharacters), static_cast<char16_t>(code));
    return oneByte ? 1 : 2;
}

}  // namespace

std::vector<CodedCharacter> MacJapaneseCharacters(std::string_view utf8) {
    std::vector<CodedCharacter> characters;
    std::size_t at = 0;
    while (at < utf8.size()) {
        std::size_t length = 0;
        const char32_t code = Utf8CharacterAt(utf8, at, length);
        // Each text is exactly the bytes consumed at `at`, so joining every text in order gives
        // back `utf8`.
        characters.push_back({std::string(utf8.substr(at, length)), CodePageBytes(code)});
        at += length;
    }
    return characters;
}

std::size_t MacJapaneseByteLength(std::string_view utf8) {
    std::size_t total = 0;
    for (const CodedCharacter& character : MacJapaneseCharacters(utf8)) {
        total += static_cast<std::size_t>(character.bytes);
    }
    return total;
}

std::string FirstTwoBytes(std::string_view utf8) {
    std::string leading;
    int bytes = 0;
    for (const CodedCharacter& character : MacJapaneseCharacters(utf8)) {
        // This stops at the first character that does not fit. For example, "A" (1 byte) followed
        // by a full-width character (2 bytes) gives 1 + 2 = 3 > 2, so only "A" is returned.
        if (bytes + character.bytes > 2) break;
        leading += character.text;
        bytes += character.bytes;
    }
    return leading;
}
