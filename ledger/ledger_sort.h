#pragma once

#include "account_ledger.h"
#include "cell_table.h"
#include "ledger_view.h"

// Empties columns 1 to 8 of every row from 1 on of the grid's cells and of the
// ledger row table, then the four total texts and the view's sources. Row 0
// and column 0 are kept.
void MainListClear(LedgerView& view, CellTable& records);

// Writes the postings of `ledger` into grid rows 2.. in ledger order, below
// the carry-forward row: columns 1 to 7 as the ledger row table holds them
// (ReadAccount) and the running balance in column 8 as an amount cell (its
// magnitude for credit-side classes). Sets the month totals and the
// cumulative totals, "-,#" unpadded (YenTotal). A figure that cannot be known
// shows the overflow mark.
void DataSort(LedgerView& view, const AccountLedger& ledger);
