#include "search_folding.h"

#include <iterator>

#include "utf8.h"

namespace {

constexpr char32_t kHalfWidthFirst = 0xFF66;  // ｦ
constexpr char32_t kHalfWidthLast = 0xFF9D;   // ﾝ
constexpr char32_t kHalfWidthVoiced = 0xFF9E;
constexpr char32_t kHalfWidthSemiVoiced = 0xFF9F;
constexpr char32_t kVoicedMark = 0x309B;
constexpr char32_t kSemiVoicedMark = 0x309C;

// Full-width katakana of ｦ (U+FF66) to ﾝ (U+FF9D), in order.
constexpr char16_t kFullWidthKana[] = {
    0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5, 0x30E7, 0x30C3,  // ｦ-ｯ
    0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1,  // ｰ-ｹ
    0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6,  // ｺ-ﾃ
    0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8,  // ﾄ-ﾍ
    0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9,  // ﾎ-ﾗ
    0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3,                                  // ﾘ-ﾝ
};
static_assert(std::size(kFullWidthKana) == kHalfWidthLast - kHalfWidthFirst + 1);

// ハ ヒ フ ヘ ホ: they take either mark.
bool IsHaRow(char32_t kana) { return kana >= 0x30CF && kana <= 0x30DB && (kana - 0x30CF) % 3 == 0; }

// カ to ト take the voiced mark as the next code point: カ (U+30AB) and ガ
// (U+30AC) alternate up to チ/ヂ; ッ (U+30C3) breaks the rhythm before ツ/ヅ.
bool TakesVoicedNext(char32_t kana) {
    if (kana >= 0x30AB && kana <= 0x30C1) return (kana - 0x30AB) % 2 == 0;
    return kana == 0x30C4 || kana == 0x30C6 || kana == 0x30C8 || IsHaRow(kana);
}

// The kana with the voiced mark, or nothing (0).
char32_t Voiced(char32_t kana) {
    if (TakesVoicedNext(kana)) return kana + 1;
    switch (kana) {
        case 0x30A6:
            return 0x30F4;  // ヴ
        case 0x30EF:
            return 0x30F7;  // ヷ
        case 0x30F2:
            return 0x30FA;  // ヺ
        default:
            return 0;
    }
}

char32_t SemiVoiced(char32_t kana) { return IsHaRow(kana) ? kana + 2 : 0; }

// Reads the UTF-8 characters of a text one by one; a byte that starts no
// well-formed character is taken alone and copied as it is.
struct Utf8Reader {
    std::string_view text;
    std::size_t at = 0;

    bool Done() const { return at >= text.size(); }

    // The character and its bytes.
    char32_t Next(std::string_view& bytes) {
        std::size_t length = 0;
        const char32_t c = Utf8CharacterAt(text, at, length);
        bytes = text.substr(at, length);
        at += length;
        return c;
    }

    char32_t Peek() const {
        std::size_t length = 0;
        return Done() ? 0 : Utf8CharacterAt(text, at, length);
    }
};

// A half-width kana made full-width, taking the mark after it when the two
// make one kana.
char32_t FullWidthKana(char32_t halfWidth, Utf8Reader& reader) {
    const char32_t kana = kFullWidthKana[halfWidth - kHalfWidthFirst];
    const char32_t mark = reader.Peek();
    const char32_t marked = mark == kHalfWidthVoiced       ? Voiced(kana)
                            : mark == kHalfWidthSemiVoiced ? SemiVoiced(kana)
                                                           : 0;
    if (marked == 0) return kana;
    std::string_view skipped;
    reader.Next(skipped);
    return marked;
}

}  // namespace

std::string FoldedForSearch(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    Utf8Reader reader{text};
    while (!reader.Done()) {
        std::string_view bytes;
        const char32_t c = reader.Next(bytes);
        if (c >= 'A' && c <= 'Z') {
            folded += static_cast<char>(c - 'A' + 'a');
        } else if (c >= 0xFF10 && c <= 0xFF19) {  // ０-９
            folded += static_cast<char>(c - 0xFF10 + '0');
        } else if ((c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A)) {  // Ａ-Ｚ ａ-ｚ
            folded += static_cast<char>((c - 0xFF21) % 0x20 + 'a');
        } else if (c >= kHalfWidthFirst && c <= kHalfWidthLast) {
            AppendUtf8(folded, FullWidthKana(c, reader));
        } else if (c == kHalfWidthVoiced || c == kHalfWidthSemiVoiced) {
            AppendUtf8(folded, c == kHalfWidthVoiced ? kVoicedMark : kSemiVoicedMark);
        } else {
            folded += bytes;
        }
    }
    return folded;
}
