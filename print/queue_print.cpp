#include "queue_print.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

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

}  // namespace

QueuePrint PrintLedgersToQueue(const std::string& queue, const std::string& pageSetup,
                               PrintChoice choice, LedgerPrintSource& source) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(queue));
    if (info.isNull()) return {UnknownQueue(queue), {}, false};
    QPrinter printer(info, QPrinter::HighResolution);
    RestorePageSetup(printer, pageSetup);
    NameJob(printer, source);
    const PrinterOutcome outcome = PrintOnPrinter(printer, choice, source);
    if (!outcome.finished) return {QueueNotAnswering(queue), outcome.tally, false};
    return {{}, outcome.tally, outcome.tally.ledgers > 0};
}
