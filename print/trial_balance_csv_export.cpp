/*
 * Writes a trial balance, or its trend over the months, to CSV. Each function builds a
 * CsvFileWriter with the sheet's header and the books folder, adds the rows under the sheet's
 * name, and returns what Finish reports.
 */
#include "trial_balance_csv_export.h"

#include "csv_file_writer.h"
#include "trial_balance_csv.h"

CsvExport WriteTrialBalanceCsv(const std::string& path, CsvEncoding encoding,
                               const TrialBalance& trial, const std::string& booksFolder) {
    CsvFileWriter csv(path, encoding, booksFolder, TrialBalanceCsvHeader());
    csv.Add("残高試算表", TrialBalanceCsvRows(trial));
    return csv.Finish();
}

CsvExport WriteTrendCsv(const std::string& path, CsvEncoding encoding, const TrialBalance& trial,
                        TrendFigure figure, const std::string& booksFolder) {
    CsvFileWriter csv(path, encoding, booksFolder, TrendCsvHeader(trial));
    csv.Add("月次推移表", TrendCsvRows(trial, figure));
    return csv.Finish();
}
