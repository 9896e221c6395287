// The period ledger of the account on show, in a window of its own.
#include "mototyou.h"
#include "period_ledger_window.h"

void Mototyou::_ViewPeriodLedger_Action() {
    const std::optional<::Ledger>& shown = state_.ledger();
    if (!shown) return;
    auto* window = new PeriodLedgerWindow(this, *booksInForce_, state_.departmentIndex(),
                                          {shown->account, shown->accountClass}, state_.month(),
                                          {environment_.print, {}});
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}
