// The period ledger of the account on show, in a window of its own.
#include "mototyou.h"
#include "period_ledger_window.h"

// One period window at a time: asked for again, it comes forward with the
// account on show.
void Mototyou::_ViewPeriodLedger_Action() {
    const std::optional<::Ledger>& shown = state_.ledger();
    if (!shown) return;
    const PeriodLedgerWindow::Account account{shown->account, shown->accountClass};
    if (periodWindow_) {
        periodWindow_->ShowAccount(account);
    } else {
        periodWindow_ = new PeriodLedgerWindow(
            this, *booksInForce_, state_.departmentIndex(), account, state_.month(),
            {environment_.print, {}, environment_.chooseCsvFile});
        periodWindow_->setAttribute(Qt::WA_DeleteOnClose);
    }
    periodWindow_->show();
    periodWindow_->raise();
    periodWindow_->activateWindow();
}
