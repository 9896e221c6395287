#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Whole yen, as every figure of a ledger is kept: nothing for a figure that
// cannot be known, because it or a figure it is computed from lies beyond
// what whole yen computed as doubles hold exactly (2^53), or because its text
// is too wide for its cell and cut to it would show another number
// (amount_text.h). Every sum with an unknown figure is unknown.
using Yen = std::optional<std::int64_t>;

// `value` rounded to whole yen as the pattern "-,#" rounds it (half away
// from zero); nothing when it is not exact (NaN and infinities included).
Yen YenOf(double value);

// The figure as a double for the ledger's sums: NaN when unknown.
double YenValue(Yen yen);

// Whether an amount cell of 13 characters shows `yen` whole: it is known,
// below 2^53 in magnitude, and its "-,#" text is at most 13 characters long
// (9,999,999,999 fits, -1,000,000,000 does not).
bool FitsAmountCell(Yen yen);

// The figure an amount cell shows for `yen` and gives back when read: `yen`,
// or nothing when the cell shows the overflow mark instead.
Yen CellFigure(Yen yen);

// The sum and the difference of two figures; unknown when either is, or when
// the result does not fit.
Yen YenSum(Yen a, Yen b);
Yen YenDifference(Yen a, Yen b);

// `yen` as the total labels show it: "-,#" unpadded, empty for zero, the
// overflow mark when it is unknown or beyond 2^53.
std::string YenTotal(Yen yen);
