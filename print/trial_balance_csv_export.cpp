#include "trial_balance_csv_export.h"

#include "csv_file_writer.h"
#include "trial_balance_csv.h"

CsvExport WriteTrialBalanceCsv(const std::string& path, CsvEncoding encoding,
                               const TrialBalance& trial, const std::string& booksFolder) {
    CsvFileWriter csv(path, encoding, booksFolder, TrialBalanceCsvHeader());
    csv.Add("残高試算表", TrialBalanceCsvRows(trial));
    return csv.Finish();
}
