#include "dialog_print_job.h"

#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <optional>

#include "books_file.h"
#include "font_check.h"
#include "grobal.h"
#include "ledger_outline.h"
#include "page_setup_text.h"
#include "queue_job_check.h"
#include "saved_paper_guard.h"
#include "write_failure.h"

namespace {

bool ChoosePrinter(const PrintEnvironment& environment, QPrinter& printer, QWidget* parent) {
    if (environment.choosePrinter) return environment.choosePrinter(printer, parent);
    // Without a printer the dialog can only write a PDF file; it offers one
    // named after the job in the home folder instead of a bare folder name.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        printer.setOutputFileName(
            QDir::home().filePath(printer.docName() + QStringLiteral(".pdf")));
    }
    // The dialog's properties show the saved paper, not the queue's default.
    const SavedPaperGuard savedPaper(printer.pageLayout().pageSize());
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// Whether the pages can be drawn at all: without a face for the ledger's
// characters they would be boxes, so the reason is said instead.
bool FontsReady(const PrintEnvironment& environment, QWidget* parent) {
    if (JapaneseFontInstalled()) return true;
    ShowMessage(environment, parent, QString::fromUtf8(kNoJapaneseFontMessage));
    return false;
}

// A PDF file the print dialog's printer wrote gets the outline --pdf gives
// the same ledgers; the user is told when it cannot.
void AddOutlineToPdfFile(const QPrinter& printer, const PrinterOutcome& outcome,
                         const PrintWork& work, const PrintEnvironment& environment,
                         QWidget* parent) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) return;
    const std::string file = QFile::encodeName(printer.outputFileName()).toStdString();
    const std::string reason =
        AppendLedgerOutline(file, printer.pageLayout(), outcome, work.period());
    if (reason.empty()) return;
    ShowMessage(environment, parent,
                QString::fromStdString(WriteFailureMessage(
                    file, {WriteFailure::Cause::OutlineNotAdded, 0, reason, {}})));
}

// Why the file the print dialog chose must not be printed into: it is a
// file of the open books. Nothing for a printer or any other file.
std::optional<QString> BooksFileRefusal(const QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
        return std::nullopt;
    }
    const std::string path = QFile::encodeName(printer.outputFileName()).toStdString();
    const std::optional<std::string> file = BooksFileAt(Grobal::gBasicPath, path);
    if (!file) return std::nullopt;
    return QString::fromStdString(
        WriteFailureMessage(path, {WriteFailure::Cause::BooksFile, 0, *file, {}}));
}

// Whether the job may go where the dialog sent it: never into a file of the
// books, and only to a queue that takes jobs, which `queue` then watches.
// The user is told why not.
bool OutputAccepted(const QPrinter& printer, std::optional<QueueJobCheck>& queue,
                    const PrintEnvironment& environment, QWidget* parent) {
    if (const std::optional<QString> refusal = BooksFileRefusal(printer)) {
        ShowMessage(environment, parent, *refusal);
        return false;
    }
    if (printer.outputFormat() != QPrinter::NativeFormat) return true;
    queue.emplace(printer.printerName().toStdString());
    if (queue->Refusal().empty()) return true;
    ShowMessage(environment, parent, QString::fromStdString(queue->Refusal()));
    return false;
}

void TellOutcome(const PrinterOutcome& outcome, const PrintEnvironment& environment,
                 QWidget* parent) {
    const PrintTally& tally = outcome.result.tally;
    if (outcome.result.booksChanged) {
        ShowMessage(environment, parent,
                    QString::fromStdString(BooksChangedWhilePrinting(tally.ledgers)));
    } else if (!outcome.finished) {
        // Without a page drawn the printer could not even be opened.
        ShowMessage(environment, parent, tally.pages == 0 ? kPrinterNotOpened : kPrintingBrokeOff);
    }
}

// Whether the work has anything to print; if not, that is said before any
// dialog opens.
bool SomethingToPrint(PrintWork& work, const PrintEnvironment& environment, QWidget* parent) {
    if (work.Any()) return true;
    ShowMessage(environment, parent, kNothingToPrint);
    return false;
}

}  // namespace

// The page setup is read as saved now: the user may have changed it since
// the window that prints was opened.
PrinterOutcome PrintThroughDialog(PrintWork work, const PrintEnvironment& environment,
                                  QWidget* parent) {
    if (!FontsReady(environment, parent) || !SomethingToPrint(work, environment, parent)) {
        return {};
    }
    QPrinter printer(QPrinter::HighResolution);
    RestorePageSetup(printer, Grobal::gPrintSettings);
    work.Prepare(printer);
    if (!ChoosePrinter(environment, printer, parent) || !printer.isValid()) {
        ShowMessage(environment, parent, kPrinterNotOpened);
        return {};
    }
    std::optional<QueueJobCheck> queue;
    if (!OutputAccepted(printer, queue, environment, parent)) return {};
    KeepSavedPaper(printer,
                   PageLayoutFromText(Grobal::gPrintSettings).value_or(DefaultPageLayout()),
                   QPrinterInfo(printer).defaultPageSize());
    PrinterOutcome outcome = PrintOnPrinter(printer, work);
    const std::string notPrinted = queue && outcome.finished && outcome.result.tally.pages > 0
                                       ? queue->JobFailure(printer.docName().toStdString())
                                       : std::string();
    if (!notPrinted.empty()) {
        ShowMessage(environment, parent, QString::fromStdString(notPrinted));
        outcome.finished = false;
        return outcome;
    }
    if (outcome.finished && !outcome.result.booksChanged) {
        AddOutlineToPdfFile(printer, outcome, work, environment, parent);
    }
    TellOutcome(outcome, environment, parent);
    return outcome;
}

// True when the user printed from the preview.
bool PreviewThroughDialog(PrintWork work, const PrintEnvironment& environment, QWidget* parent) {
    if (!SomethingToPrint(work, environment, parent)) return false;
    QPrinter printer(QPrinter::HighResolution);
    RestorePageSetup(printer, Grobal::gPrintSettings);
    work.Prepare(printer);
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&work](QPrinter* target) { PrintOnPrinter(*target, work); });
    if (environment.runPreview) {
        environment.runPreview(preview);
    } else {
        preview.exec();
    }
    // The preview accepts itself once it has printed; closing it rejects.
    return preview.result() == QDialog::Accepted;
}
