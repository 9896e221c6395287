#pragma once

#include <optional>
#include <string>

// What `outputPath` is in the books under `basicPath` (ending in "/"): the
// path of the books' file it names, relative to the books folder
// ("設定/勘定科目", "振替伝票データ/2014/振伝2014:05"); nothing when it names
// no file of the books. The books are the account list, the page setup and
// every file in the tree of the data folder, of any month. Whatever path
// leads there counts (symbolic links, "..", a second name of the same file):
// a file that exists is compared by device and inode, a new one by its
// folder's device and inode and its name. A new name in a folder of the data
// tree is the books' as well: it would become a file of the books.
std::optional<std::string> BooksFileAt(const std::string& basicPath, const std::string& outputPath);
