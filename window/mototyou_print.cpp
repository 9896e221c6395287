// The 印刷 button.
#include "mototyou.h"
#include "printmenu.h"

void Mototyou::PushButton2_Action() {
    PrintMenu::Open({state_.books(), state_.month(), state_.departmentIndex(), state_.ledger()},
                    environment_.print, this);
}

bool Mototyou::ShowsLedger() const { return state_.ledger().has_value(); }
