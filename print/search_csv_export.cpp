/*
 * Adds each hit to a CsvFileWriter with a place label used when a line cannot be written. It stops
 * at the first line refused, and Finish gives the outcome.
 */
#include "search_csv_export.h"

#include <cstdio>

#include "csv_file_writer.h"
#include "search_csv.h"

namespace {

// "振伝2014:05 の 3 行目": where a line found stands in the books.
std::string LinePlace(const SlipSearchHit& hit) {
    char month[16];
    std::snprintf(month, sizeof month, "%04d:%02d", hit.month.year, hit.month.month);
    return std::string("振伝") + month + " の " + std::to_string(hit.lineNumber) + " 行目";
}

}  // namespace

CsvExport WriteSearchCsv(const std::string& path, CsvEncoding encoding,
                         const std::vector<const SlipSearchHit*>& hits,
                         const std::string& booksFolder) {
    CsvFileWriter csv(path, encoding, booksFolder, SearchCsvHeader(),
                      WriteFailure::Cause::UnencodableLine);
    for (const SlipSearchHit* hit : hits) {
        // The first line Add refuses ends the export.
        if (!csv.Add(LinePlace(*hit), SearchCsvRecord(*hit))) break;
    }
    return csv.Finish();
}
