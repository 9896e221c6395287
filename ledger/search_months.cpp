#include "search_months.h"

#include <optional>

#include "data_paths.h"

namespace {

std::string SlipFileOf(const std::string& basicPath, YearMonth month) {
    const std::string monthText = MonthInForceText(month.year, month.month);
    return SlipFilePath(YearFolderPath(basicPath, monthText), monthText);
}

std::shared_ptr<const MonthSlips> ReadSlips(const std::string& file) {
    return std::make_shared<const MonthSlips>(file, 0);
}

}  // namespace

std::vector<SearchMonth> ReadSearchMonths(const std::string& basicPath, YearMonth first,
                                          YearMonth last) {
    std::vector<SearchMonth> months;
    if (basicPath.empty()) return months;
    for (YearMonth month = first; month <= last; month = AddMonths(month, 1)) {
        const std::string file = SlipFileOf(basicPath, month);
        if (StampOfFile(file)) months.push_back({month, ReadSlips(file)});
    }
    return months;
}

std::vector<SearchMonth> SearchMonthsCache::Months(const std::string& basicPath, YearMonth first,
                                                   YearMonth last) {
    if (basicPath != basicPath_) months_.clear();
    basicPath_ = basicPath;
    std::map<YearMonth, Kept> kept;
    std::vector<SearchMonth> months;
    for (YearMonth month = first; !basicPath.empty() && month <= last;
         month = AddMonths(month, 1)) {
        const std::string file = SlipFileOf(basicPath, month);
        // The file is looked at before it is read: one that changes meanwhile
        // is read again next time.
        const std::optional<FileStamp> stamp = StampOfFile(file);
        if (!stamp) continue;
        const auto known = months_.find(month);
        Kept entry = known != months_.end() && known->second.stamp == *stamp
                         ? std::move(known->second)
                         : Kept{*stamp, ReadSlips(file)};
        months.push_back({month, entry.slips});
        kept.emplace(month, std::move(entry));
    }
    months_ = std::move(kept);
    return months;
}
