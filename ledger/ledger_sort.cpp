/*
 * Fills the ledger grid from a one-month ledger. MainListClear empties the grid, the row table and
 * the totals; DataSort then writes the posting rows below the carry-forward row and the four
 * totals.
 */
#include "ledger_sort.h"

#include <cassert>

#include "ledger_columns.h"
#include "ledger_row_cells.h"

void MainListClear(LedgerView& view, CellTable& records) {
    view.cells.clear(1, 1, kLastLedgerColumn);
    records.clear(1, 1, kLastLedgerColumn);
    view.KariTotal.clear();
    view.KasiTotal.clear();
    view.AllKariTotal.clear();
    view.AllKasiTotal.clear();
    if (view.sources) *view.sources = {};
}

void DataSort(LedgerView& view, const Ledger& ledger) {
    assert(ledger.months.size() == 1);
    const LedgerMonth& month = ledger.months.front();
    // DataSort writes only as many rows as there are postings. Rows left over from a longer ledger
    // stay unless MainListClear ran first.
    int row = kCarryForwardRow + 1;
    for (const LedgerPosting& posting : month.postings) {
        const LedgerRowCells cells = PostingCells(posting, ledger.accountClass);
        for (int column = kDateColumn; column <= kLastLedgerColumn; ++column) {
            view.cells.set(row, column, cells[static_cast<std::size_t>(column - 1)]);
        }
        ++row;
    }
    view.KariTotal = YenTotal(month.monthTotals.debit);
    view.KasiTotal = YenTotal(month.monthTotals.credit);
    view.AllKariTotal = YenTotal(month.cumulativeTotals.debit);
    view.AllKasiTotal = YenTotal(month.cumulativeTotals.credit);
}
