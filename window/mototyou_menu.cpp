// The ledger window's print command, which the menu's 印刷... runs.
#include "mototyou.h"

// The same as the 印刷 button: a new print dialog, not waited for.
void Mototyou::_Print_Action() { PushButton2_Action(); }
