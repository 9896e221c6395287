#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calendar.h"
#include "data_records.h"
#include "file_stamp.h"
#include "month_slips.h"

// A month of the books as they are read for a department.
struct BooksMonth {
    YearMonth month;
    int departmentIndex = 0;  // 0 = the whole company
    bool operator==(const BooksMonth&) const = default;
    auto operator<=>(const BooksMonth&) const = default;
};

// The data files of one month as the ledgers of all its accounts need them:
// the slips and the carry-forward records, each file read once.
struct MonthBooks {
    YearMonth month;
    int departmentIndex = 0;
    std::shared_ptr<const MonthSlips> slips;
    std::vector<CarryForwardRecord> carryForwards;
    // "cannot read FILE: REASON" for each of the two files that is there but
    // could not be read; it then reads as empty, which the month is not.
    std::vector<std::string> unreadable;
};

// What one reading of a month's files found, to compare with another
// reading: equal when both found the same bytes in the slip file (by their
// hash), the same carry-forward records and the same files unreadable.
struct MonthReading {
    std::size_t slipHash = 0;
    std::vector<CarryForwardRecord> carryForwards;
    std::vector<std::string> unreadable;
    bool operator==(const MonthReading&) const = default;
};
MonthReading ReadingOf(const MonthBooks& books);

// Reads the books of `month` (for its department) under `basicPath`,
// creating the data and year folders when missing. Missing files read as
// empty; unreadable ones too, and are named in `unreadable`.
MonthBooks ReadMonthBooks(const std::string& basicPath, const BooksMonth& month);

// The same from the year folder `yearFolder` (YearFolderPath), creating
// nothing; no folder (empty text) reads as empty books.
MonthBooks ReadMonthBooksIn(const std::string& yearFolder, const BooksMonth& month);

// Keeps the books of the month last asked for, so that clicking through the
// accounts or printing them all reads and groups the month's files once. The
// books are read again when another month, department or base folder is
// asked for, or when either file has changed since it was read: its size,
// modification time, inode or status-change time differs, or it has come or
// gone.
class MonthBooksCache {
  public:
    std::shared_ptr<const MonthBooks> Books(const std::string& basicPath, const BooksMonth& month);

    // True when the books kept are those of `month` under `basicPath` and
    // its files are as they were when read.
    bool IsCurrent(const std::string& basicPath, const BooksMonth& month) const;

    // From Hold to Release the books of a month, once looked at and read,
    // are given again without looking at the files, so that a job reading
    // every account gives each one the same reading of the month even while
    // the files are being written. Another month is read as ever.
    void Hold();
    void Release();

  private:
    struct Key {
        std::string basicPath;
        YearMonth month;
        int departmentIndex = 0;
        std::optional<FileStamp> slipFile;
        std::optional<FileStamp> carryForwardFile;
        bool operator==(const Key&) const = default;
    };
    static Key KeyOf(const std::string& basicPath, const BooksMonth& month);

    bool SameMonth(const std::string& basicPath, const BooksMonth& month) const;

    std::optional<Key> key_;
    std::shared_ptr<const MonthBooks> books_;
    bool held_ = false;
    // The books were looked at, and read when needed, since Hold.
    bool checkedSinceHold_ = false;
};
