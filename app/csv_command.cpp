/*
 * Runs --csv. It makes the target path absolute, picks the encoding, and lets RunOnChosenLedgers
 * hand over the chosen ledgers, which are written to the file and reported.
 */
#include "csv_command.h"

#include "chosen_ledgers_mode.h"
#include "command_text.h"
#include "csv_export.h"
#include "messages.h"
#include "visible_text.h"

namespace {

CsvEncoding EncodingOf(const CommandLine& options) {
    // Anything but "cp932", including no --encoding at all, gives UTF-8; the allowed values are
    // checked when the command line is parsed.
    return options.encoding == "cp932" ? CsvEncoding::Cp932 : CsvEncoding::Utf8;
}

int ReportCsv(const CsvExport& csv, const std::string& path, const std::string& what,
              std::ostream& err) {
    return ReportOutcome(
        csv.error, csv.written,
        Say(Message::CsvWritten,
            {Counted(csv.ledgers, Message::OneLedger, Message::Ledgers), VisibleText(path)}),
        Say(Message::CsvNothingToWrite, {what}), err);
}

}  // namespace

int RunCsvCommand(const CommandLine& options, const std::string& basicPath, std::ostream& err) {
    // Made absolute before writing, so that the report names the full path.
    const std::string path = AbsolutePath(options.csv.value_or(""));
    const CsvEncoding encoding = EncodingOf(options);
    return RunOnChosenLedgers(
        options, basicPath, err, [&](ChosenLedgers& chosen, const std::string& what) {
            // The callback captures path, encoding and err by reference; it runs inside
            // RunOnChosenLedgers, before this function returns, while they are still alive.
            return ReportCsv(WriteLedgersCsv(path, encoding, chosen, basicPath), path, what, err);
        });
}
