#pragma once

#include <string>

#include "help_text.h"

// The manual page of a program in section 1, as roff source for man's
// macros, made from its help text: NAME from the summary, SYNOPSIS from the
// calls, DESCRIPTION, OPTIONS and EXIT STATUS from the rest, the headings in
// the help's language. `version` is the program's, for the page's footer.
std::string ManualPage(const HelpText& help, const std::string& version);
