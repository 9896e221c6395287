/*
 * Checks that VisibleText replaces each control character (C0 including tab and line ends, DEL and
 * C1) and each byte that belongs to no valid UTF-8 character with U+FFFD, while every other
 * character, U+FFFD itself and characters beyond the BMP included, passes through unchanged.
 */
#include "visible_text.h"

#include <gtest/gtest.h>

TEST(VisibleText, ReplacesEveryControlCharacterAndByteOfNoCharacterAndKeepsTheRest) {
    // The cases fix how many replacements a bad sequence gets: one per byte for Shift_JIS bytes
    // and for cut-short and overlong forms, but one for a whole encoded surrogate or a four-byte
    // form above U+10FFFF.
    const struct {
        const char* name;
        std::string text, visible;
    } cases[] = {
        {"plain Japanese text", "現金 売上入金", "現金 売上入金"},
        {"empty text", "", ""},
        {"TAB and line feeds", "a\tb\nc\rd", "a\uFFFDb\uFFFDc\uFFFDd"},
        {"NUL", std::string("a\0b", 3), "a\uFFFDb"},
        {"ESC of a terminal sequence", "\x1b[2J現金", "\uFFFD[2J現金"},
        {"DEL", "a\x7f", "a\uFFFD"},
        {"C1 controls", "a\u0085b\u009b", "a\uFFFDb\uFFFD"},
        {"characters after C1 kept", "\u00a0\u00a5\u2026", "\u00a0\u00a5\u2026"},
        {"a character beyond the BMP kept", "\U0001F600", "\U0001F600"},
        {"a lone 0xC2 at the end", "a\xC2", "a\uFFFD"},
        {"bytes that start no character",
         "a\xFF\xFE\x80"
         "b",
         "a\uFFFD\uFFFD\uFFFDb"},
        {"Shift_JIS bytes", "\x8C\xBB\x8B\xE0", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"a character cut short before the next", "\xE7\x8F現", "\uFFFD\uFFFD現"},
        {"an overlong NUL", "a\xC0\x80", "a\uFFFD\uFFFD"},
        {"a surrogate", "\xED\xA0\x80", "\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\uFFFD"},
        {"U+FFFD itself", "\uFFFD", "\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VisibleText(c.text), c.visible);
    }
}
