#include "pdf_export.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "page_setup_text.h"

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

}  // namespace

PdfExport PrintLedgersToPdf(const std::string& path, const std::string& pageSetup,
                            PrintChoice choice, LedgerPrintSource& source) {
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
    NameJob(printer, source);
    const PrinterOutcome outcome = PrintOnPrinter(printer, choice, source);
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
