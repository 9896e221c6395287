/*
 * Test helpers that work the ledger window's grid with the mouse at a row's computed position, and
 * that read back what the slip window's line table shows. Clicks go through RowCentre, which
 * paints the grid first so that its measured heights are current. The readers walk the
 * QTableWidget row by row and cell by cell.
 */
#include "drilldown_fixture.h"

#include <QTableWidget>
#include <QTest>

#include "alist.h"
#include "slip_window.h"

namespace {

// Where row `row`'s 摘要 cell shows, measured by a paint of the grid.
QPoint RowCentre(Mototyou& window, int row) {
    aList& grid = *window.MainList;
    // grab() paints the grid offscreen, which sets textheight and headerheight before they are
    // read.
    grid.grab();
    const int lineHeight = grid.textheight + 4;
    // y counts lines from TopIndex. With headerheight 20, textheight 12 and TopIndex 1, row 3 sits
    // at 20 + 2 × 16 + 8 = 60.
    return {300, grid.headerheight + (row - grid.TopIndex) * lineHeight + lineHeight / 2};
}

}  // namespace

void ClickGridRow(Mototyou& window, int row) {
    QTest::mouseClick(window.MainList, Qt::LeftButton, {}, RowCentre(window, row));
}

void DoubleClickGridRow(Mototyou& window, int row) {
    const QPoint centre = RowCentre(window, row);
    QTest::mouseClick(window.MainList, Qt::LeftButton, {}, centre);
    QTest::mouseDClick(window.MainList, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(window.MainList, Qt::LeftButton, {}, centre);
}

SlipWindow* ShownSlipWindow(const Mototyou& window) {
    // A hidden slip window is skipped, so one that was closed but still exists reads as null.
    for (SlipWindow* slipWindow : window.findChildren<SlipWindow*>()) {
        if (slipWindow->isVisible()) return slipWindow;
    }
    return nullptr;
}

SlipTable ShownLines(const SlipWindow& slipWindow) {
    const QTableWidget& table = *slipWindow.LineTable;
    SlipTable lines;
    for (int row = 0; row < table.rowCount(); ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < table.columnCount(); ++column) {
            const QTableWidgetItem* item = table.item(row, column);
            // Cells without an item read as empty text.
            cells.push_back(item ? item->text().toStdString() : "");
        }
        lines.push_back(cells);
    }
    return lines;
}

std::vector<int> HighlightedLines(const SlipWindow& slipWindow) {
    const QTableWidget& table = *slipWindow.LineTable;
    std::vector<int> rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        bool highlighted = true;
        for (int column = 0; column < table.columnCount(); ++column) {
            const QTableWidgetItem* item = table.item(row, column);
            // A row counts only when every one of its cells has an item with a brush set; a single
            // missing item or NoBrush cell drops the row.
            highlighted = highlighted && item && item->background().style() != Qt::NoBrush;
        }
        if (highlighted) rows.push_back(row);
    }
    return rows;
}

SlipTable SlipColumns(const std::vector<SlipLine>& lines) {
    SlipTable table;
    for (const SlipLine& line : lines) {
        table.push_back({line.date, line.debitAccount, line.debitAmount, line.description,
                         line.supplement, line.creditAccount, line.creditAmount,
                         line.departmentCode});
    }
    return table;
}
