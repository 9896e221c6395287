// The period ledger of the account on show, in a window of its own.
#include <QLabel>

#include "account_list.h"
#include "mototyou.h"
#include "period_ledger_window.h"

void Mototyou::_ViewPeriodLedger_Action() {
    const std::string name = KamokuNameText();
    const std::optional<ButtonCell> button = FindAccountButton(AccountButtons(), name);
    const std::optional<YearMonth> shown = MonthInForce();
    if (name.empty() || !button || !shown) return;
    const PeriodLedgerWindow::Account account{
        name, AccountButtons().ButtonColor[button->column][button->row]};
    auto* window = new PeriodLedgerWindow(this, books_, DepartmentIndex(), account, *shown,
                                          {environment_.print, {}});
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}
