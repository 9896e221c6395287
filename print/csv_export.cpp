/*
 * Drives the ledger CSV export: a CsvFileWriter opened with the ledger header is fed each chosen
 * ledger's rows, in the month or period form the choice names, and is then finished. A walk that
 * reports changed books ends with that message instead. DefaultCsvFileName builds the name offered
 * for a one-month ledger.
 */
#include "csv_export.h"

#include <cstdio>

#include "csv_file_writer.h"
#include "ledger_csv.h"
#include "write_failure.h"

CsvExport WriteLedgersCsv(const std::string& path, CsvEncoding encoding, ChosenLedgers& chosen,
                          const std::string& booksFolder) {
    CsvFileWriter csv(path, encoding, booksFolder, LedgerCsvHeader());
    const bool unchanged = chosen.ForEach([&](const Ledger& ledger) {
        return csv.Add(ledger.account, chosen.form() == LedgerForm::Month
                                           ? LedgerCsvRows(ledger, ledger.account)
                                           : PeriodLedgerCsvRows(ledger, ledger.account));
    });
    if (!unchanged) {
        return {WriteFailureMessage(path, {WriteFailure::Cause::BooksChanged, 0, {}, {}}), 0,
                false};
    }
    return csv.Finish();
}

QString DefaultCsvFileName(const Ledger& ledger) {
    char yearMonth[16];
    std::snprintf(yearMonth, sizeof yearMonth, "%04d%02d", ledger.period.first.year,
                  ledger.period.first.month);
    return QString::fromStdString("元帳_" + ledger.account + "_" + yearMonth + ".csv");
}
