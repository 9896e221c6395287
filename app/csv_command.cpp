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
    return ReportOutcome(
        csv.error, csv.written,
        Counted(csv.ledgers, "ledger", "ledgers") + " written to " + VisibleText(path),
        "no ledger to write for " + what + "; no file written", err);
}

int RunPeriodCsv(const CommandLine& options, const Period& period, const std::string& basicPath,
                 std::ostream& err) {
    const std::optional<PeriodChoice> choice = ChoosePeriodLedgers(options.print, basicPath, err);
    if (!choice) return 2;
    const std::string path = AbsolutePath(options.csv.value_or(""));
    const PeriodBooks books(basicPath, period, 0);
    const CsvExport csv = WritePeriodLedgersCsv(path, EncodingOf(options), books, *choice);
    return ReportCsv(csv, path, *options.from + " to " + *options.to, err);
}

}  // namespace

int RunCsvCommand(const CommandLine& options, const std::string& basicPath, std::ostream& err) {
    if (const std::optional<Period> period = PeriodOfOptions(options)) {
        if (ReportUnreadable(UnreadableMonths(basicPath, options), err)) return 2;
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
