#include "pdf_export.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>

#include "page_setup_text.h"
#include "pdf_outline.h"
#include "period_ledger_rows.h"

namespace {

std::string CannotWrite(const std::string& path, const std::string& reason) {
    return "cannot write " + path + ": " + reason;
}

// The temporary file is readable by its owner only; the PDF gets what any
// new file of the user gets.
void GiveNewFilePermissions(const QString& path) {
    const mode_t mask = umask(0);
    umask(mask);
    chmod(QFile::encodeName(path).constData(), 0666 & ~mask);
}

// Qt's PDF writer goes on when the disk cuts a write short (a full disk, a
// file-size limit) and reports the job as ended cleanly. A PDF written whole
// ends with the offset of its cross-reference table and "%%EOF", and that
// offset finds the table; a file cut short lacks its end, and a file that
// lost bytes on the way has the table elsewhere.
bool EndsWithItsCrossReferenceTable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 tailSize = std::min<qint64>(file.size(), 64);
    if (!file.seek(file.size() - tailSize)) return false;
    static const QRegularExpression kTail(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    const QRegularExpressionMatch tail = kTail.match(QString::fromLatin1(file.read(tailSize)));
    if (!tail.hasMatch()) return false;
    bool isNumber = false;
    const qint64 table = tail.captured(1).toLongLong(&isNumber);
    return isNumber && table < file.size() && file.seek(table) && file.read(5) == "xref\n";
}

// Prints into a temporary file beside `path` with `print`, lets `finish`
// rework the pages it wrote (an error text when it cannot) and renames the
// file into place; nothing is written when no ledger printed.
PdfExport WritePdf(const std::string& path, const std::string& pageSetup,
                   const std::function<void(QPrinter&)>& name,
                   const std::function<PrinterOutcome(QPrinter&)>& print,
                   const std::function<std::string(const QString&)>& finish) {
    PdfExport result;
    const QFileInfo target(QString::fromStdString(path));
    QTemporaryFile pages(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                         QStringLiteral(".XXXXXX"));
    if (!pages.open()) return {CannotWrite(path, pages.errorString().toStdString()), {}, false};
    pages.close();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pages.fileName());
    RestorePageSetup(printer, pageSetup);
    name(printer);
    const PrinterOutcome outcome = print(printer);
    result.tally = outcome.tally;
    if (!outcome.finished) {
        result.error = CannotWrite(path, "the PDF could not be made");
        return result;
    }
    if (outcome.tally.ledgers == 0) return result;
    if (!EndsWithItsCrossReferenceTable(pages.fileName())) {
        result.error = CannotWrite(path, "the PDF was cut short");
        return result;
    }
    if (const std::string reason = finish(pages.fileName()); !reason.empty()) {
        result.error = CannotWrite(path, reason);
        return result;
    }
    GiveNewFilePermissions(pages.fileName());
    std::error_code error;
    std::filesystem::rename(pages.fileName().toStdString(), path, error);
    if (error) {
        result.error = CannotWrite(path, error.message());
        return result;
    }
    pages.setAutoRemove(false);
    result.written = true;
    return result;
}

// One top entry per ledger, under it one per month of the period.
std::vector<OutlineEntry> PeriodOutline(const Period& period,
                                        const std::vector<PeriodLedgerPrinted>& printed) {
    const std::vector<YearMonth> months = PeriodMonths(period);
    std::vector<OutlineEntry> outline;
    for (const PeriodLedgerPrinted& ledger : printed) {
        OutlineEntry entry{ledger.account, ledger.firstPage, {}};
        for (std::size_t m = 0; m < months.size() && m < ledger.monthPages.size(); ++m) {
            entry.children.push_back({PeriodMonthTitle(months[m]), ledger.monthPages[m], {}});
        }
        outline.push_back(std::move(entry));
    }
    return outline;
}

}  // namespace

PdfExport PrintLedgersToPdf(const std::string& path, const std::string& pageSetup,
                            PrintChoice choice, LedgerPrintSource& source) {
    return WritePdf(
        path, pageSetup, [&](QPrinter& printer) { NameJob(printer, source); },
        [&](QPrinter& printer) { return PrintOnPrinter(printer, choice, source); },
        [](const QString&) { return std::string(); });
}

PdfExport PrintPeriodLedgersToPdf(const std::string& path, const std::string& pageSetup,
                                  const PeriodBooks& books, const PeriodChoice& choice) {
    std::vector<PeriodLedgerPrinted> printed;
    return WritePdf(
        path, pageSetup, [&](QPrinter& printer) { NamePeriodJob(printer, books.period()); },
        [&](QPrinter& printer) {
            PeriodPrinterOutcome outcome = PrintPeriodOnPrinter(printer, books, choice);
            printed = std::move(outcome.result.printed);
            return PrinterOutcome{outcome.finished, outcome.result.tally, outcome.scale};
        },
        [&](const QString& file) {
            const std::string reason =
                AppendPdfOutline(file.toStdString(), PeriodOutline(books.period(), printed));
            return reason.empty() ? reason : "the outline could not be added: " + reason;
        });
}
