#include "month_books.h"

#include <sys/stat.h>

#include "carry_forward.h"
#include "data_paths.h"
#include "departments.h"

MonthBooks ReadMonthBooks(const std::string& basicPath, const LedgerMonth& month) {
    return ReadMonthBooksIn(MakeYearFolder(basicPath, month.monthText).value_or(""), month);
}

MonthBooks ReadMonthBooksIn(const std::string& yearFolder, const LedgerMonth& month) {
    if (yearFolder.empty()) {
        return {std::make_shared<const MonthSlips>("", month.departmentIndex), {}};
    }
    const std::string carryForwardFile = CarryForwardFilePath(
        yearFolder, month.monthText, CarryForwardPrefix(month.departmentIndex));
    return {std::make_shared<const MonthSlips>(SlipFilePath(yearFolder, month.monthText),
                                               month.departmentIndex),
            ReadCarryForwardFile(carryForwardFile)};
}

const MonthBooks& MonthBooksCache::Books(const std::string& basicPath, const LedgerMonth& month) {
    // The files are looked at before they are read: a file that changes
    // meanwhile is read again next time.
    Key key = KeyOf(basicPath, month);
    if (key_ != key) {
        books_ = ReadMonthBooks(basicPath, month);
        key_ = std::move(key);
    }
    return books_;
}

MonthBooksCache::Key MonthBooksCache::KeyOf(const std::string& basicPath,
                                            const LedgerMonth& month) {
    const std::string yearFolder = YearFolderPath(basicPath, month.monthText);
    return {basicPath, month.monthText, month.departmentIndex,
            StampOf(SlipFilePath(yearFolder, month.monthText)),
            StampOf(CarryForwardFilePath(yearFolder, month.monthText,
                                         CarryForwardPrefix(month.departmentIndex)))};
}

std::optional<MonthBooksCache::FileStamp> MonthBooksCache::StampOf(const std::string& path) {
    struct stat status {};
    if (path.empty() || stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileStamp{status.st_size,        status.st_mtim.tv_sec,  status.st_mtim.tv_nsec,
                     status.st_ctim.tv_sec, status.st_ctim.tv_nsec, status.st_dev,
                     status.st_ino};
}
