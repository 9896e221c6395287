#pragma once

#include <string>

#include "csv_export.h"
#include "trial_balance.h"

// Writes `trial` into a CSV file at `path` (trial_balance_csv.h), stored in
// `encoding` as the ledger CSV is, whole or not at all; a path that names a
// file of the books under `booksFolder` is refused.
CsvExport WriteTrialBalanceCsv(const std::string& path, CsvEncoding encoding,
                               const TrialBalance& trial, const std::string& booksFolder);
