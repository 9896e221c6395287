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

// One of a month's two data files as the reading found it.
struct MonthFile {
    std::string path;
    // Whether anything stands at the path (a file, or something that cannot
    // be read as one).
    bool present = false;
    // Why what stands there could not be read; empty when it was, or when
    // nothing is there.
    std::string error;
};

// The data files of one month as the ledgers of all its accounts need them:
// the slips and the carry-forward records, each file read once.
struct MonthBooks {
    YearMonth month;
    int departmentIndex = 0;
    std::shared_ptr<const MonthSlips> slips;
    std::vector<CarryForwardRecord> carryForwards;
    MonthFile slipFile, carryForwardFile;

    // Whether either file is there: a month with neither has no books.
    bool HasFiles() const { return slipFile.present || carryForwardFile.present; }
    // "cannot read FILE: REASON" for each of the two files that is there but
    // could not be read; it then reads as empty, which the month is not.
    std::vector<std::string> Unreadable() const;
};

// MonthBooks::Unreadable of each of `months`, in their order.
std::vector<std::string> UnreadableFiles(
    const std::vector<std::shared_ptr<const MonthBooks>>& months);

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

// Reads the books of `month` (for its department) from the year folder
// `yearFolder` (YearFolderPath), creating nothing; no folder (empty text)
// reads as empty books. Missing files read as empty; unreadable ones too,
// and MonthBooks::Unreadable names them.
MonthBooks ReadMonthBooksIn(const std::string& yearFolder, const BooksMonth& month);
