#pragma once

#include <string>

#include "account_ledger.h"
#include "calendar.h"
#include "cell_table.h"
#include "ledger_view.h"

struct MonthBooks;

// The month in force and the department the ledger is read for.
struct LedgerMonth {
    YearMonth month;
    int departmentIndex = 0;  // 0 = the whole company
};

// Shows the ledger of one account for one month in `view`: clears the grid,
// the ledger row table `records` and the totals, builds the account's ledger
// (BuildAccountLedger) and lays it out: the carry-forward row, the postings
// in file order in `records`, the postings in ledger order in the grid with
// their running balances, and the totals. When the view asks for them, the
// slips behind its rows go to view.sources. The window's account click, the
// print walk and the command line all load a ledger this way. Returns the
// ledger shown.
AccountLedger LoadLedger(LedgerView& view, CellTable& records, const std::string& basicPath,
                         const LedgerMonth& month, const std::string& accountName,
                         int accountClass);

// The same from the month's books read beforehand (ReadMonthBooks for
// `month`), so that many ledgers of one month read its files once.
AccountLedger LoadLedger(LedgerView& view, CellTable& records, const MonthBooks& books,
                         const LedgerMonth& month, const std::string& accountName,
                         int accountClass);
