#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_records.h"
#include "file_stamp.h"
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
    struct Key {
        std::string basicPath;
        std::string monthText;
        int departmentIndex = 0;
        std::optional<FileStamp> slipFile;
        std::optional<FileStamp> carryForwardFile;
        bool operator==(const Key&) const = default;
    };
    static Key KeyOf(const std::string& basicPath, const LedgerMonth& month);

    std::optional<Key> key_;
    MonthBooks books_;
};
