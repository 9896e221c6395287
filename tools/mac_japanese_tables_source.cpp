/*
 * Writes C++ source text for the mac_japanese tables by asking Poco's MacJapaneseEncoding about
 * every code. It produces three arrays in order: a 256-entry single-byte table, one 256-entry row
 * of two-byte results for each lead byte that PairLeadIndex accepts, and the list of characters
 * above 0x7F that the encoding writes in one byte. Values Poco does not map become
 * mac_japanese::kUnmapped, and every value is printed as a 0x%04X literal, twelve to a line.
 */
#include "mac_japanese_tables_source.h"

#include <Poco/MacJapaneseEncoding.h>

#include <cstdio>
#include <string>
#include <vector>

#include "mac_japanese_tables.h"

namespace {

constexpr int kPerLine = 12;

// A single encoding object is built on first use and shared by every lookup.
const Poco::MacJapaneseEncoding& Encoding() {
    static const Poco::MacJapaneseEncoding encoding;
    return encoding;
}

char16_t SingleByte(int byte) {
    const int mapped = Encoding().characterMap()[byte];
    // Codes below 0x20, the code 0x7F and any entry Poco gives as zero or negative are all written
    // as unmapped.
    return mapped > 0 && byte >= 0x20 && byte != 0x7F ? static_cast<char16_t>(mapped)
                                                      : mac_japanese::kUnmapped;
}

char16_t Pair(int lead, int trail) {
    const unsigned char pair[2] = {static_cast<unsigned char>(lead),
                                   static_cast<unsigned char>(trail)};
    // queryConvert reads the two bytes as one sequence; a result of zero or below is written as
    // unmapped.
    const int mapped = Encoding().queryConvert(pair, 2);
    return mapped > 0 ? static_cast<char16_t>(mapped) : mac_japanese::kUnmapped;
}

std::vector<char16_t> OneByteCharacters() {
    std::vector<char16_t> characters;
    // Every UTF-16 code unit from 0x80 up is tried, and it is kept only when convert writes
    // exactly one byte.
    for (int code = 0x80; code <= 0xFFFF; ++code) {
        unsigned char bytes[2];
        if (Encoding().convert(code, bytes, sizeof bytes) == 1) {
            characters.push_back(static_cast<char16_t>(code));
        }
    }
    return characters;
}

std::string Hex(char16_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(value));
    return text;
}

std::string Rows(const std::vector<char16_t>& values, const std::string& indent) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A row starts with the indent and each later entry with a space. A newline ends every
        // full row of kPerLine and also the last row, so 13 values make rows of 12 and 1; every
        // value is followed by a comma, the last included.
        text += i % kPerLine == 0 ? indent : " ";
        text += Hex(values[i]) + ",";
        if (i % kPerLine == kPerLine - 1 || i + 1 == values.size()) text += "\n";
    }
    return text;
}

}  // namespace

std::string MacJapaneseTablesSource() {
    std::vector<char16_t> singles;
    for (int byte = 0; byte < 256; ++byte) singles.push_back(SingleByte(byte));
    std::string text =
        "// Written by mototyou-mac-japanese-tables from Poco's MacJapaneseEncoding;\n"
        "// regenerate it rather than edit it (see mac_japanese_tables.h).\n"
        "// clang-format off\n"
        "#include \"mac_japanese_tables.h\"\n\n"
        "namespace mac_japanese {\n\n"
        "const char16_t kSingleBytes[256] = {\n" +
        Rows(singles, "    ") + "};\n\nconst char16_t kPairs[kPairLeads][256] = {\n";
    for (int lead = 0; lead < 256; ++lead) {
        // Lead bytes without a row, which PairLeadIndex reports as kPairLeads, are skipped, so the
        // rows come out in ascending lead-byte order.
        if (mac_japanese::PairLeadIndex(static_cast<unsigned char>(lead)) ==
            mac_japanese::kPairLeads) {
            continue;
        }
        std::vector<char16_t> pairs;
        for (int trail = 0; trail < 256; ++trail) pairs.push_back(Pair(lead, trail));
        // Each row is labelled with its lead byte in a comment.
        text += "    {  // " + Hex(static_cast<char16_t>(lead)) + "\n" + Rows(pairs, "        ") +
                "    },\n";
    }
    const std::vector<char16_t> oneByte = OneByteCharacters();
    // The written array is declared with kOneByteCharacterCount from mac_japanese_tables.h, so the
    // length given there bounds how many characters this list can hold.
    text += "};\n\nconst char16_t kOneByteCharacters[kOneByteCharacterCount] = {\n" +
            Rows(oneByte, "    ") + "};\n\n}  // namespace mac_japanese\n";
    return text;
}
