#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "yen.h"

// The amount fields of the data files: each keeps its text as filed (decoded
// and trimmed) beside the figures it reads as. The figures are read once,
// when the field is read from its file or made from a text, so nothing past
// the readers turns an amount text into a number. A figure that cannot be
// known is NaN, as inside the ledger (amount_text.h).

// An amount field of a slip line.
class SlipAmount {
  public:
    SlipAmount() : SlipAmount(std::string()) {}
    // Implicit, so that a line is made from its texts as it is filed.
    SlipAmount(std::string text);
    SlipAmount(const char* text) : SlipAmount(std::string(text)) {}

    const std::string& text() const { return text_; }
    operator const std::string&() const { return text_; }

    // The number the text starts with once its "," are removed
    // (ChangeSequence): what a slip's running sums add to find its end.
    double Number() const { return number_; }
    // The figure the text stands for (CellAmount): NaN for the overflow
    // mark, a number in exponent form and one beyond exact whole yen.
    double Figure() const { return figure_; }
    // The figure as the ledger counts it from its 13-character cell: NaN as
    // well when the text is too wide for the cell and, cut to it, would stand
    // for another number (the cell then shows the overflow mark).
    double CellFigure() const;
    // The whole yen the ledger counts the amount as (YenOf the CellFigure):
    // "5000円" is 5,000, "12.5" is 13, text without a number is 0; nothing
    // for a figure the ledger cannot know. The ledger's postings and the
    // search read a filed amount this one way.
    Yen Counted() const { return YenOf(CellFigure()); }

    // The figures follow from the text.
    friend bool operator==(const SlipAmount& a, const SlipAmount& b) { return a.text_ == b.text_; }

  private:
    std::string text_;
    double number_ = 0;
    double figure_ = 0;
    bool fitsCell_ = true;
};

// An amount field of a carry-forward record.
class CarriedAmount {
  public:
    CarriedAmount() : CarriedAmount(std::string()) {}
    // Implicit, so that a record is made from its texts as it is filed.
    CarriedAmount(std::string text);
    CarriedAmount(const char* text) : CarriedAmount(std::string(text)) {}

    const std::string& text() const { return text_; }
    operator const std::string&() const { return text_; }

    // The plain number the text starts with, which a "," ends
    // (ParseLeadingNumber): what the month check compares with the totals
    // of the month before.
    double Number() const { return number_; }
    // The figure the ledger brings forward (CarryForwardAmount): NaN for a
    // number in exponent form.
    double Figure() const { return figure_; }

    friend bool operator==(const CarriedAmount& a, const CarriedAmount& b) {
        return a.text_ == b.text_;
    }

  private:
    std::string text_;
    double number_ = 0;
    double figure_ = 0;
};

// SlipAmount(text).Counted(), without making a SlipAmount for the plain
// amounts slip-entry programs write: the search reads every line's amounts
// this way.
Yen CountedAmount(std::string_view text);

std::ostream& operator<<(std::ostream& out, const SlipAmount& amount);
std::ostream& operator<<(std::ostream& out, const CarriedAmount& amount);
