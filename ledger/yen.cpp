#include "yen.h"

#include <cmath>
#include <limits>

#include "amount_text.h"

Yen YenOf(double value) {
    const double whole = WholeYen(value);
    if (std::isnan(whole)) return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

double YenValue(Yen yen) {
    return yen ? static_cast<double>(*yen) : std::numeric_limits<double>::quiet_NaN();
}

std::string YenCell(Yen yen) { return AmountCell(YenValue(yen)); }

std::string YenTotal(Yen yen) { return AmountTotal(YenValue(yen)); }

Yen CellYen(double value) {
    if (YenCell(YenOf(value)) == kAmountOverflowMark) return std::nullopt;
    return YenOf(value);
}
