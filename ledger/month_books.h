#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_records.h"
#include "ledger_load.h"
#include "month_slips.h"

// The data files of one month as the ledgers of all its accounts need them:
// the slips and the carry-forward records, each file read once.
struct MonthBooks {
    std::shared_ptr<const MonthSlips> slips;
    std::vector<CarryForwardRecord> carryForwards;
};

// Reads the books of `month` (for its department) under `basicPath`,
// creating the data and year folders when missing. Missing files read as
// empty.
MonthBooks ReadMonthBooks(const std::string& basicPath, const LedgerMonth& month);

// The same from the year folder `yearFolder` (YearFolderPath), creating
// nothing; no folder (empty text) reads as empty books.
MonthBooks ReadMonthBooksIn(const std::string& yearFolder, const LedgerMonth& month);

// Keeps the books of the month last asked for, so that clicking through the
// accounts or printing them all reads and groups the month's files once. The
// books are read again when another month, department or base folder is
// asked for, or when either file has changed since it was read: its size,
// modification time, inode or status-change time differs, or it has come or
// gone.
class MonthBooksCache {
  public:
    const MonthBooks& Books(const std::string& basicPath, const LedgerMonth& month);

  private:
    // What identifies a file's content without reading it; nothing for a
    // file that is not there.
    struct FileStamp {
        long long size = 0;
        long long modifiedSeconds = 0;
        long long modifiedNanoseconds = 0;
        long long changedSeconds = 0;
        long long changedNanoseconds = 0;
        unsigned long long device = 0;
        unsigned long long inode = 0;
        bool operator==(const FileStamp&) const = default;
    };
    struct Key {
        std::string basicPath;
        std::string monthText;
        int departmentIndex = 0;
        std::optional<FileStamp> slipFile;
        std::optional<FileStamp> carryForwardFile;
        bool operator==(const Key&) const = default;
    };
    static Key KeyOf(const std::string& basicPath, const LedgerMonth& month);
    static std::optional<FileStamp> StampOf(const std::string& path);

    std::optional<Key> key_;
    MonthBooks books_;
};
