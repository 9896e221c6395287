/*
 * Fixed-width cells, number parsing and printing, trimming and folder creation over UTF-8 text,
 * where any byte that is not a continuation byte starts a character. ZeroSup and SpaceSup cut a
 * padded text to a width through RightCharacters. ChangeSequence strips the commas and hands the
 * rest to ParseLeadingNumber, which finds the number's span with DecimalNumberLength and reads it
 * with std::from_chars. Trim runs the leading and trailing scanners, which take ASCII white space
 * and the three-byte ideographic space.
 */
#include "text_helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

namespace {

// Zeros put before a value and spaces before a text: more than any width used.
constexpr std::size_t kZeroPadding = 22;
// SpaceSup adds at most this many spaces, so a width of 200 for a 10-character text gives 150
// spaces and the text: 160 characters.
constexpr std::size_t kSpacePadding = 150;
// Whole values below this magnitude print as plain digits. Larger or fractional values take
// std::to_chars' shortest round-trip form, so 1e15 prints as "1e+15".
constexpr double kPlainDigitsLimit = 1e15;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset at which character `index` (counted from 0) starts, or the text's
// size when it has fewer characters.
std::size_t CharacterOffset(const std::string& text, std::size_t index) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i])) continue;
        // Continuation bytes are skipped, so the offset returned always lands on the first byte of
        // a character.
        if (seen == index) return i;
        ++seen;
    }
    return text.size();
}

std::string RightCharactersOfWidth(const std::string& text, int width) {
    // Cast to size_t, a negative width would become huge, so 0 and below return empty first.
    if (width <= 0) return {};
    return RightCharacters(text, static_cast<std::size_t>(width));
}

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number "digits[.digits]" at the start of `text`, or 0
// when no digit belongs to it.
std::size_t DecimalNumberLength(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsAsciiDigit(text[i])) ++i;
    bool digits = i > 0;
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        while (j < text.size() && IsAsciiDigit(text[j])) ++j;
        digits = digits || j > i + 1;
        // The dot joins the number when a digit stands on either side of it: "5." and ".5" both
        // give 2, while "." gives 0.
        if (digits) i = j;
    }
    return digits ? i : 0;
}

// The value of a "digits[.digits]" text; out-of-range texts saturate.
double DecimalValue(std::string_view number) {
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::fixed);
    (void)end;
    // from_chars reports result_out_of_range for values both too large and too small, leaving
    // value untouched. A nonzero whole part means overflow, which reads as infinity. Otherwise the
    // text was a fraction too tiny for a double and reads as 0.
    if (error != std::errc::result_out_of_range) return value;
    const bool wholePartNonZero =
        number.substr(0, number.find('.')).find_first_not_of('0') != std::string_view::npos;
    return wholePartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
}

constexpr char kIdeographicSpace[] = "\xE3\x80\x80";  // U+3000 in UTF-8
constexpr std::size_t kIdeographicSpaceBytes = 3;

bool IsAsciiWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// `end` bounds the match, so a space that would run past the range is not taken.
bool IdeographicSpaceAt(const std::string& text, std::size_t at, std::size_t end) {
    return at + kIdeographicSpaceBytes <= end &&
           text.compare(at, kIdeographicSpaceBytes, kIdeographicSpace) == 0;
}

// Bytes of white space at the start of text[begin, end).
std::size_t LeadingWhiteSpace(const std::string& text, std::size_t begin, std::size_t end) {
    std::size_t i = begin;
    while (i < end) {
        if (IsAsciiWhiteSpace(text[i])) {
            ++i;
        } else if (IdeographicSpaceAt(text, i, end)) {
            i += kIdeographicSpaceBytes;
        } else {
            break;
        }
    }
    return i - begin;
}

// Bytes of white space at the end of text[begin, end).
std::size_t TrailingWhiteSpace(const std::string& text, std::size_t begin, std::size_t end) {
    std::size_t i = end;
    while (i > begin) {
        if (IsAsciiWhiteSpace(text[i - 1])) {
            --i;
        } else if (i - begin >= kIdeographicSpaceBytes &&
                   IdeographicSpaceAt(text, i - kIdeographicSpaceBytes, end)) {
            i -= kIdeographicSpaceBytes;
        } else {
            break;
        }
    }
    return end - i;
}

}  // namespace

std::string ZeroSup(double value, int width) {
    return RightCharactersOfWidth(std::string(kZeroPadding, '0') + DefaultNumberText(value), width);
}

// The padded text is never built: every amount cell of a ledger goes
// through here.
std::string SpaceSup(const std::string& text, int width) {
    if (width <= 0) return {};
    const auto wanted = static_cast<std::size_t>(width);
    const std::size_t characters = CharacterCount(text);
    if (wanted <= characters) return RightCharacters(text, wanted);
    // For "12" at width 5, `characters` is 2 and 3 spaces are put in front, giving "   12".
    const std::size_t spaces = std::min(wanted - characters, kSpacePadding);
    return std::string(spaces, ' ') + text;
}

std::string RemoveString(const std::string& text, const std::string& separator) {
    if (separator.empty()) return text;
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    // Each search resumes after the occurrence just removed, so overlapping matches are not
    // removed: taking "aa" out of "aaa" leaves "a".
    for (std::size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, from)) {
        result.append(text, from, at - from);
        from = at + separator.size();
    }
    result.append(text, from, std::string::npos);
    return result;
}

double ChangeSequence(const std::string& text) {
    return ParseLeadingNumber(RemoveString(text, ","));
}

double ParseLeadingNumber(const std::string& text) {
    std::string_view rest(text);
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    const bool negative = !rest.empty() && rest.front() == '-';
    if (negative) rest.remove_prefix(1);
    const std::size_t length = DecimalNumberLength(rest);
    if (length == 0) return 0.0;
    const double value = DecimalValue(rest.substr(0, length));
    return negative ? -value : value;
}

std::string DefaultNumberText(double value) {
    // Tested first so that -0.0 prints "0" and not "-0".
    if (value == 0) return "0";  // also negative zero
    char buffer[64];
    std::to_chars_result result{};
    // Fixed format with precision 0 prints a whole value with no fraction and no exponent: -12.0
    // gives "-12".
    if (std::isfinite(value) && std::fabs(value) < kPlainDigitsLimit &&
        value == std::trunc(value)) {
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
    } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
    }
    return std::string(buffer, result.ptr);
}

std::string Trim(const std::string& text) {
    const std::size_t lead = LeadingWhiteSpace(text, 0, text.size());
    // The trailing scan starts at `lead`, so an all-space text is not counted twice: for "  ",
    // lead is 2, trail is 0 and the result is empty.
    const std::size_t trail = TrailingWhiteSpace(text, lead, text.size());
    return text.substr(lead, text.size() - lead - trail);
}

std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) {
        if (!IsContinuationByte(c)) ++count;
    }
    return count;
}

std::string RightCharacters(const std::string& text, std::size_t count) {
    const std::size_t total = CharacterCount(text);
    if (count >= total) return text;
    return text.substr(CharacterOffset(text, total - count));
}

std::string MidCharacters(const std::string& text, std::size_t first, std::size_t count) {
    // `first` counts from 1. A start past the character count also gives empty text, because
    // CharacterOffset then returns the size for both ends.
    if (first == 0 || count == 0 || first > text.size()) return {};
    const std::size_t begin = CharacterOffset(text, first - 1);
    const std::size_t last = count > text.size() ? text.size() : count;  // no overflow
    const std::size_t end = CharacterOffset(text, first - 1 + last);
    return text.substr(begin, end - begin);
}

std::string CollapseSeparators(const std::string& path) {
    std::string result;
    result.reserve(path.size() + 1);
    for (const char c : path) {
        // A slash is dropped only when it follows another slash, so "//a" becomes "/a" and single
        // separators stay.
        if (c == '/' && !result.empty() && result.back() == '/') continue;
        result += c;
    }
    return result;
}

std::optional<std::string> MakeFolder(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::string folder = CollapseSeparators(path);
    if (folder.back() != '/') folder += '/';
    std::error_code ignored;  // a failure leaves a path under which no file is found
    // Only the last component is created. The error_code overload reports a failure instead of
    // throwing.
    std::filesystem::create_directory(std::filesystem::path(folder), ignored);
    return folder;
}
