// The trial balance of the books in force, in a window of its own, and the
// ledgers it opens: a month's in this window, a longer period's in the
// period ledger window.
#include <QDateEdit>

#include "calendarwindow.h"
#include "month_fields.h"
#include "mototyou.h"
#include "period_ledger_window.h"
#include "trial_balance_window.h"

void Mototyou::_ViewTrialBalance_Action() {
    auto* window =
        new TrialBalanceWindow(this, *booksInForce_, state_.departmentIndex(), state_.month(),
                               [this](const ListedAccount& account, const Period& period) {
                                   OpenLedgerOver(account, period);
                               });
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
    auto* window = new PeriodLedgerWindow(this, *booksInForce_, state_.departmentIndex(),
                                          {account.name, account.accountClass}, period.last,
                                          {environment_.print, {}, environment_.chooseCsvFile});
    window->FirstMonth->SetMonth(period.first);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}
