#include "ledger_walk.h"

#include "account_buttons.h"
#include "ledger_columns.h"

namespace {

constexpr int kFirstPostingRow = 2;

bool HasPosting(const LedgerPageSource& ledger) {
    return !ledger.cells.at(kFirstPostingRow, kDescriptionColumn).empty();
}

void WalkAccounts(PrintChoice choice, LedgerPrintSource& source, const LedgerVisit& visit) {
    const ButtonTables& buttons = source.AccountButtons();
    const LedgerMonth month{source.DateFieldText(), source.DepartmentIndex()};
    for (const ButtonCell cell :
         AccountButtonsInOrder(buttons, ButtonWalk::Print, source.BadName())) {
        const std::string& name = buttons.ButtonName[cell.column][cell.row];
        const LedgerPageSource ledger =
            source.LoadAccountForPrint(month, name, buttons.ButtonColor[cell.column][cell.row]);
        if (choice == PrintChoice::AllAccounts || HasPosting(ledger)) {
            if (!visit(name, ledger)) return;
        }
    }
}

}  // namespace

void ForEachChosenLedger(PrintChoice choice, LedgerPrintSource& source, const LedgerVisit& visit) {
    if (choice == PrintChoice::AccountOnShow) {
        visit(source.KamokuNameText(), source.LedgerOnShow());
    } else {
        WalkAccounts(choice, source, visit);
    }
}
