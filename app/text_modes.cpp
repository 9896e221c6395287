/*
 * RunTextMode wraps descriptor 1 in a CheckedOutput, runs the mode the options choose, and lets
 * FinishOutput replace its status with 2 if any write failed. Messages go straight to std::cerr,
 * unchecked.
 */
#include "text_modes.h"

#include <iostream>

#include "check_command.h"
#include "headless_commands.h"
#include "help_texts.h"
#include "journal_command.h"
#include "message_language.h"
#include "search_command.h"
#include "standard_output.h"
#include "trial_balance_command.h"
#include "version.h"

namespace {

int PrintText(const CommandLine& options, const std::string& basicPath, std::ostream& out) {
    // When several modes are given, the first in this order wins: help, version, check, search,
    // trial balance, journal; anything else goes to RunHeadless.
    if (options.help) {
        out << HelpPrintout(MototyouHelp(CommandLineLanguage()));
        return 0;
    }
    if (options.version) {
        out << VersionText() << '\n';
        return 0;
    }
    if (options.check) return RunCheckCommand(options, basicPath, out);
    if (options.search) return RunSearchCommand(options, basicPath, out, std::cerr);
    if (options.trialBalance) return RunTrialBalanceCommand(options, basicPath, out, std::cerr);
    // The journal mode is given no `out`, so its output bypasses the checked stream.
    if (options.journal) return RunJournalCommand(options, basicPath, std::cerr);
    return RunHeadless(options, basicPath, out, std::cerr);
}

}  // namespace

int RunTextMode(const CommandLine& options, const std::string& basicPath) {
    CheckedOutput output(1);
    std::ostream out(&output);
    const int status = PrintText(options, basicPath, out);
    return FinishOutput(out, output, status, std::cerr);
}
