#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "file_stamp.h"
#include "month_slips.h"
#include "slip_search.h"

// The slip files of a run of months, read for searching: the whole company's
// slips of each month from `first` to `last` (none when `last` comes before
// `first`). A month without a slip file is left out. Nothing is created.
std::vector<SearchMonth> ReadSearchMonths(const std::string& basicPath, YearMonth first,
                                          YearMonth last);

// Keeps the months read, so that searching again reads only the files that
// have changed since (size, modification or status-change time, inode) or
// have come or gone. Months no longer asked for are let go.
class SearchMonthsCache {
  public:
    std::vector<SearchMonth> Months(const std::string& basicPath, YearMonth first, YearMonth last);

  private:
    struct Kept {
        FileStamp stamp;
        std::shared_ptr<const MonthSlips> slips;
    };
    std::string basicPath_;
    std::map<YearMonth, Kept> months_;
};
