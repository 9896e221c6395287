#include "printer_command.h"

#include "chosen_ledgers_mode.h"
#include "command_text.h"
#include "page_setup.h"
#include "queue_print.h"
#include "visible_text.h"

namespace {

int ReportJob(const QueuePrint& job, const std::string& queue, const std::string& what,
              std::ostream& err) {
    return ReportOutcome(job.error, job.sent,
                         Counted(job.tally.ledgers, "ledger", "ledgers") + " on " +
                             Counted(job.tally.pages, "page", "pages") + " sent to " +
                             VisibleText(queue),
                         "no ledger to print for " + what + "; nothing sent", err);
}

}  // namespace

int RunPrinterCommand(const CommandLine& options, const std::string& basicPath, std::ostream& err) {
    const std::string queue = options.printer.value_or("");
    return RunOnChosenLedgers(
        options, basicPath, err, [&](ChosenLedgers& chosen, const std::string& what) {
            const QueuePrint job = PrintLedgersToQueue(queue, LoadPageSetup(basicPath), chosen);
            return ReportJob(job, queue, what, err);
        });
}
