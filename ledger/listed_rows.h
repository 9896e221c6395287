#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "account_buttons.h"
#include "button_tables.h"
#include "calendar.h"
#include "data_records.h"
#include "ledger.h"
#include "slip_rows.h"

class MonthSlips;

// Every account's ledger rows of a month counted in one pass over its
// slips, for the views of all accounts at once (the trial balance, the
// journal): each slip's rows (slip_rows.h), with the accounts of the list
// whose ledgers show them and the figures those ledgers count.

// An account of the list as its button holds it.
struct ListedAccount {
    std::string name;
    int accountClass = 0;
    ButtonCell button;
};

// The accounts of the buttons in button order as `walk` visits them: as
// printing walks them unless told (empty buttons and the placeholder "***"
// passed over).
std::vector<ListedAccount> ListedAccounts(const ButtonTables& buttons,
                                          ButtonWalk walk = ButtonWalk::Print);

// The carry-forward rows the month's carry-forward records `records` give
// the accounts, in their order (CarryForwardRowOf).
std::vector<CarryForwardRow> ListedCarryForwards(const std::vector<CarryForwardRecord>& records,
                                                 YearMonth month,
                                                 const std::vector<ListedAccount>& accounts);

// A row of a slip as the ledgers count it.
struct ListedRow {
    std::size_t line = 0;  // within the slip
    SlipSide side = SlipSide::Debit;
    // The amount as the ledger counts it (SlipAmount::CellFigure): NaN when
    // it cannot be known.
    double figure = 0;
    // The listed accounts, by their place in the list, whose ledgers show the
    // row: none when the list lacks its account, two when a name is listed
    // twice.
    std::span<const std::size_t> accounts;
};

// A slip that gives rows, as the listed accounts' ledgers count it.
struct ListedSlip {
    std::size_t slip = 0;       // its number among the month's slips
    std::size_t firstLine = 0;  // its first indexed line (MonthSlips::PlaceOf)
    std::size_t lineCount = 0;
    std::vector<ListedRow> rows;
    // The figures of the rows summed over the accounts that show them, by
    // side: what the listed accounts' ledgers count from the slip.
    double debit = 0, credit = 0;

    // Whether the ledgers count as much on each side, in whole yen: not
    // when they leave part of the slip out (a line's amount on a side that
    // names no account, an account the list lacks) or a figure is unknown.
    bool Balances() const;
};

class ListedRows {
  public:
    explicit ListedRows(const std::vector<ListedAccount>& accounts);

    // Gives `each` every slip of `slips` that gives rows, in file order, read
    // once; a slip ended by a line of another department is passed over.
    void ForEachSlip(const MonthSlips& slips,
                     const std::function<void(const ListedSlip&)>& each) const;

  private:
    // The listed accounts of each of the month's account fields.
    std::vector<std::vector<std::size_t>> AccountsByName(const MonthSlips& slips) const;

    std::unordered_map<std::string, std::vector<std::size_t>> byName_;
};
