#pragma once

#include <QByteArray>
#include <optional>
#include <string>

#include "csv_export.h"
#include "output_file.h"
#include "write_failure.h"

class QTextCodec;

// Writes a CSV file part by part (a ledger, a trial balance), so that a year
// of every account's ledgers is never held whole: the header and each part's
// rows go to the temporary file as they come, and the file takes its place
// at the end. No file is made until there is a part. In cp932 the characters
// that Mac Japanese and cp932 decode differently from one code are written
// under that code; any other character the code page cannot hold fails the
// file, naming it and the part's title.
class CsvFileWriter {
  public:
    // A file at `path` beginning with the record `header`; refused when it
    // names a file of the books under `booksFolder`. A character cp932
    // cannot hold is told as `unencodable`: in a ledger named by its title
    // (Unencodable), or in a slip line the title names (UnencodableLine).
    CsvFileWriter(std::string path, CsvEncoding encoding, std::string booksFolder,
                  std::string header,
                  WriteFailure::Cause unencodable = WriteFailure::Cause::Unencodable);

    // Appends a part's rows; false once anything failed (the rest is then
    // not written, and the file never appears).
    bool Add(const std::string& title, const std::string& rows);
    // Puts the file in place when nothing failed; what the user reads
    // otherwise.
    CsvExport Finish();

  private:
    bool Start();
    // `text` as the file stores it; nothing (a failure naming `title`'s
    // part) when cp932 cannot hold one of its characters.
    std::optional<QByteArray> Encoded(const std::string& text, const std::string& title);
    bool Write(const QByteArray& bytes);
    bool Fail(const WriteFailure& failure);

    std::string path_;
    CsvEncoding encoding_;
    std::string booksFolder_;
    std::string header_;
    WriteFailure::Cause unencodable_;
    const QTextCodec* codec_ = nullptr;
    std::optional<OutputFile> output_;
    std::optional<WriteFailure> failure_;
    int parts_ = 0;
};
