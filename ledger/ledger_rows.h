#pragma once

#include "cell_table.h"
#include "ledger.h"

// Columns 1 to 7 of `row`, alike in the ledger grid and the ledger row table:
// the date, the counter-account, the department code, the description
// (kBlankDescription when it is empty), the supplement and the debit and
// credit cells as PostingCells makes them.
void SetPostingCells(CellTable& table, int row, const LedgerPosting& posting);

// Writes the postings of the one-month ledger `ledger` into the ledger row
// table `records` from row 1 on, in file order (SetPostingCells). Expects
// `records` emptied beforehand.
void ReadAccount(CellTable& records, const Ledger& ledger);
