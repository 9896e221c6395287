/*
 * Writes the chosen ledgers into one PDF and reports the result on err. RunPdfCommand makes the
 * path absolute, lets RunOnChosenLedgers pick the ledgers and prints them with the books' saved
 * page setup. ReportPdf then turns the outcome into the returned code and a message counting
 * ledgers and pages.
 */
#include "pdf_command.h"

#include <QtGlobal>

#include "chosen_ledgers_mode.h"
#include "command_text.h"
#include "messages.h"
#include "page_setup.h"
#include "pdf_export.h"
#include "visible_text.h"

namespace {

int ReportPdf(const PdfExport& pdf, const std::string& path, const std::string& what,
              std::ostream& err) {
    return ReportOutcome(
        pdf.error, pdf.written,
        Say(Message::PdfWritten,
            {Counted(pdf.tally.ledgers, Message::OneLedger, Message::Ledgers),
             Counted(pdf.tally.pages, Message::OnePage, Message::Pages), VisibleText(path)}),
        Say(Message::PdfNothingToPrint, {what}), err);
}

}  // namespace

int RunPdfCommand(const CommandLine& options, const std::string& basicPath, std::ostream& err) {
    // Resolved once, outside the callback, so the file written and the path reported are the same
    // text.
    const std::string path = AbsolutePath(options.pdf.value_or(""));
    return RunOnChosenLedgers(
        options, basicPath, err, [&](ChosenLedgers& chosen, const std::string& what) {
            const PdfExport pdf = PrintToPdf(path, LoadPageSetup(basicPath), chosen, basicPath);
            return ReportPdf(pdf, path, what, err);
        });
}

// Debug, info and warning messages are dropped; critical and fatal ones go to the handler that was
// installed before. A lambda with no captures converts to a plain function pointer, so it reaches
// that handler through the static. Because the static is set only on the first call, a second call
// does not chain the filter onto itself.
void KeepQtNotesOffStderr() {
    static const QtMessageHandler qtHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtCriticalMsg || type == QtFatalMsg) qtHandler(type, context, message);
        });
}
