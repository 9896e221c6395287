/*
 * Reads one month's slip file and carry-forward file into MonthBooks. For each file it records
 * whether something stands at the path and why reading failed. ReadMonthBooksIn fills the books.
 * Unreadable, UnreadableFiles and ReadingOf only read what it stored, turning failures into texts
 * and a value for comparing two readings.
 */
#include "month_books.h"

#include "carry_forward.h"
#include "data_file.h"
#include "data_paths.h"
#include "departments.h"

namespace {

MonthFile Found(const std::string& path, const std::string& error) {
    // present comes from the file's stamp, not from the read, so a file that is there but fails to
    // read still counts as present.
    return {path, StampOfFile(path).has_value(), error};
}

}  // namespace

std::vector<std::string> MonthBooks::Unreadable() const {
    std::vector<std::string> unreadable;
    // The slip file comes before the carry-forward file, and that order holds in every list built
    // from these.
    for (const MonthFile* file : {&slipFile, &carryForwardFile}) {
        if (!file->error.empty()) unreadable.push_back(CannotReadText(file->path, file->error));
    }
    return unreadable;
}

MonthReading ReadingOf(const MonthBooks& books) {
    // This needs books.slips to be set; ReadMonthBooksIn sets it on both of its paths.
    return {books.slips->ContentHash(), books.carryForwards, books.Unreadable()};
}

MonthBooks ReadMonthBooksIn(const std::string& yearFolder, const BooksMonth& month) {
    MonthBooks books{month.month, month.departmentIndex, nullptr, {}, {}, {}};
    // With no folder, both MonthFiles keep their defaults, so HasFiles is false and Unreadable is
    // empty.
    if (yearFolder.empty()) {
        books.slips = std::make_shared<const MonthSlips>("", month.departmentIndex);
        return books;
    }
    const std::string slipFile = SlipFilePath(yearFolder, month.month);
    const std::string carryForwardFile =
        CarryForwardFilePath(yearFolder, month.month, CarryForwardPrefix(month.departmentIndex));
    books.slips = std::make_shared<const MonthSlips>(slipFile, month.departmentIndex);
    books.slipFile = Found(slipFile, books.slips->ReadError());
    std::string carryForwardError;
    // A failed read leaves carryForwardError non-empty, and Found records that error with the
    // file's presence.
    books.carryForwards = ReadCarryForwardFile(carryForwardFile, carryForwardError);
    books.carryForwardFile = Found(carryForwardFile, carryForwardError);
    return books;
}

std::vector<std::string> UnreadableFiles(
    const std::vector<std::shared_ptr<const MonthBooks>>& months) {
    std::vector<std::string> unreadable;
    for (const std::shared_ptr<const MonthBooks>& month : months) {
        const std::vector<std::string> files = month->Unreadable();
        unreadable.insert(unreadable.end(), files.begin(), files.end());
    }
    return unreadable;
}
