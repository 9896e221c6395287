/*
 * Steps from one account button to the next or the previous one, in the column-major order the
 * grid is filled in. Both directions take the cells that AccountButtonsInOrder gives for stepping,
 * passing the placeholder name. They compare positions, not cells, so `from` need not be one of
 * those cells. With no `from`, the first or the last cell is chosen.
 */
#include "account_walk.h"

#include <vector>

#include "account_buttons.h"
#include "account_list.h"

namespace {

// Position of a cell in the column-major order, counted from 0.
int IndexOf(const ButtonTables& buttons, ButtonCell cell) {
    // With RowCount 15, column 2 row 3 is at 15 + 2 = 17.
    return (cell.column - 1) * buttons.RowCount + (cell.row - 1);
}

}  // namespace

std::optional<ButtonCell> NextAccountButton(const ButtonTables& buttons,
                                            std::optional<ButtonCell> from) {
    const std::vector<ButtonCell> cells =
        AccountButtonsInOrder(buttons, ButtonWalk::Step, kInertAccountName);
    for (const ButtonCell cell : cells) {
        if (!from || IndexOf(buttons, cell) > IndexOf(buttons, *from)) return cell;
    }
    return std::nullopt;
}

std::optional<ButtonCell> PreviousAccountButton(const ButtonTables& buttons,
                                                std::optional<ButtonCell> from) {
    const std::vector<ButtonCell> cells =
        AccountButtonsInOrder(buttons, ButtonWalk::Step, kInertAccountName);
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        if (!from || IndexOf(buttons, *cell) < IndexOf(buttons, *from)) return *cell;
    }
    return std::nullopt;
}
