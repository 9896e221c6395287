#include "chosen_ledgers_mode.h"

#include <optional>

#include "command_text.h"
#include "headless_commands.h"
#include "ledger_choice.h"
#include "period_choice.h"
#include "period_options.h"

namespace {

int RunOnPeriod(const CommandLine& options, const Period& period, const std::string& basicPath,
                std::ostream& err, const ChosenLedgersMode& mode) {
    const PeriodBooks books(basicPath, period, 0);
    if (ReportUnreadable(books.Unreadable(), err)) return 2;
    const std::optional<PeriodChoice> choice = ChoosePeriodLedgers(options.print, basicPath, err);
    if (!choice) return 2;
    return mode.period(*choice, books, *options.from + " to " + *options.to);
}

}  // namespace

int RunOnChosenLedgers(const CommandLine& options, const std::string& basicPath, std::ostream& err,
                       const ChosenLedgersMode& mode) {
    if (const std::optional<Period> period = PeriodOfOptions(options)) {
        return RunOnPeriod(options, *period, basicPath, err, mode);
    }
    const std::string month = options.month.value_or("");
    StandaloneLedger ledger(basicPath, MonthTextOfOption(month));
    if (ReportUnreadable(ledger.UnreadableFiles(), err)) return 2;
    const std::optional<PrintChoice> choice = ChooseLedgers(options.print, ledger, err);
    if (!choice) return 2;
    return mode.month(*choice, ledger, month);
}
