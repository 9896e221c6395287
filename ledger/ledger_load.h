#pragma once

#include "cell_table.h"
#include "ledger.h"
#include "ledger_view.h"

// Shows the one-month ledger `ledger` in `view` as the ledger window's grid
// holds it: clears the grid, the ledger row table `records` and the totals
// (MainListClear), then writes the carry-forward row (ReadTransfer), the
// postings in file order into `records` (ReadAccount), the postings in
// ledger order into the grid with their running balances and the totals
// (DataSort). When the view asks for them, the slips behind its rows go to
// view.sources.
void ShowLedger(LedgerView& view, CellTable& records, const Ledger& ledger);
