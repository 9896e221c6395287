#pragma once

#include <optional>
#include <string>

#include "button_tables.h"
#include "calendar.h"
#include "ledger_load.h"
#include "ledger_pages.h"

// What the print job reads of the ledger window: its account buttons, the
// account name and month it shows, the department it reads for and the
// ledger on show, and how it loads each account the job's walk prints. The
// ledger window implements it; the command line has one of its own.
class LedgerPrintSource {
  public:
    // Names and classes of the account buttons, with ColCount and RowCount.
    virtual const ButtonTables& AccountButtons() const = 0;
    // The name of the buttons that are not accounts ("***").
    virtual std::string BadName() const = 0;
    // The name of the account on show (the KamokuName label).
    virtual std::string KamokuNameText() const = 0;
    // The month in force (the DateField label's); nothing while the label
    // names no month.
    virtual std::optional<YearMonth> MonthInForce() const = 0;
    // The department the ledgers are read for (0 = the whole company).
    virtual int DepartmentIndex() const = 0;
    // Loads the account's ledger for `month` with the same ledger functions
    // as a click on its button, into a ledger of the print job's own: the
    // ledger on show, the account name and the grid's scrolling stay as they
    // are. The ledger returned stays valid until the next load.
    virtual LedgerPageSource LoadAccountForPrint(const BooksMonth& month, const std::string& name,
                                                 int accountClass) = 0;
    // The grid and totals on show as they stand, with the month label.
    virtual LedgerPageSource LedgerOnShow() const = 0;
    // A walk calls Hold before its first LoadAccountForPrint and Release
    // after its last; in between every account is to be loaded from one
    // reading of the month's files, whatever is written to them meanwhile.
    // A source that reads nothing from files needs neither.
    virtual void HoldMonthReading() {}
    virtual void ReleaseMonthReading() {}

  protected:
    ~LedgerPrintSource() = default;
};
