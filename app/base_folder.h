#pragma once

#include <string>

// The base folder: where the settings folder 設定 and the data folder
// 振替伝票データ lie. It is the folder that holds the executable unless the
// command line names another. The result is absolute and ends in "/", so that
// both "設定" and "/振替伝票データ" appended to it name items inside it.
std::string BasicPathFor(const std::string& baseOption);

// The folder that holds the running executable, ending in "/" (the current
// folder when it cannot be found out).
std::string ExecutableFolder();

// What is wrong with the folder --base names, in one line: it must be an
// existing folder (a mistyped name would otherwise show empty books). Empty
// when nothing is wrong or no folder was named.
std::string BaseFolderError(const std::string& baseOption);
