#pragma once

#include <ostream>
#include <string>
#include <vector>

class Books;

// Pieces of the command line's one-line reports.

// "1 ledger", "3 ledgers".
std::string Counted(int count, const char* one, const char* many);

// `path` made absolute, as a report names the file it wrote.
std::string AbsolutePath(const std::string& path);

// Writes the lines naming files that are there but cannot be read, one each
// on `err` after "mototyou: "; true when there were any. Their content would
// read as empty, and an empty list or ledger printed as if complete would be
// a wrong result.
bool ReportUnreadable(const std::vector<std::string>& unreadable, std::ostream& err);

// The account list's error when it cannot be read, then `months`: what a
// mode over the books has to name as unreadable (ReportUnreadable).
std::vector<std::string> BooksUnreadable(const Books& books, std::vector<std::string> months);

// Reports on `err`, after "mototyou: ", how a mode that writes a file or
// sends a job ended: `failure` when there is one, and then 2; else `done`
// when something was written or sent, or `nothing` when there was nothing to
// write, and then 0.
int ReportOutcome(const std::string& failure, bool written, const std::string& done,
                  const std::string& nothing, std::ostream& err);
