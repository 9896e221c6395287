#include "pdf_command.h"

#include <QtGlobal>

#include "command_text.h"
#include "headless_commands.h"
#include "ledger_choice.h"
#include "page_setup.h"
#include "pdf_export.h"
#include "period_choice.h"
#include "period_options.h"
#include "standalone_ledger.h"
#include "visible_text.h"

namespace {

int ReportPdf(const PdfExport& pdf, const std::string& path, const std::string& what,
              std::ostream& err) {
    if (!pdf.error.empty()) {
        err << "mototyou: " << VisibleText(pdf.error) << '\n';
        return 2;
    }
    if (!pdf.written) {
        err << "mototyou: no ledger to print for " << what << "; no file written\n";
        return 0;
    }
    err << "mototyou: " << Counted(pdf.tally.ledgers, "ledger", "ledgers") << " on "
        << Counted(pdf.tally.pages, "page", "pages") << " written to " << VisibleText(path) << '\n';
    return 0;
}

int RunPeriodPdf(const CommandLine& options, const Period& period, const std::string& basicPath,
                 std::ostream& err) {
    const PeriodBooks books(basicPath, period, 0);
    if (ReportUnreadable(books.Unreadable(), err)) return 2;
    const std::optional<PeriodChoice> choice = ChoosePeriodLedgers(options.print, basicPath, err);
    if (!choice) return 2;
    const std::string path = AbsolutePath(options.pdf.value_or(""));
    const PdfExport pdf = PrintPeriodLedgersToPdf(path, LoadPageSetup(basicPath), books, *choice);
    return ReportPdf(pdf, path, *options.from + " to " + *options.to, err);
}

}  // namespace

int RunPdfCommand(const CommandLine& options, const std::string& basicPath, std::ostream& err) {
    if (const std::optional<Period> period = PeriodOfOptions(options)) {
        return RunPeriodPdf(options, *period, basicPath, err);
    }
    const std::string month = options.month.value_or("");
    StandaloneLedger ledger(basicPath, MonthTextOfOption(month));
    if (ReportUnreadable(ledger.UnreadableFiles(), err)) return 2;
    const std::optional<PrintChoice> choice = ChooseLedgers(options.print, ledger, err);
    if (!choice) return 2;
    const std::string path = AbsolutePath(options.pdf.value_or(""));
    const PdfExport pdf = PrintLedgersToPdf(path, LoadPageSetup(basicPath), *choice, ledger);
    return ReportPdf(pdf, path, month, err);
}

void KeepQtNotesOffStderr() {
    static const QtMessageHandler qtHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtCriticalMsg || type == QtFatalMsg) qtHandler(type, context, message);
        });
}
