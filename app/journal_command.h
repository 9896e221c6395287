#pragma once

#include <ostream>
#include <string>

#include "command_line.h"

// --journal FILE with --month YYYY-MM or --from and --to: writes the books
// of the month or the period as a plain-text journal (journal_writer.h) at
// FILE, whole or not at all, never in the place of a file of the books. On
// `err`, in the command line's language (message_language.h), one line
// each: an account name written otherwise than the list names it, a slip
// whose difference went to 貸借差額, a slip left out for an amount that
// cannot be known, an account left out of the openings; then how many
// transactions went where, or why no file was written. Returns 0, or 2 when
// a file of the books cannot be read (nothing is written) or the journal
// cannot be written.
int RunJournalCommand(const CommandLine& options, const std::string& basicPath, std::ostream& err);
