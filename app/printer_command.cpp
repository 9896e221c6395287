/*
 * Runs --printer. RunOnChosenLedgers picks the ledgers from the options and hands them to the
 * lambda, which prints them on the named queue with the saved page setup. The lambda then turns
 * the job's outcome into the exit status and one line.
 */
#include "printer_command.h"

#include "chosen_ledgers_mode.h"
#include "command_text.h"
#include "messages.h"
#include "page_setup.h"
#include "queue_print.h"
#include "visible_text.h"

namespace {

int ReportJob(const QueuePrint& job, const std::string& queue, const std::string& what,
              std::ostream& err) {
    // ReportOutcome gets the job's error and sent flag, the sent line with counted ledgers and
    // pages, and the nothing-to-print line naming `what`.
    return ReportOutcome(
        job.error, job.sent,
        Say(Message::QueueSent,
            {Counted(job.tally.ledgers, Message::OneLedger, Message::Ledgers),
             Counted(job.tally.pages, Message::OnePage, Message::Pages), VisibleText(queue)}),
        Say(Message::QueueNothingToPrint, {what}), err);
}

}  // namespace

int RunPrinterCommand(const CommandLine& options, const std::string& basicPath, std::ostream& err) {
    // Without --printer the queue name is empty.
    const std::string queue = options.printer.value_or("");
    return RunOnChosenLedgers(
        options, basicPath, err, [&](ChosenLedgers& chosen, const std::string& what) {
            const QueuePrint job = PrintLedgersToQueue(queue, LoadPageSetup(basicPath), chosen);
            return ReportJob(job, queue, what, err);
        });
}
