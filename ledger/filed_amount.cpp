#include "filed_amount.h"

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

#include "amount_text.h"
#include "text_helpers.h"

namespace {

// A text no wider than its cell is shown whole, padded with spaces, which
// read as nothing; a wider one is cut to the cell's last characters.
bool FitsCell(const std::string& text, double figure) {
    if (std::isnan(figure)) return false;
    if (CharacterCount(text) <= std::size_t{kAmountCellWidth}) return true;
    return CellAmount(RightCharacters(text, kAmountCellWidth)) == figure;
}

}  // namespace

SlipAmount::SlipAmount(std::string text) : text_(std::move(text)) {
    if (const std::optional<double> plain = PlainAmountNumber(text_)) {
        number_ = figure_ = *plain;
    } else {
        number_ = ChangeSequence(text_);
        figure_ = CellAmount(text_);
    }
    fitsCell_ = FitsCell(text_, figure_);
}

double SlipAmount::CellFigure() const {
    return fitsCell_ ? figure_ : std::numeric_limits<double>::quiet_NaN();
}

CarriedAmount::CarriedAmount(std::string text)
    : text_(std::move(text)),
      number_(ParseLeadingNumber(text_)),
      figure_(CarryForwardAmount(text_)) {}

// A plain amount that fits its cell is the number it spells.
Yen CountedAmount(std::string_view text) {
    if (text.size() <= std::size_t{kAmountCellWidth}) {
        if (const std::optional<double> plain = PlainAmountNumber(text)) return YenOf(*plain);
    }
    return SlipAmount(std::string(text)).Counted();
}

std::ostream& operator<<(std::ostream& out, const SlipAmount& amount) {
    return out << amount.text();
}

std::ostream& operator<<(std::ostream& out, const CarriedAmount& amount) {
    return out << amount.text();
}
