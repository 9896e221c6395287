/*
 * Holds a ledger window's state for printing without a window. The constructor reads the account
 * list into the buttons once and keeps any error for UnreadableFiles. Each call fetches the
 * month's books from the monthBooks_ cache, in department 0. ShowAccount fills the grid and the
 * four totals that LedgerOnShow hands out, while LoadAccountForPrint reads through walkLedger_ and
 * leaves them untouched.
 */
#include "standalone_ledger.h"

#include <optional>

#include "account_list.h"
#include "data_paths.h"
#include "grobal.h"
#include "ledger_columns.h"
#include "ledger_load.h"

StandaloneLedger::StandaloneLedger(const std::string& basicPath, const std::string& monthText)
    : basicPath_(basicPath),
      monthText_(monthText),
      monthInForce_(MonthOfText(monthText)),
      cells_(Grobal::kRecordLastRow, kLastLedgerColumn) {
    // The table's size is set before ReadKamoku fills it.
    buttons_.ColCount = kAccountColumns;
    buttons_.RowCount = kAccountRows;
    accountListError_ = ReadKamoku(basicPath_, buttons_);
}

std::vector<std::string> StandaloneLedger::UnreadableFiles() {
    std::vector<std::string> unreadable;
    if (!accountListError_.empty()) unreadable.push_back(accountListError_);
    const std::shared_ptr<const MonthBooks> books =
        monthBooks_.Books(basicPath_, BooksMonth{MonthOrZero(), DepartmentIndex()});
    // The account list's error comes first, then those of the month's files.
    unreadable.insert(unreadable.end(), books->unreadable.begin(), books->unreadable.end());
    return unreadable;
}

bool StandaloneLedger::ShowAccount(const std::string& name) {
    const std::optional<ButtonCell> button = FindAccountButton(buttons_, name);
    if (!button) return false;
    // The name kept is the one stored on the found button.
    kamokuName_ = buttons_.ButtonName[button->column][button->row];
    const BooksMonth month{MonthOrZero(), DepartmentIndex()};
    LedgerView view{cells_, kariTotal_, kasiTotal_, allKariTotal_, allKasiTotal_};
    // Overwrites the grid and all four totals, and replaces the ledger on show with what
    // LoadLedger returns.
    ledgerOnShow_ = LoadLedger(view, Grobal::gFileReadRecord, monthBooks_.Books(basicPath_, month),
                               kamokuName_, buttons_.ButtonColor[button->column][button->row]);
    return true;
}

std::string StandaloneLedger::BadName() const { return kInertAccountName; }

LedgerPageSource StandaloneLedger::LoadAccountForPrint(const BooksMonth& month,
                                                       const std::string& name, int accountClass) {
    return walkLedger_.Load(monthBooks_.Books(basicPath_, month), name, accountClass);
}

LedgerPageSource StandaloneLedger::LedgerOnShow() const {
    return {cells_,
            kariTotal_,
            kasiTotal_,
            allKariTotal_,
            allKasiTotal_,
            monthText_,
            ledgerOnShow_ ? &*ledgerOnShow_ : nullptr};
}
