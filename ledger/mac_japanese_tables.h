#pragma once

#include <cstddef>

// Apple's mapping of the Mac Japanese code page (JAPANESE.TXT c02) as Poco's
// MacJapaneseEncoding holds it, in the form the decoder and the print
// layout's byte counts look it up. mac_japanese_tables.cpp is written by
// tools/make_mac_japanese_tables (mototyou-mac-japanese-tables) and checked
// against Poco by the tools' tests: regenerate it rather than edit it.
namespace mac_japanese {

// Where the tables have no character.
inline constexpr char16_t kUnmapped = 0;

// The character of each one-byte code that is not a lead byte; kUnmapped
// where Apple's table has none (the control characters included, which the
// decoder passes through).
extern const char16_t kSingleBytes[256];

// The character of each two-byte code whose lead byte is 0x81-0x9F or
// 0xE0-0xEF, indexed [PairLeadIndex(lead)][trail byte]; kUnmapped where the
// table has none.
inline constexpr std::size_t kPairLeads = 47;
extern const char16_t kPairs[kPairLeads][256];

// The index of a table lead byte in kPairs, or kPairLeads when the byte
// leads no pair of the tables (the user-defined leads 0xF0-0xFC included).
constexpr std::size_t PairLeadIndex(unsigned char lead) {
    if (lead >= 0x81 && lead <= 0x9F) return lead - 0x81u;
    if (lead >= 0xE0 && lead <= 0xEF) return lead - 0xE0u + 31;
    return kPairLeads;
}

// The characters above ASCII that the code page holds in one byte,
// ascending; every other character above ASCII takes two bytes.
inline constexpr std::size_t kOneByteCharacterCount = 67;
extern const char16_t kOneByteCharacters[kOneByteCharacterCount];

}  // namespace mac_japanese
