#include "pdf_export.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>

#include "font_check.h"
#include "output_file.h"
#include "page_setup_text.h"

namespace {

std::string CannotWrite(const std::string& path, const std::string& reason) {
    return "cannot write " + path + ": " + reason;
}

// A name Qt's file layer can take for the file at `path`. Qt names files
// with text, so a path that is not UTF-8 is reached through the descriptor
// of its folder (`folder` keeps it open while the name is in use); the
// temporary file's own name is UTF-8 always.
QString QtFileName(const std::string& path, int& folder) {
    if (IsUtf8(path)) return QFile::decodeName(QByteArray::fromStdString(path));
    const std::size_t slash = path.rfind('/');
    folder = open(path.substr(0, slash).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return QStringLiteral("/proc/self/fd/%1/").arg(folder) +
           QString::fromStdString(path.substr(slash + 1));
}

// Qt's PDF writer does not tell why a write failed; a file system with no
// room left is the one cause worth naming.
std::string FailureReason(const std::string& path, const char* otherwise) {
    struct statvfs room {};
    const std::size_t slash = path.rfind('/');
    if (statvfs(path.substr(0, slash).c_str(), &room) == 0 &&
        (room.f_bavail == 0 || room.f_bfree == 0)) {
        return WriteErrorText(ENOSPC);
    }
    return otherwise;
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
    // Pages of boxes are no ledgers: nothing is written.
    if (!JapaneseFontInstalled()) return {CannotWrite(path, kNoJapaneseFont), {}, false};
    OutputFile output(path);
    if (!output.error().empty()) return {CannotWrite(path, output.error()), {}, false};
    int folder = -1;
    const QString pages = QtFileName(output.temporaryPath(), folder);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pages);
    RestorePageSetup(printer, pageSetup);
    NameJob(printer, source);
    const PrinterOutcome outcome = PrintOnPrinter(printer, choice, source);
    result.tally = outcome.tally;
    const bool whole = outcome.finished && EndsWithItsCrossReferenceTable(pages);
    if (folder >= 0) close(folder);
    if (!outcome.finished) {
        result.error =
            CannotWrite(path, FailureReason(output.temporaryPath(), "the PDF could not be made"));
        return result;
    }
    if (outcome.tally.ledgers == 0) return result;
    if (!whole) {
        result.error =
            CannotWrite(path, FailureReason(output.temporaryPath(), "the PDF was cut short"));
        return result;
    }
    if (!output.commit()) {
        result.error = CannotWrite(path, output.error());
        return result;
    }
    result.written = true;
    return result;
}
