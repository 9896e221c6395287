/*
 * Forms the paths of the data folder, the year folders, the slip and carry-forward files and the
 * account list from the base folder and a month. An empty base path gives an empty path or
 * nothing, never a path from the root. Only MakeYearFolder creates folders; the other functions
 * just build strings.
 */
#include "data_paths.h"

#include <cstdio>

#include "text_helpers.h"

namespace {

constexpr char kDataFolder[] = "振替伝票データ";
constexpr char kSettingsFolder[] = "設定";
constexpr char kAccountList[] = "勘定科目";
constexpr char kSlipPrefix[] = "振伝";
constexpr char kCarryForwardPrefix[] = "繰越";

// `folder` ending in "/" (a path that already names the folder's inside).
std::string Inside(const std::string& folder) {
    // An empty folder stays empty, so a file path built on it is the bare file name.
    if (folder.empty() || folder.back() == '/') return folder;
    return folder + "/";
}

// The year and month appear in the paths as digits only.
std::string YearText(YearMonth month) {
    char text[16];
    // The year is zero-padded to four digits and the month to two: May 2014 gives "2014" here and
    // "2014:05" below.
    std::snprintf(text, sizeof text, "%04d", month.year);
    return text;
}

std::string YearColonMonth(YearMonth month) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d:%02d", month.year, month.month);
    return text;
}

}  // namespace

std::optional<std::string> MakeYearFolder(const std::string& basicPath, YearMonth month) {
    // Before the base folder is known nothing may be created (it would land in "/").
    if (basicPath.empty()) return std::nullopt;
    const std::optional<std::string> dataFolder = MakeFolder(basicPath + "/" + kDataFolder);
    if (!dataFolder) return std::nullopt;
    // The year folder is made inside the path that MakeFolder returned for the data folder, not
    // inside a second copy built from the base path.
    return MakeFolder(*dataFolder + "/" + YearText(month));
}

std::string DataFolderPath(const std::string& basicPath) {
    if (basicPath.empty()) return {};
    // A base path that ends in "/" would give "//" before the folder name; "/a/" becomes
    // "/a/振替伝票データ".
    return CollapseSeparators(basicPath + "/" + kDataFolder);
}

std::string YearFolderPath(const std::string& basicPath, YearMonth month) {
    if (basicPath.empty()) return {};
    return DataFolderPath(basicPath) + "/" + YearText(month) + "/";
}

std::string SlipFilePath(const std::string& yearFolder, YearMonth month) {
    return Inside(yearFolder) + kSlipPrefix + YearColonMonth(month);
}

std::string CarryForwardFilePath(const std::string& yearFolder, YearMonth month,
                                 const std::string& departmentName) {
    // The department name comes before the prefix: a name D and May 2014 give "D繰越2014:05".
    return Inside(yearFolder) + departmentName + kCarryForwardPrefix + YearColonMonth(month);
}

std::string AccountListPath(const std::string& basicPath) {
    if (basicPath.empty()) return {};
    return Inside(basicPath) + kSettingsFolder + "/" + kAccountList;
}
