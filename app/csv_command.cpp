#include "csv_command.h"

#include "command_text.h"
#include "csv_export.h"
#include "headless_commands.h"
#include "ledger_choice.h"
#include "period_choice.h"
#include "period_options.h"
#include "standalone_ledger.h"
#include "visible_text.h"

namespace {

CsvEncoding EncodingOf(const CommandLine& options) {
    return options.encoding == "cp932" ? CsvEncoding::Cp932 : CsvEncoding::Utf8;
}

int ReportCsv(const CsvExport& csv, const std::string& path, const std::string& what,
              std::ostream& err) {
    if (!csv.error.empty()) {
        err << "mototyou: " << VisibleText(csv.error) << '\n';
        return 2;
    }
    if (!csv.written) {
        err << "mototyou: no ledger to write for " << what << "; no file written\n";
        return 0;
    }
    err << "mototyou: " << Counted(csv.ledgers, "ledger", "ledgers") << " written to "
        << VisibleText(path) << '\n';
    return 0;
}

int RunPeriodCsv(const CommandLine& options, const Period& period, const std::string& basicPath,
                 std::ostream& err) {
    const PeriodBooks books(basicPath, period, 0);
    if (ReportUnreadable(books.Unreadable(), err)) return 2;
    const std::optional<PeriodChoice> choice = ChoosePeriodLedgers(options.print, basicPath, err);
    if (!choice) return 2;
    const std::string path = AbsolutePath(options.csv.value_or(""));
    const CsvExport csv = WritePeriodLedgersCsv(path, EncodingOf(options), books, *choice);
    return ReportCsv(csv, path, *options.from + " to " + *options.to, err);
}

}  // namespace

int RunCsvCommand(const CommandLine& options, const std::string& basicPath, std::ostream& err) {
    if (const std::optional<Period> period = PeriodOfOptions(options)) {
        return RunPeriodCsv(options, *period, basicPath, err);
    }
    const std::string month = options.month.value_or("");
    StandaloneLedger ledger(basicPath, MonthTextOfOption(month));
    if (ReportUnreadable(ledger.UnreadableFiles(), err)) return 2;
    const std::optional<PrintChoice> choice = ChooseLedgers(options.print, ledger, err);
    if (!choice) return 2;
    const std::string path = AbsolutePath(options.csv.value_or(""));
    const CsvExport csv = WriteLedgersCsv(path, EncodingOf(options), *choice, ledger);
    return ReportCsv(csv, path, month, err);
}
