/*
 * Lists the account buttons a walk visits, scanning column by column within both the tables'
 * stated size and their last column and row. VisitOf decides for each cell whether to take it,
 * pass it or end the walk, by the rules of its ButtonWalk. AccountButtonsInOrder collects the
 * cells taken, in order, and returns early on End.
 */
#include "account_buttons.h"

#include <algorithm>

#include "account.h"
#include "text_helpers.h"

namespace {

// What a walk does at a button.
enum class Visit { Take, Pass, End };

Visit VisitOf(ButtonWalk walk, const std::string& name, const std::string& placeholder) {
    switch (walk) {
        case ButtonWalk::Print:
            if (name.empty()) return Visit::End;
            // The comparison is exact, so " *** " is taken here, while Step and Check pass it,
            // because SameAccount trims both names first.
            return name == placeholder ? Visit::Pass : Visit::Take;
        case ButtonWalk::Step:
            return name.empty() || SameAccount(name, placeholder) ? Visit::Pass : Visit::Take;
        case ButtonWalk::List:
            return name.empty() ? Visit::Pass : Visit::Take;
        case ButtonWalk::Check:
            return Trim(name).empty() || SameAccount(name, placeholder) ? Visit::Pass : Visit::Take;
    }
    // Reached only for a value outside the four walks.
    return Visit::Pass;
}

}  // namespace

std::vector<ButtonCell> AccountButtonsInOrder(const ButtonTables& buttons, ButtonWalk walk,
                                              const std::string& placeholder) {
    // Clamped so that a stated size larger than the tables cannot index past them.
    const int columns = std::min(buttons.ColCount, ButtonTables::kLastColumn);
    const int rows = std::min(buttons.RowCount, ButtonTables::kLastRow);
    std::vector<ButtonCell> cells;
    for (int column = 1; column <= columns; ++column) {
        for (int row = 1; row <= rows; ++row) {
            // A grid of one cell is the exception: its one cell is visited.
            const bool lastCell = column == columns && row == rows && columns * rows > 1;
            if (walk == ButtonWalk::Print && lastCell) return cells;
            const Visit visit = VisitOf(walk, buttons.ButtonName[column][row], placeholder);
            if (visit == Visit::End) return cells;
            if (visit == Visit::Take) cells.push_back({column, row});
        }
    }
    return cells;
}
