#pragma once

#include "cell_table.h"
#include "ledger.h"
#include "ledger_view.h"

// Empties columns 1 to 8 of every row from 1 on of the grid's cells and of the
// ledger row table, then the four total texts and the view's sources. Row 0
// and column 0 are kept.
void MainListClear(LedgerView& view, CellTable& records);

// Writes the postings of the one-month ledger `ledger` into grid rows 2.. in
// ledger order, below the carry-forward row, as PostingCells makes them: the
// columns of the ledger row table (ReadAccount) and the running balance in
// column 8 (its magnitude for credit-side classes). Sets the month totals
// and the cumulative totals, "-,#" unpadded (YenTotal). A figure that cannot
// be known shows the overflow mark.
void DataSort(LedgerView& view, const Ledger& ledger);
