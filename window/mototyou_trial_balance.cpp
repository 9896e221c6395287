// The trial balance of the books in force, in a window of its own, and the
// ledgers it opens: a month's in this window, a longer period's in the one
// period ledger window.
#include <QDateEdit>

#include "calendarwindow.h"
#include "month_fields.h"
#include "mototyou.h"
#include "trial_balance_window.h"

void Mototyou::_ViewTrialBalance_Action() {
    auto* window =
        new TrialBalanceWindow(this, *booksInForce_, state_.departmentIndex(), state_.month(),
                               [this](const ListedAccount& account, const Period& period) {
                                   OpenLedgerOver(account, period);
                               },
                               {environment_.print, {}, environment_.chooseCsvFile});
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void Mototyou::OpenLedgerOver(const ListedAccount& account, const Period& period) {
    if (period.first == period.last) {
        ShowPickedMonth(*this, period.first);
        PressAccountButton(account.button);
        raise();
        activateWindow();
        return;
    }
    ShowPeriodWindow(account.name, account.accountClass, period);
}
