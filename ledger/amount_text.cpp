#include "amount_text.h"

#include <cmath>
#include <limits>

#include "text_helpers.h"

namespace {

constexpr double kExactLimit = 9007199254740992.0;  // 2^53
constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

bool IsExact(double value) { return std::fabs(value) < kExactLimit; }  // false for NaN

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True when the number at the start of `text` (after spaces and tabs, an
// optional "-", digits with "," and ".") goes on with an exponent: "e" or
// "E", an optional sign and a digit.
bool IsExponentForm(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && text[i] == '-') ++i;
    bool digits = false;
    for (; i < text.size() && (IsDigit(text[i]) || text[i] == ',' || text[i] == '.'); ++i) {
        digits = digits || IsDigit(text[i]);
    }
    if (!digits || i == text.size() || (text[i] != 'e' && text[i] != 'E')) return false;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    return i < text.size() && IsDigit(text[i]);
}

}  // namespace

std::string AmountTotal(double value) {
    return IsExact(value) ? FormatAmount(value) : kAmountOverflowMark;
}

double CellAmount(const std::string& text) {
    if (text == kAmountOverflowMark || IsExponentForm(text)) return kUnknown;
    const double value = ChangeSequence(text);
    return IsExact(value) ? value : kUnknown;
}

double CarryForwardAmount(const std::string& text) {
    return IsExponentForm(text) ? kUnknown : ParseLeadingNumber(text);
}

std::optional<std::int64_t> AmountOfField(std::string_view field) {
    const bool negative = !field.empty() && field.front() == '-';
    if (negative) field.remove_prefix(1);
    if (field.empty() || !IsDigit(field.front())) return std::nullopt;
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (const char c : field) {
        if (c == ',') continue;
        if (!IsDigit(c) || value > (kLargest - (c - '0')) / 10) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// std::round rounds half away from zero, as "-,#" does; a value that rounds
// to zero shows no sign and is plain zero.
double WholeYen(double value) {
    if (!IsExact(value)) return kUnknown;
    const double rounded = std::round(value);
    if (rounded == 0) return 0.0;
    return IsExact(rounded) ? rounded : kUnknown;
}
