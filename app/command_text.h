#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "message_language.h"

class Books;

// Pieces of the command line's one-line reports.

// `count` things said with `one` when there is one ("1 ledger", "元帳 1 件"),
// else with `many`, which `count` fills ("3 ledgers").
std::string Counted(int count, Message one, Message many);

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

// The command-line modes run only on a base folder that holds books (the
// account list 設定/勘定科目 or the data folder 振替伝票データ), as the
// window's folder dialog takes only such a folder. When `basicPath` holds
// none, says so on `err` after "mototyou: " ("帳簿がありません: FOLDER", "no
// books in FOLDER"), naming the folder without its closing "/", and returns
// true.
bool ReportNoBooks(const std::string& basicPath, std::ostream& err);
