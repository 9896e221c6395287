#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The character U+FFFD, which stands for bytes that make no character.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character that starts at byte `at` of `utf8`; `length` receives the
// bytes it spans. A byte that starts no well-formed character spans 1 and
// reads as U+FFFD.
char32_t Utf8CharacterAt(std::string_view utf8, std::size_t at, std::size_t& length);

// Appends `c` to `out` in UTF-8.
void AppendUtf8(std::string& out, char32_t c);
