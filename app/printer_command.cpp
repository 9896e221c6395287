#include "printer_command.h"

#include "command_text.h"
#include "headless_commands.h"
#include "ledger_choice.h"
#include "page_setup.h"
#include "period_choice.h"
#include "period_options.h"
#include "queue_print.h"
#include "standalone_ledger.h"
#include "visible_text.h"

namespace {

int ReportJob(const QueuePrint& job, const std::string& queue, const std::string& what,
              std::ostream& err) {
    if (!job.error.empty()) {
        err << "mototyou: " << VisibleText(job.error) << '\n';
        return 2;
    }
    if (!job.sent) {
        err << "mototyou: no ledger to print for " << what << "; nothing sent\n";
        return 0;
    }
    err << "mototyou: " << Counted(job.tally.ledgers, "ledger", "ledgers") << " on "
        << Counted(job.tally.pages, "page", "pages") << " sent to " << VisibleText(queue) << '\n';
    return 0;
}

int RunPeriodPrinter(const CommandLine& options, const Period& period, const std::string& basicPath,
                     std::ostream& err) {
    const PeriodBooks books(basicPath, period, 0);
    if (ReportUnreadable(books.Unreadable(), err)) return 2;
    const std::optional<PeriodChoice> choice = ChoosePeriodLedgers(options.print, basicPath, err);
    if (!choice) return 2;
    const std::string queue = options.printer.value_or("");
    const QueuePrint job =
        PrintPeriodLedgersToQueue(queue, LoadPageSetup(basicPath), books, *choice);
    return ReportJob(job, queue, *options.from + " to " + *options.to, err);
}

}  // namespace

int RunPrinterCommand(const CommandLine& options, const std::string& basicPath, std::ostream& err) {
    if (const std::optional<Period> period = PeriodOfOptions(options)) {
        return RunPeriodPrinter(options, *period, basicPath, err);
    }
    const std::string month = options.month.value_or("");
    const std::string queue = options.printer.value_or("");
    StandaloneLedger ledger(basicPath, MonthTextOfOption(month));
    if (ReportUnreadable(ledger.UnreadableFiles(), err)) return 2;
    const std::optional<PrintChoice> choice = ChooseLedgers(options.print, ledger, err);
    if (!choice) return 2;
    const QueuePrint job = PrintLedgersToQueue(queue, LoadPageSetup(basicPath), *choice, ledger);
    return ReportJob(job, queue, month, err);
}
