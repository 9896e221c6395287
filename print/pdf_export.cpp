#include "pdf_export.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <optional>

#include "font_check.h"
#include "ledger_outline.h"
#include "output_file.h"
#include "page_setup_text.h"
#include "write_failure.h"

namespace {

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

// True when the file at `path` has grown to the file-size limit (ulimit -f),
// where every write beyond it fails.
bool AtFileSizeLimit(const std::string& path) {
    rlimit limit{};
    struct stat status {};
    return getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
           stat(path.c_str(), &status) == 0 &&
           static_cast<rlim_t>(status.st_size) >= limit.rlim_cur;
}

// Qt's PDF writer does not tell why a write failed; a file system with no
// room left and a file-size limit reached are the causes worth naming.
WriteFailure FailureReason(const std::string& path, WriteFailure::Cause otherwise) {
    if (AtFileSizeLimit(path)) return SystemFailure(EFBIG);
    struct statvfs room {};
    const std::size_t slash = path.rfind('/');
    if (statvfs(path.substr(0, slash).c_str(), &room) == 0 &&
        (room.f_bavail == 0 || room.f_bfree == 0)) {
        return SystemFailure(ENOSPC);
    }
    return {otherwise, 0, {}, {}};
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

bool Printed(const PrintTally& tally) { return tally.ledgers > 0 || tally.sheets > 0; }

// Prints into a temporary file beside `path` with `print`, lets `finish`
// rework the pages it wrote (a failure when it cannot) and renames the file
// into place; nothing is written when nothing printed.
PdfExport WritePdf(const std::string& path, const std::string& booksFolder,
                   const std::string& pageSetup, const std::function<void(QPrinter&)>& name,
                   const std::function<PrinterOutcome(QPrinter&)>& print,
                   const std::function<std::optional<WriteFailure>(const QString&)>& finish) {
    PdfExport result;
    // Pages of boxes are no ledgers: nothing is written.
    if (!JapaneseFontInstalled()) {
        const WriteFailure noFont{
            WriteFailure::Cause::NoJapaneseFont, 0, kJapaneseFontPackages, {}};
        return {WriteFailureMessage(path, noFont), {}, false};
    }
    OutputFile output(path, OutputRules{booksFolder});
    if (output.failure()) return {WriteFailureMessage(path, *output.failure()), {}, false};
    int folder = -1;
    const QString pages = QtFileName(output.temporaryPath(), folder);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pages);
    RestorePageSetup(printer, pageSetup);
    name(printer);
    const PrinterOutcome outcome = print(printer);
    const PrintTally& tally = outcome.result.tally;
    result.tally = tally;
    const bool whole = outcome.finished && EndsWithItsCrossReferenceTable(pages);
    // The pages are reworked while their name still reaches the file.
    const std::optional<WriteFailure> finishFailure =
        whole && Printed(tally) ? finish(pages) : std::nullopt;
    if (folder >= 0) close(folder);
    if (outcome.result.booksChanged) {
        result.error = WriteFailureMessage(path, {WriteFailure::Cause::BooksChanged, 0, {}, {}});
        return result;
    }
    if (!outcome.finished) {
        result.error = WriteFailureMessage(
            path, FailureReason(output.temporaryPath(), WriteFailure::Cause::PdfNotMade));
        return result;
    }
    if (!Printed(tally)) return result;
    if (!whole) {
        result.error = WriteFailureMessage(
            path, FailureReason(output.temporaryPath(), WriteFailure::Cause::CutShort));
        return result;
    }
    if (finishFailure) {
        result.error = WriteFailureMessage(path, *finishFailure);
        return result;
    }
    if (!output.commit()) {
        result.error = WriteFailureMessage(path, *output.failure());
        return result;
    }
    result.written = true;
    return result;
}

}  // namespace

PdfExport PrintToPdf(const std::string& path, const std::string& pageSetup, PrintWork work,
                     const std::string& booksFolder) {
    PrinterOutcome outcome;
    std::optional<QPageLayout> layout;
    return WritePdf(
        path, booksFolder, pageSetup, [&](QPrinter& printer) { work.Prepare(printer); },
        [&](QPrinter& printer) {
            outcome = PrintOnPrinter(printer, work);
            layout = printer.pageLayout();
            return outcome;
        },
        [&](const QString& file) -> std::optional<WriteFailure> {
            const std::string reason =
                AppendLedgerOutline(file.toStdString(), *layout, outcome, work.period());
            if (reason.empty()) return std::nullopt;
            return WriteFailure{WriteFailure::Cause::OutlineNotAdded, 0, reason, {}};
        });
}
