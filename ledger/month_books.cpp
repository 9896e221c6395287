#include "month_books.h"

#include "carry_forward.h"
#include "data_file.h"
#include "data_paths.h"
#include "departments.h"

MonthReading ReadingOf(const MonthBooks& books) {
    return {books.slips->ContentHash(), books.carryForwards, books.unreadable};
}

MonthBooks ReadMonthBooks(const std::string& basicPath, const BooksMonth& month) {
    return ReadMonthBooksIn(MakeYearFolder(basicPath, month.month).value_or(""), month);
}

MonthBooks ReadMonthBooksIn(const std::string& yearFolder, const BooksMonth& month) {
    if (yearFolder.empty()) {
        return {month.month,
                month.departmentIndex,
                std::make_shared<const MonthSlips>("", month.departmentIndex),
                {},
                {}};
    }
    const std::string slipFile = SlipFilePath(yearFolder, month.month);
    const std::string carryForwardFile =
        CarryForwardFilePath(yearFolder, month.month, CarryForwardPrefix(month.departmentIndex));
    MonthBooks books{month.month,
                     month.departmentIndex,
                     std::make_shared<const MonthSlips>(slipFile, month.departmentIndex),
                     {},
                     {}};
    if (!books.slips->ReadError().empty()) {
        books.unreadable.push_back(CannotReadText(slipFile, books.slips->ReadError()));
    }
    std::string carryForwardError;
    books.carryForwards = ReadCarryForwardFile(carryForwardFile, carryForwardError);
    if (!carryForwardError.empty()) {
        books.unreadable.push_back(CannotReadText(carryForwardFile, carryForwardError));
    }
    return books;
}

std::shared_ptr<const MonthBooks> MonthBooksCache::Books(const std::string& basicPath,
                                                         const BooksMonth& month) {
    if (held_ && checkedSinceHold_ && SameMonth(basicPath, month)) return books_;
    // The files are looked at before they are read: a file that changes
    // meanwhile is read again next time.
    Key key = KeyOf(basicPath, month);
    if (key_ != key) {
        books_ = std::make_shared<const MonthBooks>(ReadMonthBooks(basicPath, month));
        key_ = std::move(key);
    }
    checkedSinceHold_ = true;
    return books_;
}

bool MonthBooksCache::IsCurrent(const std::string& basicPath, const BooksMonth& month) const {
    return key_ == KeyOf(basicPath, month);
}

void MonthBooksCache::Hold() {
    held_ = true;
    checkedSinceHold_ = false;
}

void MonthBooksCache::Release() { held_ = false; }

bool MonthBooksCache::SameMonth(const std::string& basicPath, const BooksMonth& month) const {
    return key_ && key_->basicPath == basicPath && key_->month == month.month &&
           key_->departmentIndex == month.departmentIndex;
}

MonthBooksCache::Key MonthBooksCache::KeyOf(const std::string& basicPath, const BooksMonth& month) {
    const std::string yearFolder = YearFolderPath(basicPath, month.month);
    return {basicPath, month.month, month.departmentIndex,
            StampOfFile(SlipFilePath(yearFolder, month.month)),
            StampOfFile(CarryForwardFilePath(yearFolder, month.month,
                                             CarryForwardPrefix(month.departmentIndex)))};
}
