#include "month_books.h"

#include "carry_forward.h"
#include "data_paths.h"
#include "departments.h"

MonthBooks ReadMonthBooks(const std::string& basicPath, const LedgerMonth& month) {
    const std::optional<std::string> yearFolder = MakeYearFolder(basicPath, month.monthText);
    if (!yearFolder) return {std::make_shared<const MonthSlips>("", month.departmentIndex), {}};
    const std::string carryForwardFile = CarryForwardFilePath(
        *yearFolder, month.monthText, CarryForwardPrefix(month.departmentIndex));
    return {std::make_shared<const MonthSlips>(SlipFilePath(*yearFolder, month.monthText),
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
            StampOfFile(SlipFilePath(yearFolder, month.monthText)),
            StampOfFile(CarryForwardFilePath(yearFolder, month.monthText,
                                             CarryForwardPrefix(month.departmentIndex)))};
}
