#pragma once

#include "mototyou.h"
#include "page_setup.h"

// Gives the ledger window what the program around it provides, before its
// Event_Open: the saved page setup under gBasicPath (gPrintSettings) and the
// version text the About box shows (gVersionString), and the menu bar. The
// bar's items run the window's commands, the About box and the page-setup
// command, which shows `runPageSetup`; before a menu opens, the window's items
// are enabled, CSV書き出し only while an account is on show.
void AttachLedgerWindow(Mototyou& window,
                        PageSetupDialogFunction runPageSetup = RunPageSetupDialog);
