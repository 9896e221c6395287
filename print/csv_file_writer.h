#pragma once

#include <QByteArray>
#include <optional>
#include <string>

#include "csv_export.h"
#include "output_file.h"
#include "write_failure.h"

class QTextCodec;

// Writes a CSV file piece by piece, so that a year of every account's
// ledgers is never held whole: the header and each piece of records go to
// the temporary file as they come, and the file takes its place at Finish.
// No file is made until there is a piece. In cp932 the characters that Mac
// Japanese and cp932 decode differently from one code (the wave dash 〜 and
// six more) are written under that code; any other character the code page
// cannot hold ends the writing with a failure naming it and where it stands,
// and nothing is ever written in its place. A path that names a file of the
// books under `booksFolder` is refused (BooksFileAt).
class CsvFileWriter {
  public:
    // `header` is the first record, UTF-8 as every piece; a character cp932
    // cannot hold is told as `unencodable` (Unencodable for the pieces of
    // ledgers, UnencodableLine for lines found).
    CsvFileWriter(const std::string& path, CsvEncoding encoding, const std::string& booksFolder,
                  std::string header, WriteFailure::Cause unencodable);

    // Appends a piece of records; `where` names it when cp932 cannot hold one
    // of its characters (WriteFailure::where). False once anything failed
    // (the rest is then not written, and the file never appears).
    bool Add(const std::string& where, const std::string& records);

    // Puts the file in place; `ledgers` counts the pieces added.
    CsvExport Finish();

  private:
    bool Start();
    // `text` as the file stores it; nothing (a failure naming `where`) when
    // cp932 cannot hold one of its characters.
    std::optional<QByteArray> Encoded(const std::string& text, const std::string& where);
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
    int pieces_ = 0;
};
