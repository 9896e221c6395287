#include "dialog_print_job.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <functional>

#include "grobal.h"
#include "page_setup_text.h"

namespace {

bool ChoosePrinter(const PrintEnvironment& environment, QPrinter& printer, QWidget* parent) {
    if (environment.choosePrinter) return environment.choosePrinter(printer, parent);
    // Without a printer the dialog can only write a PDF file; it offers one
    // named after the job in the home folder instead of a bare folder name.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        printer.setOutputFileName(
            QDir::home().filePath(printer.docName() + QStringLiteral(".pdf")));
    }
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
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
    const PrinterOutcome outcome = print(printer);
    if (!outcome.finished) {
        // Without a page drawn the printer could not even be opened.
        ShowMessage(environment, parent,
                    outcome.tally.pages == 0 ? kPrinterNotOpened : kPrintingBrokeOff);
    }
    return outcome;
}

void PreviewJobThroughDialog(const std::function<void(QPrinter&)>& name, const PrintOn& print,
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
}

PrinterOutcome OnPrinter(QPrinter& printer, const PeriodBooks& books, const PeriodChoice& choice) {
    const PeriodPrinterOutcome outcome = PrintPeriodOnPrinter(printer, books, choice);
    return {outcome.finished, outcome.result.tally, outcome.scale};
}

}  // namespace

PrinterOutcome PrintThroughDialog(PrintChoice choice, LedgerPrintSource& source,
                                  const PrintEnvironment& environment, QWidget* parent) {
    return PrintJobThroughDialog(
        [&](QPrinter& printer) { NameJob(printer, source); },
        [&](QPrinter& printer) { return PrintOnPrinter(printer, choice, source); }, environment,
        parent);
}

void PreviewThroughDialog(PrintChoice choice, LedgerPrintSource& source,
                          const PrintEnvironment& environment, QWidget* parent) {
    PreviewJobThroughDialog(
        [&](QPrinter& printer) { NameJob(printer, source); },
        [&](QPrinter& printer) { return PrintOnPrinter(printer, choice, source); }, environment,
        parent);
}

PrinterOutcome PrintPeriodThroughDialog(const PeriodBooks& books, const PeriodChoice& choice,
                                        const PrintEnvironment& environment, QWidget* parent) {
    return PrintJobThroughDialog(
        [&](QPrinter& printer) { NamePeriodJob(printer, books.period()); },
        [&](QPrinter& printer) { return OnPrinter(printer, books, choice); }, environment, parent);
}

void PreviewPeriodThroughDialog(const PeriodBooks& books, const PeriodChoice& choice,
                                const PrintEnvironment& environment, QWidget* parent) {
    PreviewJobThroughDialog([&](QPrinter& printer) { NamePeriodJob(printer, books.period()); },
                            [&](QPrinter& printer) { return OnPrinter(printer, books, choice); },
                            environment, parent);
}
