#pragma once

#include <string>
#include <vector>

#include "data_records.h"
#include "mototyou.h"

class SlipWindow;

// The slip window's line table as rows of cell texts, top to bottom.
using SlipTable = std::vector<std::vector<std::string>>;

// Presses and releases the mouse on the middle of grid row `row`'s 摘要 cell;
// the row must be in view.
void ClickGridRow(Mototyou& window, int row);

// Double-clicks there as the platform delivers it: press, release, the
// second press as a double-click event, release.
void DoubleClickGridRow(Mototyou& window, int row);

// The ledger window's slip window while it is shown, else null.
SlipWindow* ShownSlipWindow(const Mototyou& window);

// The texts of the slip window's lines.
SlipTable ShownLines(const SlipWindow& slipWindow);

// The rows of the slip window's table whose cells are highlighted.
std::vector<int> HighlightedLines(const SlipWindow& slipWindow);

// `lines` as the slip window's columns show them: 日付, 借方科目, 借方金額, 摘要,
// 補助, 貸方科目, 貸方金額, 部門.
SlipTable SlipColumns(const std::vector<SlipLine>& lines);
