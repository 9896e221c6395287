/*
 * Arithmetic and text for Yen, an amount that is empty once it cannot be known; sums and
 * differences turn empty on overflow or on an empty input.
 */
#include "yen.h"

#include <cmath>
#include <limits>

#include "amount_text.h"
#include "text_helpers.h"

namespace {

// Below 2^53 every integer is exact as a double, so the conversion in YenTotal loses nothing.
constexpr std::uint64_t kExactLimit = std::uint64_t{1} << 53;

std::uint64_t Magnitude(std::int64_t value) {
    // Negating in unsigned arithmetic keeps the most negative int64 from overflowing.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// How many characters "-,#" writes for `value`: its digits, a "," between
// groups of three, a "-" when negative; none for zero.
int TextWidth(std::int64_t value) {
    int digits = 0;
    for (std::uint64_t rest = Magnitude(value); rest > 0; rest /= 10) ++digits;
    if (digits == 0) return 0;
    // Example: -1234567 has 7 digits, 2 commas and a sign: 10 characters, "-1,234,567".
    return digits + (digits - 1) / 3 + (value < 0 ? 1 : 0);
}

bool IsExact(Yen yen) { return yen && Magnitude(*yen) < kExactLimit; }

}  // namespace

Yen YenOf(double value) {
    const double whole = WholeYen(value);
    if (std::isnan(whole)) return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

double YenValue(Yen yen) {
    return yen ? static_cast<double>(*yen) : std::numeric_limits<double>::quiet_NaN();
}

Yen YenSum(Yen a, Yen b) {
    std::int64_t sum = 0;
    if (!a || !b || __builtin_add_overflow(*a, *b, &sum)) return std::nullopt;
    return sum;
}

Yen YenDifference(Yen a, Yen b) {
    std::int64_t difference = 0;
    if (!a || !b || __builtin_sub_overflow(*a, *b, &difference)) return std::nullopt;
    return difference;
}

bool FitsAmountCell(Yen yen) { return IsExact(yen) && TextWidth(*yen) <= kAmountCellWidth; }

// A figure too wide for its cell becomes unknown, so it shows as the overflow mark.
Yen CellFigure(Yen yen) { return FitsAmountCell(yen) ? yen : std::nullopt; }

std::string YenTotal(Yen yen) {
    return IsExact(yen) ? FormatAmount(static_cast<double>(*yen)) : kAmountOverflowMark;
}
