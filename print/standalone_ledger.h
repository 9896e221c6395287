#pragma once

#include <optional>
#include <string>
#include <vector>

#include "button_tables.h"
#include "cell_table.h"
#include "ledger_print_source.h"
#include "month_books.h"
#include "walk_ledger.h"

// The ledger window's state without a window, for printing from the command
// line: the account buttons as the window fills them at its opening, a grid,
// four totals, the month in force (department 0) and the account on show.
class StandaloneLedger : public LedgerPrintSource {
  public:
    // The books under `basicPath` for `monthText` ("YYYY年MM月現在").
    StandaloneLedger(const std::string& basicPath, const std::string& monthText);

    // Shows the account as a click on its first button does: its name and
    // its ledger. False, changing nothing, when no button carries the name.
    bool ShowAccount(const std::string& name);

    // "cannot read FILE: REASON" for the account list and each file of the
    // month that is there but cannot be read; empty when all could be.
    std::vector<std::string> UnreadableFiles();

    const ButtonTables& AccountButtons() const override { return buttons_; }
    std::string BadName() const override;
    std::string KamokuNameText() const override { return kamokuName_; }
    std::optional<YearMonth> MonthInForce() const override { return monthInForce_; }
    int DepartmentIndex() const override { return 0; }
    LedgerPageSource LoadAccountForPrint(const BooksMonth& month, const std::string& name,
                                         int accountClass) override;
    LedgerPageSource LedgerOnShow() const override;
    void HoldMonthReading() override { monthBooks_.Hold(); }
    void ReleaseMonthReading() override { monthBooks_.Release(); }

  private:
    YearMonth MonthOrZero() const { return monthInForce_.value_or(YearMonth{}); }

    std::string basicPath_;
    std::string monthText_;
    std::optional<YearMonth> monthInForce_;
    ButtonTables buttons_;
    CellTable cells_;
    std::string accountListError_;
    std::string kamokuName_;
    std::string kariTotal_, kasiTotal_, allKariTotal_, allKasiTotal_;
    std::optional<Ledger> ledgerOnShow_;
    MonthBooksCache monthBooks_;
    WalkLedger walkLedger_;
};
