#pragma once

#include "help_text.h"
#include "message_language.h"

// The help texts of the programs, in each language the command line speaks.

// mototyou: the ledger window and its command-line modes.
HelpText MototyouHelp(MessageLanguage language);

// mototyou-demo: the writer of the demo books.
HelpText DemoHelp(MessageLanguage language);
