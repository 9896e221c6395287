/*
 * A grid of text cells addressed from row and column 0. A row's cells are allocated only when text
 * is first stored in it. Reads outside the grid or of an unwritten row give one shared empty
 * string. Writes below the last row grow the grid, while columns stay fixed.
 */
#include "cell_table.h"

#include <algorithm>

namespace {
const std::string kEmpty;
}

// A row gets its cells when the first text is stored in it: tables of two
// thousand rows mostly hold a few dozen.
CellTable::CellTable(int lastRow, int lastColumn)
    : lastColumn_(lastColumn), rows_(static_cast<std::size_t>(std::max(lastRow, 0) + 1)) {}

const std::string& CellTable::at(int row, int column) const {
    // Every miss returns the same static empty string, so the returned reference stays valid after
    // the call.
    if (row < 0 || column < 0 || row > lastRow() || column > lastColumn_) return kEmpty;
    const std::vector<std::string>& cells = rows_[static_cast<std::size_t>(row)];
    return cells.empty() ? kEmpty : cells[static_cast<std::size_t>(column)];
}

void CellTable::set(int row, int column, std::string text) {
    if (row < 0 || column < 0 || column > lastColumn_) return;
    // A row past the end grows the table, whereas a column past lastColumn_ was already ignored
    // above.
    if (row > lastRow()) rows_.resize(static_cast<std::size_t>(row) + 1);
    std::vector<std::string>& cells = rows_[static_cast<std::size_t>(row)];
    // The first text in a row gives it all lastColumn_+1 cells at once.
    if (cells.empty()) cells.resize(static_cast<std::size_t>(lastColumn_ + 1));
    cells[static_cast<std::size_t>(column)] = std::move(text);
}

void CellTable::clear(int firstRow, int firstColumn, int lastColumn) {
    for (int row = std::max(firstRow, 0); row <= lastRow(); ++row) {
        std::vector<std::string>& cells = rows_[static_cast<std::size_t>(row)];
        // Unwritten rows are skipped, so clearing never allocates.
        if (cells.empty()) continue;
        for (int column = std::max(firstColumn, 0); column <= std::min(lastColumn, lastColumn_);
             ++column) {
            cells[static_cast<std::size_t>(column)].clear();
        }
    }
}
