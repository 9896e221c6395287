/*
 * Holds one set of books: the account buttons and company names read when it is built, and each
 * month's books kept for as long as some caller still holds them. Month and Months stamp the
 * month's files first, then reuse a kept copy whose stamps still match or read the month anew.
 * Refresh compares the stamps of the held months, lets go of those that changed and tells every
 * listener. mutex_ guards the kept months, the untold changes, the company names and the
 * listeners, while file reads and listener calls run outside it.
 */
#include "books.h"

#include "account_list.h"
#include "data_paths.h"
#include "departments.h"
#include "side_by_side.h"

Books::Books(std::string basicPath) : basicPath_(std::move(basicPath)) {
    buttons_.ColCount = kAccountColumns;
    buttons_.RowCount = kAccountRows;
    // A list that cannot be read does not stop construction; the error is kept and the buttons
    // stay unfilled.
    accountListError_ = ReadKamoku(basicPath_, buttons_);
    company_ = ReadCompanyNames(basicPath_);
}

std::optional<CompanyNames> Books::Company() const {
    const std::lock_guard lock(mutex_);
    return company_;
}

void Books::SetCompany(const CompanyNames& names) {
    const std::lock_guard lock(mutex_);
    company_ = names;
}

std::vector<AccountRecord> Books::AccountRecords(std::string& error) const {
    return ReadAccountRecords(basicPath_, error);
}

Books::MonthFiles Books::FilesOf(const BooksMonth& month) const {
    const std::string folder = YearFolderPath(basicPath_, month.month);
    // Without a year folder every path in MonthFiles is left empty.
    if (folder.empty()) return {};
    return {folder, SlipFilePath(folder, month.month),
            CarryForwardFilePath(folder, month.month, CarryForwardPrefix(month.departmentIndex))};
}

Books::Stamps Books::StampsOf(const BooksMonth& month) const {
    const MonthFiles files = FilesOf(month);
    return {StampOfFile(files.slipFile), StampOfFile(files.carryForwardFile)};
}

MonthBooks Books::Read(const BooksMonth& month) const {
    return ReadMonthBooksIn(FilesOf(month).yearFolder, month);
}

std::shared_ptr<const MonthBooks> Books::KeptWith(const BooksMonth& month, const Stamps& stamps) {
    const std::lock_guard lock(mutex_);
    const auto found = kept_.find(month);
    if (found == kept_.end()) return nullptr;
    std::shared_ptr<const MonthBooks> books = found->second.books.lock();
    // A copy is reused only while someone still holds it and both files' stamps are unchanged.
    if (books && found->second.stamps == stamps) return books;
    // The stale copy is about to be replaced by Keep with fresh stamps, so Refresh would no longer
    // see the change; recording it here lets the next Refresh still report it.
    if (books) changedUntold_.insert(month);
    return nullptr;
}

void Books::Keep(const BooksMonth& month, const std::shared_ptr<const MonthBooks>& books,
                 const Stamps& stamps) {
    const std::lock_guard lock(mutex_);
    // What nothing holds any more is let go as the months are asked for.
    std::erase_if(kept_, [](const auto& entry) { return entry.second.books.expired(); });
    kept_[month] = {books, stamps};
}

// The files are looked at before they are read: a file that changes meanwhile
// is read again next time.
std::shared_ptr<const MonthBooks> Books::Month(const BooksMonth& month) {
    return MonthWith(month, StampsOf(month));
}

std::shared_ptr<const MonthBooks> Books::MonthWith(const BooksMonth& month, const Stamps& stamps) {
    if (std::shared_ptr<const MonthBooks> kept = KeptWith(month, stamps)) return kept;
    auto books = std::make_shared<const MonthBooks>(Read(month));
    Keep(month, books, stamps);
    return books;
}

// A year of busy months is tens of megabytes, and each month is read on its
// own.
std::vector<std::shared_ptr<const MonthBooks>> Books::Months(
    const std::vector<BooksMonth>& months) {
    return MonthsWith(months, StampsOf(months));
}

std::vector<std::shared_ptr<const MonthBooks>> Books::MonthsWith(
    const std::vector<BooksMonth>& months, const std::vector<Stamps>& stamps) {
    std::vector<std::shared_ptr<const MonthBooks>> books(months.size());
    std::vector<std::size_t> toRead;
    for (std::size_t i = 0; i < months.size(); ++i) {
        // Only the months without a matching kept copy are read, side by side, and they are kept
        // afterwards one at a time under the lock.
        books[i] = KeptWith(months[i], stamps[i]);
        if (!books[i]) toRead.push_back(i);
    }
    SideBySide(toRead.size(), [&](std::size_t i) {
        books[toRead[i]] = std::make_shared<const MonthBooks>(Read(months[toRead[i]]));
    });
    for (const std::size_t i : toRead) Keep(months[i], books[i], stamps[i]);
    return books;
}

std::vector<Books::Stamps> Books::StampsOf(const std::vector<BooksMonth>& months) const {
    std::vector<Stamps> stamps;
    for (const BooksMonth& month : months) stamps.push_back(StampsOf(month));
    return stamps;
}

std::size_t Books::BytesOf(const std::vector<Stamps>& stamps) {
    std::size_t bytes = 0;
    for (const Stamps& month : stamps) {
        for (const std::optional<FileStamp>& stamp : {month.slipFile, month.carryForwardFile}) {
            // An absent file counts as zero bytes, and a negative size is counted as zero.
            if (stamp) bytes += static_cast<std::size_t>(std::max(stamp->size, 0LL));
        }
    }
    return bytes;
}

std::vector<std::shared_ptr<const MonthBooks>> Books::ForEachMonth(
    const std::vector<BooksMonth>& months,
    const std::function<void(std::size_t, const std::shared_ptr<const MonthBooks>&)>& each,
    std::size_t budget) {
    const std::vector<Stamps> stamps = StampsOf(months);
    // Over the budget, months are read one at a time and none is held here, so each can be
    // released after `each`; within it, months are read side by side, `each` may run on several at
    // once, and the returned list keeps them all alive.
    if (BytesOf(stamps) > budget) {
        for (std::size_t i = 0; i < months.size(); ++i) each(i, Month(months[i]));
        return {};
    }
    std::vector<std::shared_ptr<const MonthBooks>> held(months.size());
    SideBySide(months.size(), [&](std::size_t i) {
        held[i] = MonthWith(months[i], stamps[i]);
        each(i, held[i]);
    });
    return held;
}

void Books::EachMonthSideBySide(
    const std::vector<BooksMonth>& months,
    const std::function<void(std::size_t, const std::shared_ptr<const MonthBooks>&)>& each,
    std::size_t budget) {
    // Unlike ForEachMonth, each month's files are stamped again by Month, and nothing is returned
    // to hold the months.
    const auto take = [&](std::size_t i) { each(i, Month(months[i])); };
    if (BytesOf(StampsOf(months)) > budget) {
        for (std::size_t i = 0; i < months.size(); ++i) take(i);
        return;
    }
    SideBySide(months.size(), take);
}

std::vector<BooksMonth> Books::HeldMonths() const {
    const std::lock_guard lock(mutex_);
    std::vector<BooksMonth> held;
    for (const auto& [month, kept] : kept_) {
        if (!kept.books.expired()) held.push_back(month);
    }
    return held;
}

std::vector<BooksMonth> Books::Refresh() {
    std::set<BooksMonth> changed;
    for (const BooksMonth& month : HeldMonths()) {
        // The files are stamped outside the lock; only the comparison and the erase hold it.
        const Stamps now = StampsOf(month);
        const std::lock_guard lock(mutex_);
        const auto found = kept_.find(month);
        if (found != kept_.end() && !(found->second.stamps == now)) {
            // Let go, so that it is read again and told once.
            kept_.erase(found);
            changed.insert(month);
        }
    }
    std::map<int, Listener> listeners;
    {
        const std::lock_guard lock(mutex_);
        changed.insert(changedUntold_.begin(), changedUntold_.end());
        changedUntold_.clear();
        // The listeners are copied so that they are called without the lock, and a listener may
        // call Listen or StopListening.
        listeners = listeners_;
    }
    const std::vector<BooksMonth> told(changed.begin(), changed.end());
    if (!told.empty()) {
        // Listeners are called only when some month changed, in ascending listener number, each
        // with the changed months in sorted order.
        for (const auto& [number, listener] : listeners) listener(told);
    }
    return told;
}

int Books::Listen(Listener listener) {
    const std::lock_guard lock(mutex_);
    listeners_.emplace(nextListener_, std::move(listener));
    // The returned number is the one StopListening takes, and numbers are never reused.
    return nextListener_++;
}

void Books::StopListening(int number) {
    const std::lock_guard lock(mutex_);
    listeners_.erase(number);
}
