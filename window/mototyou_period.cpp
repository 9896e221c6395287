// The period ledger of the account on show, in a window of its own.
#include "mototyou.h"
#include "period_ledger_window.h"

// One period window at a time: asked for again, it comes forward with the
// account on show.
void Mototyou::_ViewPeriodLedger_Action() {
    const std::optional<::Ledger>& shown = state_.ledger();
    if (!shown) return;
    ShowPeriodWindow(shown->account, shown->accountClass, std::nullopt);
}

void Mototyou::ShowPeriodWindow(const std::string& account, int accountClass,
                                const std::optional<Period>& period) {
    // A window of another department would show the account's other books.
    if (periodWindow_ && periodWindow_->DepartmentIndex() != state_.departmentIndex()) {
        periodWindow_->close();
        periodWindow_ = nullptr;
    }
    const PeriodLedgerWindow::Account shown{account, accountClass};
    if (!periodWindow_) {
        periodWindow_ =
            new PeriodLedgerWindow(this, *booksInForce_, state_.departmentIndex(), shown,
                                   period ? period->last : state_.month(),
                                   {environment_.print, {}, environment_.chooseCsvFile});
        periodWindow_->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (period) {
        periodWindow_->ShowAccountOver(shown, *period);
    } else {
        periodWindow_->ShowAccount(shown);
    }
    periodWindow_->show();
    periodWindow_->raise();
    periodWindow_->activateWindow();
}
