// The 印刷 button.
#include "mototyou.h"
#include "printmenu.h"

// The period chosen last stays chosen for the next print dialog.
void Mototyou::PushButton2_Action() {
    PrintMenu* menu = PrintMenu::Open(
        {state_.books(), state_.month(), state_.departmentIndex(), state_.ledger(), printPeriod_},
        environment_.print, this);
    connect(menu, &PrintMenu::PeriodChosen, this,
            [this](std::optional<Period> period) { printPeriod_ = period; });
}

bool Mototyou::ShowsLedger() const { return state_.ledger().has_value(); }
