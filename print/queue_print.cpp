/*
 * Prints chosen ledgers on a named system queue with no dialog. It checks in turn that the queue
 * exists, that the scheduler answers and accepts jobs, and only then opens a printer with the
 * restored page setup, names the job and prints. QueueJobCheck records the queue's last job id
 * before printing, so the later JobFailure looks only at newer jobs that carry the printer's
 * document name.
 */
#include "queue_print.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>
#include <functional>

#include "messages.h"
#include "page_setup_text.h"
#include "print_work.h"
#include "queue_job_check.h"

namespace {

std::string UnknownQueue(const std::string& queue) {
    const QStringList known = QPrinterInfo::availablePrinterNames();
    const std::string names =
        known.isEmpty()
            ? Say(Message::NoQueues)
            : Say(Message::KnownQueues, {known.join(QStringLiteral(", ")).toStdString()});
    return Say(Message::QueueNotFound, {queue, names});
}

// A printer on `queue` with the page setup, named by `name` and printed on
// by `print`.
QueuePrint PrintToQueue(const std::string& queue, const std::string& pageSetup,
                        const std::function<void(QPrinter&)>& name,
                        const std::function<PrinterOutcome(QPrinter&)>& print) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(queue));
    // The error lists the queue names Qt knows, or says there are none.
    if (info.isNull()) return {UnknownQueue(queue), {}, false};
    const QueueJobCheck check(queue);
    if (!check.Refusal().empty()) return {check.Refusal(), {}, false};
    QPrinter printer(info, QPrinter::HighResolution);
    RestorePageSetup(printer, pageSetup);
    name(printer);
    const PrinterOutcome outcome = print(printer);
    const PrintTally& tally = outcome.result.tally;
    // A change to the books during printing outranks every later check.
    if (outcome.result.booksChanged) {
        return {BooksChangedWhilePrinting(tally.ledgers), tally, false};
    }
    if (!outcome.finished) return {QueueNotAnswering(queue), tally, false};
    // Nothing was printed, so the scheduler is not asked; no error, and `sent` is false.
    if (tally.ledgers == 0) return {{}, tally, false};
    // The document name that `name` set is the title JobFailure looks for.
    const std::string failure = check.JobFailure(printer.docName().toStdString());
    return {failure, tally, failure.empty()};
}

}  // namespace

QueuePrint PrintLedgersToQueue(const std::string& queue, const std::string& pageSetup,
                               ChosenLedgers& chosen) {
    // Both lambdas take `chosen` by reference; PrintOnPrinter receives a ledgers-only PrintWork
    // built from it.
    return PrintToQueue(
        queue, pageSetup, [&](QPrinter& printer) { NameJob(printer, chosen); },
        [&](QPrinter& printer) { return PrintOnPrinter(printer, chosen); });
}
