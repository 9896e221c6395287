#include "queue_print.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>
#include <functional>

#include "page_setup_text.h"

namespace {

std::string UnknownQueue(const std::string& queue) {
    const QStringList known = QPrinterInfo::availablePrinterNames();
    const std::string names = known.isEmpty()
                                  ? std::string("印刷キューは一つもありません")
                                  : "あるのは " + known.join(QStringLiteral(", ")).toStdString();
    return "印刷キュー " + queue + " が見つかりません（" + names +
           "）。lpstat -p で名前を確かめてください";
}

std::string QueueNotAnswering(const std::string& queue) {
    return "印刷キュー " + queue +
           " に印刷できませんでした。プリンタと CUPS が動いているか lpstat -p " + queue +
           " で確かめてください";
}

// A printer on `queue` with the page setup, named by `name` and printed on
// by `print`.
QueuePrint PrintToQueue(const std::string& queue, const std::string& pageSetup,
                        const std::function<void(QPrinter&)>& name,
                        const std::function<PrinterOutcome(QPrinter&)>& print) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(queue));
    if (info.isNull()) return {UnknownQueue(queue), {}, false};
    QPrinter printer(info, QPrinter::HighResolution);
    RestorePageSetup(printer, pageSetup);
    name(printer);
    const PrinterOutcome outcome = print(printer);
    const PrintTally& tally = outcome.result.tally;
    if (outcome.result.booksChanged) {
        return {BooksChangedWhilePrinting(tally.ledgers), tally, false};
    }
    if (!outcome.finished) return {QueueNotAnswering(queue), tally, false};
    return {{}, tally, tally.ledgers > 0};
}

}  // namespace

QueuePrint PrintLedgersToQueue(const std::string& queue, const std::string& pageSetup,
                               ChosenLedgers& chosen) {
    return PrintToQueue(
        queue, pageSetup, [&](QPrinter& printer) { NameJob(printer, chosen); },
        [&](QPrinter& printer) { return PrintOnPrinter(printer, chosen); });
}
