#pragma once

#include <string>

#include "csv_export.h"
#include "trial_balance.h"
#include "trial_balance_summary.h"

// Writes `trial` into a CSV file at `path` (trial_balance_csv.h), stored in
// `encoding` as the ledger CSV is, whole or not at all; a path that names a
// file of the books under `booksFolder` is refused.
CsvExport WriteTrialBalanceCsv(const std::string& path, CsvEncoding encoding,
                               const TrialBalance& trial, const std::string& booksFolder);

// Writes the trend over the months of `trial` (月次推移表) with `figure` in
// its cells into a CSV file at `path`, as WriteTrialBalanceCsv writes.
CsvExport WriteTrendCsv(const std::string& path, CsvEncoding encoding, const TrialBalance& trial,
                        TrendFigure figure, const std::string& booksFolder);
