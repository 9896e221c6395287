#pragma once

#include <string>

#include "cell_table.h"
#include "ledger_load.h"
#include "ledger_pages.h"

struct MonthBooks;

// The grid, row table and totals a print job loads each account of its walk
// into, apart from the ledger on show: printing every account leaves what
// the window shows as it was.
class WalkLedger {
  public:
    WalkLedger();

    // Loads the account's ledger for `month` from its books as a click on
    // its button loads it; the ledger returned stays valid until the next
    // load.
    LedgerPageSource Load(const std::shared_ptr<const MonthBooks>& books, const std::string& name,
                          int accountClass);

  private:
    CellTable cells_;
    CellTable records_;
    Ledger ledger_;
    std::string kari_, kasi_, allKari_, allKasi_;
    std::string monthText_;
};
