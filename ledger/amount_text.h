#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Amount texts of the ledger grid and its totals.
//
// Amounts are whole yen computed as doubles, which hold every whole number
// below 2^53 exactly. A figure outside that range (or no number at all, as an
// overflow to infinity) could only be shown wrong, so it is shown as the
// overflow mark instead, and so is every figure computed from it: the running
// balances below it and the totals that include it. Inside the ledger such a
// figure is carried as NaN, which every sum passes on.
//
// A figure too wide for its 13-character cell shows the mark as well: cut to
// the cell, -1,234,567,890 would read 1,234,567,890, and the cells of the
// carry-forward row are read back for the balance and the totals.
//
// An amount text in exponent form ("1e308") is treated the same way: the
// ledger's number parse reads no exponent and would count it as its mantissa
// (1) while the cell shows the text, so its true figure is unknown.

// Width of every amount cell of the grid.
inline constexpr int kAmountCellWidth = 13;

// Shown in place of a figure that whole yen cannot hold exactly; it fills an
// amount cell.
inline constexpr char kAmountOverflowMark[] = "#############";

// `value` with the pattern "-,#" (empty for zero), unpadded, as the total
// labels show it; the overflow mark when the value is not exact.
std::string AmountTotal(double value);

// The reading rules of the amount fields, which the record readers apply
// once (filed_amount.h):
// The number an amount cell or text stands for (ChangeSequence); NaN for the
// overflow mark, a number too large to be exact and a number in exponent form.
double CellAmount(const std::string& text);

// The amount a carry-forward text gives: its leading plain number, which a ","
// ends (ParseLeadingNumber); NaN for a number in exponent form.
double CarryForwardAmount(const std::string& text);

namespace amount_reading {

inline bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// The number of a text written as slip-entry programs nearly always write it:
// one to three digits, then "," and three digits each time ("2,439,079",
// "500"), at most 15 digits; nothing for any other text. Three digits at a
// time instead of one character.
[[gnu::always_inline]] inline std::optional<std::int64_t> GroupedDigits(std::string_view text) {
    constexpr std::size_t kLongest = 3 + 4 * 4;  // 15 digits
    const std::size_t lead = text.size() % 4;
    if (lead == 0 || text.size() > kLongest) return std::nullopt;
    const char* at = text.data();
    const char* const end = at + text.size();
    std::int64_t value = 0;
    for (const char* const leadEnd = at + lead; at != leadEnd; ++at) {
        if (!IsDigit(*at)) return std::nullopt;
        value = value * 10 + (*at - '0');
    }
    for (; at != end; at += 4) {
        if (at[0] != ',' || !IsDigit(at[1]) || !IsDigit(at[2]) || !IsDigit(at[3])) {
            return std::nullopt;
        }
        value = value * 1000 + (at[1] - '0') * 100 + (at[2] - '0') * 10 + (at[3] - '0');
    }
    return value;
}

}  // namespace amount_reading

// The number of an amount written as slip-entry programs write it: an
// optional "-", then digits with "," between groups, and nothing else, of up
// to 15 digits (whole numbers a double holds exactly). It is the number
// ChangeSequence and CellAmount read from such a text, without their work;
// nothing for any other text, which they must read.
// Read for both amounts of every slip line, so inlined.
[[gnu::always_inline]] inline std::optional<double> PlainAmountNumber(std::string_view text) {
    constexpr int kExactDigits = 15;
    if (text.empty()) return 0.0;  // the side a line leaves blank
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (const std::optional<std::int64_t> grouped = amount_reading::GroupedDigits(text)) {
        const auto magnitude = static_cast<double>(*grouped);
        return negative ? -magnitude : magnitude;
    }
    // Commas anywhere, or none.
    std::int64_t value = 0;
    int digits = 0;
    for (const char c : text) {
        if (c == ',') continue;
        if (c < '0' || c > '9' || ++digits > kExactDigits) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (digits == 0) return 0.0;
    const auto magnitude = static_cast<double>(value);
    return negative ? -magnitude : magnitude;
}

// An amount typed as whole yen: optional "-", then digits, "," allowed
// between them; nothing for an empty text or anything else. The search reads
// the amount range it is given this way.
std::optional<std::int64_t> AmountOfField(std::string_view field);

// `value` rounded to whole yen as "-,#" shows it; NaN when the result is not
// exact (NaN stays NaN).
double WholeYen(double value);
