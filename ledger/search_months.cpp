/*
 * Finds which months from first to last have a slip file under the basic path, and reads those
 * files on several threads into shared MonthSlips. Both readers walk the months in order, look at
 * each file with StampOfFile, leave out months whose file gives no stamp, and hand the remaining
 * files to ReadSlipFiles, whose results line up index by index with them. The cache keeps each
 * month's slips with the stamp seen before reading, and after each call it holds only the months
 * of that call.
 */
#include "search_months.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

#include "data_paths.h"

namespace {

std::string SlipFileOf(const std::string& basicPath, YearMonth month) {
    return SlipFilePath(YearFolderPath(basicPath, month), month);
}

// The slips of each file, read side by side on the processor's cores: a year
// of busy months is tens of megabytes, and each file is read on its own.
std::vector<std::shared_ptr<const MonthSlips>> ReadSlipFiles(
    const std::vector<std::string>& files) {
    // One slot per file, filled at the file's index, so callers pair results with files by
    // position.
    std::vector<std::shared_ptr<const MonthSlips>> slips(files.size());
    std::atomic<std::size_t> next{0};
    const auto readFiles = [&] {
        // Each thread claims the next index from the atomic counter, so each file is read once
        // whichever thread takes it, and the threads write to distinct slots.
        for (std::size_t i; (i = next++) < files.size();)
            slips[i] = std::make_shared<const MonthSlips>(files[i], 0);
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> helpers;
    // The calling thread reads as well, so there is one helper fewer than the threads wanted; with
    // one file or one core no helper starts.
    for (std::size_t helper = 1; helper < std::min(cores, files.size()); ++helper)
        helpers.emplace_back(readFiles);
    readFiles();
    return slips;
}

}  // namespace

std::vector<SearchMonth> ReadSearchMonths(const std::string& basicPath, YearMonth first,
                                          YearMonth last) {
    std::vector<SearchMonth> months;
    std::vector<std::string> files;
    for (YearMonth month = first; !basicPath.empty() && month <= last;
         month = AddMonths(month, 1)) {
        std::string file = SlipFileOf(basicPath, month);
        // A month whose file gives no stamp gets no entry at all.
        if (!StampOfFile(file)) continue;
        months.push_back({month, nullptr});
        files.push_back(std::move(file));
    }
    const std::vector<std::shared_ptr<const MonthSlips>> slips = ReadSlipFiles(files);
    // Months and slips line up by index because each month's file was pushed alongside it.
    for (std::size_t i = 0; i < months.size(); ++i) months[i].slips = slips[i];
    return months;
}

std::vector<SearchMonth> SearchMonthsCache::Months(const std::string& basicPath, YearMonth first,
                                                   YearMonth last) {
    // A different basic path drops every kept month, since stamps of another folder's files say
    // nothing about these.
    if (basicPath != basicPath_) months_.clear();
    basicPath_ = basicPath;
    std::map<YearMonth, Kept> kept;
    std::vector<YearMonth> toRead;
    std::vector<std::string> files;
    for (YearMonth month = first; !basicPath.empty() && month <= last;
         month = AddMonths(month, 1)) {
        std::string file = SlipFileOf(basicPath, month);
        // The file is looked at before it is read: one that changes meanwhile
        // is read again next time.
        const std::optional<FileStamp> stamp = StampOfFile(file);
        if (!stamp) continue;
        const auto known = months_.find(month);
        // A kept month is used again only when its stamp matches exactly, and its slips are moved
        // into the new map rather than read again.
        if (known != months_.end() && known->second.stamp == *stamp) {
            kept.emplace(month, std::move(known->second));
            continue;
        }
        kept.emplace(month, Kept{*stamp, nullptr});
        toRead.push_back(month);
        files.push_back(std::move(file));
    }
    const std::vector<std::shared_ptr<const MonthSlips>> slips = ReadSlipFiles(files);
    // Indexing finds the entries placed above with a null slips pointer and fills them.
    for (std::size_t i = 0; i < toRead.size(); ++i) kept[toRead[i]].slips = slips[i];
    // Replacing the map lets go of months outside first..last and of months whose file has gone.
    months_ = std::move(kept);
    std::vector<SearchMonth> months;
    // The map runs in YearMonth order, so the months come back in calendar order.
    for (const auto& [month, entry] : months_) months.push_back({month, entry.slips});
    return months;
}
