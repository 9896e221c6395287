#pragma once

#include <memory>
#include <string>

#include "cell_table.h"
#include "ledger.h"
#include "ledger_view.h"
#include "month_books.h"

// Shows the ledger of one account for one month in `view`: clears the grid,
// the ledger row table `records` and the totals, builds the account's ledger
// (BuildLedger) and lays it out: the carry-forward row, the postings in file
// order in `records`, the postings in ledger order in the grid with their
// running balances, and the totals. When the view asks for them, the slips
// behind its rows go to view.sources. Returns the ledger shown.
Ledger LoadLedger(LedgerView& view, CellTable& records, const std::string& basicPath,
                  const BooksMonth& month, const std::string& accountName, int accountClass);

// The same from the month's books read beforehand, so that many ledgers of
// one month read its files once.
Ledger LoadLedger(LedgerView& view, CellTable& records,
                  const std::shared_ptr<const MonthBooks>& books, const std::string& accountName,
                  int accountClass);

// Lays the one-month ledger `ledger` out in `view` and `records` as
// LoadLedger does.
void ShowLedger(LedgerView& view, CellTable& records, const Ledger& ledger);
