#include "dialog_print_job.h"

#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <functional>

#include "books_file.h"
#include "font_check.h"
#include "grobal.h"
#include "ledger_walk.h"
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

using PrintOn = std::function<PrinterOutcome(QPrinter&)>;

PrinterOutcome PrintJobThroughDialog(const std::function<void(QPrinter&)>& name,
                                     const PrintOn& print, const PrintEnvironment& environment,
                                     QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    RestorePageSetup(printer, Grobal::gPrintSettings);
    name(printer);
    if (!ChoosePrinter(environment, printer, parent) || !printer.isValid()) {
        ShowMessage(environment, parent, kPrinterNotOpened);
        return {};
    }
    if (const std::optional<QString> refusal = BooksFileRefusal(printer)) {
        ShowMessage(environment, parent, *refusal);
        return {};
    }
    std::optional<QueueJobCheck> queue;
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        queue.emplace(printer.printerName().toStdString());
        if (!queue->Refusal().empty()) {
            ShowMessage(environment, parent, QString::fromStdString(queue->Refusal()));
            return {};
        }
    }
    KeepSavedPaper(printer,
                   PageLayoutFromText(Grobal::gPrintSettings).value_or(DefaultPageLayout()),
                   QPrinterInfo(printer).defaultPageSize());
    PrinterOutcome outcome = print(printer);
    const std::string notPrinted = queue && outcome.finished && outcome.tally.pages > 0
                                       ? queue->JobFailure(printer.docName().toStdString())
                                       : std::string();
    if (!notPrinted.empty()) {
        ShowMessage(environment, parent, QString::fromStdString(notPrinted));
        outcome.finished = false;
    } else if (outcome.booksChanged) {
        ShowMessage(environment, parent,
                    QString::fromStdString(BooksChangedWhilePrinting(outcome.tally.ledgers)));
    } else if (!outcome.finished) {
        // Without a page drawn the printer could not even be opened.
        ShowMessage(environment, parent,
                    outcome.tally.pages == 0 ? kPrinterNotOpened : kPrintingBrokeOff);
    }
    return outcome;
}

// True when the user printed from the preview.
bool PreviewJobThroughDialog(const std::function<void(QPrinter&)>& name, const PrintOn& print,
                             const PrintEnvironment& environment, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    RestorePageSetup(printer, Grobal::gPrintSettings);
    name(printer);
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&print](QPrinter* target) { print(*target); });
    if (environment.runPreview) {
        environment.runPreview(preview);
    } else {
        preview.exec();
    }
    // The preview accepts itself once it has printed; closing it rejects.
    return preview.result() == QDialog::Accepted;
}

// Whether the choice selects a ledger; if not, that is said before any
// dialog opens.
bool SomethingToPrint(PrintChoice choice, LedgerPrintSource& source,
                      const PrintEnvironment& environment, QWidget* parent) {
    if (AnyChosenLedger(choice, source)) return true;
    ShowMessage(environment, parent, kNothingToPrint);
    return false;
}

bool SomethingToPrint(const PeriodChoice& choice, const PrintEnvironment& environment,
                      QWidget* parent) {
    if (!choice.accounts.empty()) return true;
    ShowMessage(environment, parent, kNothingToPrint);
    return false;
}

}  // namespace

PrinterOutcome PrintThroughDialog(PrintChoice choice, LedgerPrintSource& source,
                                  const PrintEnvironment& environment, QWidget* parent) {
    if (!FontsReady(environment, parent) ||
        !SomethingToPrint(choice, source, environment, parent)) {
        return {};
    }
    return PrintJobThroughDialog(
        [&](QPrinter& printer) { NameJob(printer, source); },
        [&](QPrinter& printer) { return PrintOnPrinter(printer, choice, source); }, environment,
        parent);
}

bool PreviewThroughDialog(PrintChoice choice, LedgerPrintSource& source,
                          const PrintEnvironment& environment, QWidget* parent) {
    if (!SomethingToPrint(choice, source, environment, parent)) return false;
    return PreviewJobThroughDialog(
        [&](QPrinter& printer) { NameJob(printer, source); },
        [&](QPrinter& printer) { return PrintOnPrinter(printer, choice, source); }, environment,
        parent);
}

PrinterOutcome PrintPeriodThroughDialog(const PeriodBooks& books, const PeriodChoice& choice,
                                        const PrintEnvironment& environment, QWidget* parent) {
    if (!FontsReady(environment, parent) || !SomethingToPrint(choice, environment, parent)) {
        return {};
    }
    return PrintJobThroughDialog(
        [&](QPrinter& printer) { NamePeriodJob(printer, books.period()); },
        [&](QPrinter& printer) {
            return PrintPeriodOnPrinter(printer, books, choice).JobOutcome();
        },
        environment, parent);
}

bool PreviewPeriodThroughDialog(const PeriodBooks& books, const PeriodChoice& choice,
                                const PrintEnvironment& environment, QWidget* parent) {
    if (!SomethingToPrint(choice, environment, parent)) return false;
    return PreviewJobThroughDialog(
        [&](QPrinter& printer) { NamePeriodJob(printer, books.period()); },
        [&](QPrinter& printer) {
            return PrintPeriodOnPrinter(printer, books, choice).JobOutcome();
        },
        environment, parent);
}
