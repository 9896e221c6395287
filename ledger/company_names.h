#pragma once

#include <optional>
#include <string>

#include "write_failure.h"

// The company whose books these are, as the books name it themselves in
// 設定/会社名, so that the names travel with the books: UTF-8 text, the
// Japanese name on the first line, the English one on the second. Books
// without the file print the names they always printed.
struct CompanyNames {
    std::string japanese;  // 株式会社朝霧工房
    std::string english;   // Asagiri Workshop Co.,Ltd.
    bool operator==(const CompanyNames&) const = default;
};

// The file under `basicPath` (ending in "/"): 設定/会社名.
std::string CompanyNamesFile(const std::string& basicPath);

// The names the books under `basicPath` hold, trimmed; nothing when the
// file is missing, no regular file, longer than 4 KiB, not UTF-8, or names
// no Japanese name. Reading creates nothing.
std::optional<CompanyNames> ReadCompanyNames(const std::string& basicPath);

// Replaces the file with `names` (trimmed; line ends in a name become
// spaces), making 設定 when it is missing. The file appears whole or not at
// all, and a link in its place is replaced, never written through
// (OutputFile). Nothing when the file was written, else why not.
std::optional<WriteFailure> WriteCompanyNames(const std::string& basicPath,
                                              const CompanyNames& names);
