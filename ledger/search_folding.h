#pragma once

#include <string>
#include <string_view>

// Text as the search compares it: letters, digits and katakana that differ
// only in width or case are made the same, so that a word typed one way finds
// the text filed another way.
//
// - Full-width ASCII letters and digits (Ａ, ｂ, ３) become ASCII; every
//   upper-case letter becomes lower case.
// - Half-width katakana (ｻ, ｯ, ｰ) become full-width, a following half-width
//   voiced or semi-voiced mark joining the kana it marks (ｶﾞ is ガ, ﾊﾟ is パ,
//   ｳﾞ is ヴ); a mark that can join nothing becomes the full-width mark.
// - Everything else stays as it is.
//
// Input and output are UTF-8; bytes that are not UTF-8 pass through.
std::string FoldedForSearch(std::string_view text);
