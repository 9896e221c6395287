#pragma once

#include <functional>
#include <optional>
#include <string>

// The base folder: where the settings folder 設定 and the data folder
// 振替伝票データ lie. It is the folder that holds the executable unless the
// command line names another. The result is absolute and ends in "/", so that
// both "設定" and "/振替伝票データ" appended to it name items inside it.
std::string BasicPathFor(const std::string& baseOption);

// The folder that holds the running executable, ending in "/" (the current
// folder when it cannot be found out).
std::string ExecutableFolder();

// True when `folder` holds books: the account list 設定/勘定科目 or the data
// folder 振替伝票データ. One that cannot be looked at (a path too long, a
// folder that cannot be searched) counts as there, so that reading it says
// why it cannot be read.
bool HoldsBooks(const std::string& folder);

// True when the executable's folder `folder` is laid out as the program's
// own: it holds the settings folder 設定 or the data folder 振替伝票データ.
bool HoldsBooksFolders(const std::string& folder);

// The books folder found without asking anyone, as an absolute path ending
// in "/": the folder --base names; else `executableFolder` when it holds the
// books' folders; else the folder the user chose last, which `remembered`
// gives, when it still holds books. `remembered` is asked only then: the
// user's settings are read only when nothing else names the books. Nothing
// when the user must be asked.
std::optional<std::string> FindBooksFolder(const std::string& baseOption,
                                           const std::string& executableFolder,
                                           const std::function<std::string()>& remembered);

// What is wrong with the folder --base names, in one line: it must be an
// existing folder (a mistyped name would otherwise show empty books). Empty
// when nothing is wrong or no folder was named.
std::string BaseFolderError(const std::string& baseOption);
