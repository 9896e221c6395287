#include "dialog_print_job.h"

#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "font_check.h"
#include "grobal.h"
#include "ledger_outline.h"
#include "page_setup_text.h"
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
                         const ChosenLedgers& chosen, const PrintEnvironment& environment,
                         QWidget* parent) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) return;
    const std::string file = QFile::encodeName(printer.outputFileName()).toStdString();
    const std::string reason =
        AppendLedgerOutline(file, printer.pageLayout(), outcome, chosen.period());
    if (reason.empty()) return;
    ShowMessage(environment, parent,
                QString::fromStdString(WriteFailureMessage(
                    file, {WriteFailure::Cause::OutlineNotAdded, 0, reason, {}})));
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

// Whether the choice selects a ledger; if not, that is said before any
// dialog opens.
bool SomethingToPrint(ChosenLedgers& chosen, const PrintEnvironment& environment, QWidget* parent) {
    if (chosen.Any()) return true;
    ShowMessage(environment, parent, kNothingToPrint);
    return false;
}

}  // namespace

// The page setup is read as saved now: the user may have changed it since
// the window that prints was opened.
PrinterOutcome PrintThroughDialog(ChosenLedgers& chosen, const PrintEnvironment& environment,
                                  QWidget* parent) {
    if (!FontsReady(environment, parent) || !SomethingToPrint(chosen, environment, parent)) {
        return {};
    }
    QPrinter printer(QPrinter::HighResolution);
    RestorePageSetup(printer, Grobal::gPrintSettings);
    NameJob(printer, chosen);
    if (!ChoosePrinter(environment, printer, parent) || !printer.isValid()) {
        ShowMessage(environment, parent, kPrinterNotOpened);
        return {};
    }
    KeepSavedPaper(printer,
                   PageLayoutFromText(Grobal::gPrintSettings).value_or(DefaultPageLayout()),
                   QPrinterInfo(printer).defaultPageSize());
    const PrinterOutcome outcome = PrintOnPrinter(printer, chosen);
    if (outcome.finished && !outcome.result.booksChanged) {
        AddOutlineToPdfFile(printer, outcome, chosen, environment, parent);
    }
    TellOutcome(outcome, environment, parent);
    return outcome;
}

// True when the user printed from the preview.
bool PreviewThroughDialog(ChosenLedgers& chosen, const PrintEnvironment& environment,
                          QWidget* parent) {
    if (!SomethingToPrint(chosen, environment, parent)) return false;
    QPrinter printer(QPrinter::HighResolution);
    RestorePageSetup(printer, Grobal::gPrintSettings);
    NameJob(printer, chosen);
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&chosen](QPrinter* target) { PrintOnPrinter(*target, chosen); });
    if (environment.runPreview) {
        environment.runPreview(preview);
    } else {
        preview.exec();
    }
    // The preview accepts itself once it has printed; closing it rejects.
    return preview.result() == QDialog::Accepted;
}
