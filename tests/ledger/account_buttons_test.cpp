/*
 * Checks the order in which AccountButtonsInOrder visits the cells of an account-button grid for
 * each ButtonWalk kind. It also checks which cells each kind leaves out: empty names, the exact
 * placeholder ***, a name that only looks like it, and a full-width space. Grid builds a 2 x 3
 * grid so every expected order can be traced by hand.
 */
#include "account_buttons.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A grid of 2 columns of 3 rows, filled down the columns from `names`.
std::unique_ptr<ButtonTables> Grid(const std::vector<std::string>& names) {
    auto buttons = std::make_unique<ButtonTables>();
    buttons->ColCount = 2;
    buttons->RowCount = 3;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Cells are 1-based, column first, and filled down each column. Index 4, for example,
        // lands in column 4 / 3 + 1 = 2, row 4 % 3 + 1 = 2.
        buttons->ButtonName[i / 3 + 1][i % 3 + 1] = names[i];
    }
    return buttons;
}

TEST(AccountButtonsInOrder, EachWalkKeepsItsRuleForCellsWithoutAnAccount) {
    struct Case {
        const char* name;
        std::vector<std::string> names;
        ButtonWalk walk;
        std::vector<ButtonCell> visited;
    };
    // Down column 1: 現金, ***, (empty); column 2: " ***", "　", 売上.
    const std::vector<std::string> mixed = {"現金", "***", "", " ***", "\u3000", "売上"};
    const std::vector<std::string> full = {"a", "b", "c", "d", "e", "f"};
    // Traced on mixed: Print passes (1, 2) and stops at the empty (1, 3). Step leaves out (1, 2),
    // (1, 3) and the space-led placeholder at (2, 1), but keeps the full-width space at (2, 2).
    // List leaves out only (1, 3), and Check also drops (2, 2). With all six names, Print still
    // stops before (2, 3).
    const Case cases[] = {
        {"printing ends at an empty name and passes the exact placeholder",
         mixed,
         ButtonWalk::Print,
         {{1, 1}}},
        {"printing never visits the grid's last cell",
         full,
         ButtonWalk::Print,
         {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}}},
        {"printing passes only the exact placeholder",
         {"a", "b", "c", " ***", "e", "f"},
         ButtonWalk::Print,
         {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}}},
        {"the keys pass empty names and every placeholder",
         mixed,
         ButtonWalk::Step,
         {{1, 1}, {2, 2}, {2, 3}}},
        {"--accounts lists placeholders and passes empty names",
         mixed,
         ButtonWalk::List,
         {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}}},
        {"the check passes blank names and placeholders",
         mixed,
         ButtonWalk::Check,
         {{1, 1}, {2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AccountButtonsInOrder(*Grid(c.names), c.walk), c.visited);
    }
}

// The grid is first built 2 x 3 and then cut to a single cell. That cell is also the last one, yet
// Print still gives it.
TEST(AccountButtonsInOrder, AGridOfOneCellPrintsItsOneAccount) {
    auto buttons = Grid({"現金"});
    buttons->ColCount = 1;
    buttons->RowCount = 1;
    EXPECT_EQ(AccountButtonsInOrder(*buttons, ButtonWalk::Print),
              (std::vector<ButtonCell>{{1, 1}}));
}

}  // namespace
