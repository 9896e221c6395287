#pragma once

#include <string>
#include <vector>

#include "csv_export.h"
#include "slip_search.h"

// Writes the lines found `hits`, in their order, into a CSV file at `path`
// (search_csv.h), in `encoding` as the ledgers' CSV is written
// (CsvFileWriter): whole or not at all, never over a file of the books under
// `booksFolder`. A character cp932 cannot hold is told with the line it
// stands on. `ledgers` of the outcome counts the lines written.
CsvExport WriteSearchCsv(const std::string& path, CsvEncoding encoding,
                         const std::vector<const SlipSearchHit*>& hits,
                         const std::string& booksFolder);
