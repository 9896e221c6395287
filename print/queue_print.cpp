#include "queue_print.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>
#include <functional>

#include "page_setup_text.h"
#include "queue_job_check.h"

namespace {

std::string UnknownQueue(const std::string& queue) {
    const QStringList known = QPrinterInfo::availablePrinterNames();
    const std::string names = known.isEmpty()
                                  ? std::string("印刷キューは一つもありません")
                                  : "あるのは " + known.join(QStringLiteral(", ")).toStdString();
    return "印刷キュー " + queue + " が見つかりません（" + names +
           "）。lpstat -p で名前を確かめてください";
}

// A printer on `queue` with the page setup, named by `name` and printed on
// by `print`.
QueuePrint PrintToQueue(const std::string& queue, const std::string& pageSetup,
                        const std::function<void(QPrinter&)>& name,
                        const std::function<PrinterOutcome(QPrinter&)>& print) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(queue));
    if (info.isNull()) return {UnknownQueue(queue), {}, false};
    const QueueJobCheck check(queue);
    if (!check.Refusal().empty()) return {check.Refusal(), {}, false};
    QPrinter printer(info, QPrinter::HighResolution);
    RestorePageSetup(printer, pageSetup);
    name(printer);
    const PrinterOutcome outcome = print(printer);
    if (outcome.booksChanged) {
        return {BooksChangedWhilePrinting(outcome.tally.ledgers), outcome.tally, false};
    }
    if (!outcome.finished) return {QueueNotAnswering(queue), outcome.tally, false};
    if (outcome.tally.ledgers == 0) return {{}, outcome.tally, false};
    const std::string failure = check.JobFailure(printer.docName().toStdString());
    return {failure, outcome.tally, failure.empty()};
}

}  // namespace

QueuePrint PrintLedgersToQueue(const std::string& queue, const std::string& pageSetup,
                               PrintChoice choice, LedgerPrintSource& source) {
    return PrintToQueue(
        queue, pageSetup, [&](QPrinter& printer) { NameJob(printer, source); },
        [&](QPrinter& printer) { return PrintOnPrinter(printer, choice, source); });
}

QueuePrint PrintPeriodLedgersToQueue(const std::string& queue, const std::string& pageSetup,
                                     const PeriodBooks& books, const PeriodChoice& choice) {
    return PrintToQueue(
        queue, pageSetup, [&](QPrinter& printer) { NamePeriodJob(printer, books.period()); },
        [&](QPrinter& printer) {
            return PrintPeriodOnPrinter(printer, books, choice).JobOutcome();
        });
}
