#pragma once

#include <optional>
#include <string>

#include "calendar.h"

// Paths of the data files, formed from the base folder (gBasicPath, ending in
// "/") and a month: its year in four digits and its month in two. The colon in
// "振伝YYYY:MM" is an ordinary character of the name.

// Creates 振替伝票データ and the year folder of `month` when missing and
// returns the year folder's path ending in "/"; nothing when the base path is
// unusable (empty). The steps are MakeFolder(basicPath + "/振替伝票データ")
// then MakeFolder(that + "/" + year), with doubled "/" collapsed:
// "/Users/user/会計/" and May 2014 give "/Users/user/会計/振替伝票データ/2014/".
std::optional<std::string> MakeYearFolder(const std::string& basicPath, YearMonth month);

// The data folder 振替伝票データ of the base folder, without a closing "/";
// empty while the base path is empty.
std::string DataFolderPath(const std::string& basicPath);

// The year folder's path as MakeYearFolder makes it, for looking at its
// files without creating anything; empty while the base path is empty.
std::string YearFolderPath(const std::string& basicPath, YearMonth month);

// year folder + "振伝YYYY:MM" (a "/" is put after a year folder that lacks it).
std::string SlipFilePath(const std::string& yearFolder, YearMonth month);

// year folder + departmentName + "繰越YYYY:MM"; departmentName is empty for the
// whole company.
std::string CarryForwardFilePath(const std::string& yearFolder, YearMonth month,
                                 const std::string& departmentName);

// base folder + "設定/勘定科目"; empty (no file) while the base folder is empty.
std::string AccountListPath(const std::string& basicPath);
