#pragma once

#include <QString>
#include <string>

#include "chosen_ledgers.h"

// How the CSV text is stored: UTF-8 after a byte-order mark, which spreadsheet
// programs take as UTF-8, or the Windows Japanese code page cp932.
enum class CsvEncoding { Utf8, Cp932 };

// Where a CSV file goes and how its text is stored.
struct CsvTarget {
    QString path;
    CsvEncoding encoding = CsvEncoding::Utf8;
};

struct CsvExport {
    // What the user reads when no file was written (WriteFailureMessage);
    // empty when none.
    std::string error;
    int ledgers = 0;
    bool written = false;  // false with no error when no ledger was chosen
};

// Writes the chosen ledgers into a CSV file at `path`: one header row, then
// per ledger its rows in its form (ledger_csv.h). The file appears whole or
// not at all; when the books change under the walk, nothing is written. In
// cp932 the characters that Mac Japanese and cp932 decode differently from
// one code (the wave dash 〜 and six more) are written under that code; any
// other character the code page cannot hold is an error naming it and its
// account, and nothing is ever written in its place. A path that names a file
// of the books under `booksFolder` is refused (BooksFileAt).
CsvExport WriteLedgersCsv(const std::string& path, CsvEncoding encoding, ChosenLedgers& chosen,
                          const std::string& booksFolder);

// The file name offered for the one-month ledger `ledger`:
// 元帳_NAME_YYYYMM.csv.
QString DefaultCsvFileName(const Ledger& ledger);
