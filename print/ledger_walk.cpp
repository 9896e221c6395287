/*
 * Picks out the ledgers a print choice selects and hands each, with its title, to a visitor that
 * can stop the walk by returning false. AccountOnShow takes the ledger on show without reloading
 * it. Every other choice walks the account buttons in AccountButtonsInOrder's print order and
 * loads each account through the source while the month's reading is held. AnyChosenLedger runs
 * the same selection but stops at the first hit.
 */
#include "ledger_walk.h"

#include <functional>

#include "account_buttons.h"
#include "ledger_columns.h"

namespace {

// An account counts as posted only when this row's description is filled.
constexpr int kFirstPostingRow = 2;

bool HasPosting(const LedgerPageSource& ledger) {
    return !ledger.cells.at(kFirstPostingRow, kDescriptionColumn).empty();
}

// Calls `visit` with the name and class of each account button in the walk's
// order until it returns false.
using ButtonVisit = std::function<bool(const std::string& name, int accountClass)>;

void ForEachAccountButton(const LedgerPrintSource& source, const ButtonVisit& visit) {
    const ButtonTables& buttons = source.AccountButtons();
    for (const ButtonCell cell :
         AccountButtonsInOrder(buttons, ButtonWalk::Print, source.BadName())) {
        // A false return ends the loop at once, so no later button is loaded or visited.
        if (!visit(buttons.ButtonName[cell.column][cell.row],
                   buttons.ButtonColor[cell.column][cell.row])) {
            return;
        }
    }
}

// Releases the month's reading on every way out of a walk.
class MonthReading {
  public:
    // Hold in the constructor and Release in the destructor, so Release runs however the walk
    // ends, a throwing load or visit included.
    explicit MonthReading(LedgerPrintSource& source) : source_(source) {
        source_.HoldMonthReading();
    }
    ~MonthReading() { source_.ReleaseMonthReading(); }
    MonthReading(const MonthReading&) = delete;
    MonthReading& operator=(const MonthReading&) = delete;

  private:
    LedgerPrintSource& source_;
};

void WalkAccounts(PrintChoice choice, LedgerPrintSource& source, const LedgerVisit& visit) {
    // Made before the first load, so that every account in the walk comes from one reading of the
    // month.
    const MonthReading reading(source);
    // While the label names no month, a default YearMonth is used.
    const BooksMonth month{source.MonthInForce().value_or(YearMonth{}), source.DepartmentIndex()};
    ForEachAccountButton(source, [&](const std::string& name, int accountClass) {
        const LedgerPageSource ledger = source.LoadAccountForPrint(month, name, accountClass);
        // Each account is loaded even when it is skipped. An account without a posting returns
        // true, so the walk goes on.
        if (choice == PrintChoice::AllAccounts || HasPosting(ledger)) return visit(name, ledger);
        return true;
    });
}

}  // namespace

void ForEachChosenLedger(PrintChoice choice, LedgerPrintSource& source, const LedgerVisit& visit) {
    if (choice == PrintChoice::AccountOnShow) {
        const LedgerPageSource ledger = source.LedgerOnShow();
        // There is only one ledger here, so visit's return value has nothing left to stop.
        if (HoldsLedger(ledger)) visit(source.KamokuNameText(), ledger);
    } else {
        WalkAccounts(choice, source, visit);
    }
}

bool HoldsLedger(const LedgerPageSource& ledger) {
    // Rows 1 to lastRow inclusive. A description in row 1 alone is enough here, though HasPosting
    // would not count it.
    for (int row = 1; row <= ledger.cells.lastRow(); ++row) {
        if (!ledger.cells.at(row, kDescriptionColumn).empty()) return true;
    }
    return false;
}

// Every account is chosen by AllAccounts, so none needs loading to know.
bool AnyChosenLedger(PrintChoice choice, LedgerPrintSource& source) {
    bool found = false;
    // Any button at all means a ledger is chosen, so nothing is loaded and no month reading is
    // held.
    if (choice == PrintChoice::AllAccounts) {
        ForEachAccountButton(source, [&found](const std::string&, int) {
            found = true;
            return false;
        });
        return found;
    }
    // Stops at the first ledger visited. Under a posted-only choice, accounts are loaded until one
    // with a posting turns up.
    ForEachChosenLedger(choice, source, [&found](const std::string&, const LedgerPageSource&) {
        found = true;
        return false;
    });
    return found;
}
