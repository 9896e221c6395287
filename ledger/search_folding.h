#pragma once

#include <string>
#include <string_view>

// Text as the search compares it: Unicode's NFKC normalisation with case
// folding (NFKC_Casefold, ICU's normaliser), so that a word typed one way
// finds the text filed another way. Full-width letters, digits and
// punctuation become ASCII (Ｎｏ．３９ is no.39), half-width katakana become
// full-width with their voiced marks joined (ｶﾞ is ガ), upper case becomes
// lower case, and characters that only format text (a soft hyphen, a
// zero-width space) are dropped.
//
// Input and output are UTF-8; bytes that are not UTF-8 pass through.
std::string FoldedForSearch(std::string_view text);
