#include "printer_command.h"

#include "command_text.h"
#include "ledger_choice.h"
#include "page_setup.h"
#include "queue_print.h"
#include "standalone_ledger.h"
#include "visible_text.h"

int RunPrinterCommand(const CommandLine& options, const std::string& basicPath, std::ostream& err) {
    const std::string month = options.month.value_or("");
    const std::string queue = options.printer.value_or("");
    StandaloneLedger ledger(basicPath, MonthTextOfOption(month));
    const std::optional<PrintChoice> choice = ChooseLedgers(options.print, ledger, err);
    if (!choice) return 2;
    const QueuePrint job = PrintLedgersToQueue(queue, LoadPageSetup(basicPath), *choice, ledger);
    if (!job.error.empty()) {
        err << "mototyou: " << VisibleText(job.error) << '\n';
        return 2;
    }
    if (!job.sent) {
        err << "mototyou: no ledger to print for " << month << "; nothing sent\n";
        return 0;
    }
    err << "mototyou: " << Counted(job.tally.ledgers, "ledger", "ledgers") << " on "
        << Counted(job.tally.pages, "page", "pages") << " sent to " << VisibleText(queue) << '\n';
    return 0;
}
