#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "books.h"
#include "button_tables.h"
#include "calendar.h"
#include "consistency_check.h"
#include "ledger.h"

// What the ledger window shows, apart from the controls that show it: the
// books in force, the month in force and the department it is read for, the
// account on show with its button and its ledger, and what the month check
// found in the month. The window's controls are made from it; nothing of it
// is read back from them.
class LedgerWindowState {
  public:
    // Reads through `books` from now on: the ledger on show and the findings
    // go, and the month in force, once there is one, is read from them.
    void UseBooks(std::shared_ptr<Books> books);
    const std::shared_ptr<Books>& books() const { return books_; }

    YearMonth month() const { return month_; }
    int departmentIndex() const { return departmentIndex_; }
    BooksMonth BooksMonthInForce() const { return {month_, departmentIndex_}; }

    // Makes `month` the month in force and holds its books; the ledger on
    // show goes, the account stays.
    void SetMonth(YearMonth month);
    // The books of the month in force, as they were read last; there must be
    // a month in force.
    const MonthBooks& monthBooks() const { return *monthBooks_; }
    // Reads the month in force again: its files have changed.
    void ReadMonthAgain();

    // Shows the ledger of the account of `button` (`name`, of class
    // `accountClass`) for the month in force, read as the files stand now.
    // A row chosen in the ledger on show stays chosen when it is the same
    // account's, read again.
    const Ledger& ShowAccount(ButtonCell button, const std::string& name, int accountClass);
    // Lets the ledger on show go; the account stays.
    void ForgetLedger();
    // The ledger on show; none before an account is chosen or after a
    // month change.
    const std::optional<Ledger>& ledger() const { return ledger_; }
    // The user chose a row of the ledger on show (a click, the arrow keys):
    // the grid's cursor stands on the row meant. Until then the cursor is
    // where it was left in another ledger, and means nothing in this one.
    void ChooseRow() { rowChosen_ = ledger_.has_value(); }
    bool RowChosen() const { return rowChosen_; }
    // The account shown last and its button; none before the first.
    const std::string& account() const { return account_; }
    std::optional<ButtonCell> button() const { return button_; }

    // Checks the month in force, keeping the first `kept` findings.
    const KeptFindings& CheckMonth(std::size_t kept);
    const KeptFindings& findings() const { return findings_; }

    // Whether the month's files that cannot be read are to be told: once
    // while the month is in force.
    bool TellUnreadableOnce();

  private:
    std::shared_ptr<Books> books_;
    YearMonth month_;
    int departmentIndex_ = 0;  // the whole company, always
    std::shared_ptr<const MonthBooks> monthBooks_;
    std::string account_;
    std::optional<ButtonCell> button_;
    std::optional<Ledger> ledger_;
    bool rowChosen_ = false;
    KeptFindings findings_;
    bool unreadableTold_ = false;
};
