#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "button_tables.h"
#include "company_names.h"
#include "data_file.h"
#include "data_records.h"
#include "file_stamp.h"
#include "month_books.h"

// How many bytes of data files the months of one job may hold together: a
// year of busy months is a few tens of megabytes, read side by side; a job
// over months larger than this takes one month at a time.
inline constexpr std::size_t kMonthsHeldTogether = kLargestDataFile;

// The books under one base folder, as every view and job of the program
// reads them: the account list and the company's names, read once, and the
// months' files. Each
// month's files (for a department) are read once into a MonthBooks that is
// shared and never changed, and kept while its files stay as they were
// (size, modification and status-change time, inode) and while something
// holds it; a month nothing holds is let go. Reading creates nothing on disk.
//
// A month is asked for from any thread; the listeners are told on the thread
// that calls Refresh.
class Books {
  public:
    // The books under `basicPath` (ending in "/"; empty: no books at all).
    // Reads the account list.
    explicit Books(std::string basicPath);

    const std::string& basicPath() const { return basicPath_; }

    // The account list as the ledger window's 9 x 15 buttons hold it
    // (ReadKamoku).
    const ButtonTables& AccountButtons() const { return buttons_; }
    // "cannot read FILE: REASON" when the account list is there but cannot be
    // read (there are then no buttons); empty otherwise.
    const std::string& AccountListError() const { return accountListError_; }
    // The company's names the books hold (company_names.h); nothing when
    // they hold none.
    std::optional<CompanyNames> Company() const;
    // The names from now on, once they are written into the books.
    void SetCompany(const CompanyNames& names);

    // Every record of the account list as it stands now, not only those the
    // buttons hold; `error` says why a list that is there cannot be read.
    std::vector<AccountRecord> AccountRecords(std::string& error) const;

    // The books of `month`: the ones held when its files are unchanged, else
    // read now.
    std::shared_ptr<const MonthBooks> Month(const BooksMonth& month);
    // The same for several months in the order given, those to read read
    // side by side on the processor's cores.
    std::vector<std::shared_ptr<const MonthBooks>> Months(const std::vector<BooksMonth>& months);

    // Gives the books of each of `months` to `each(i, books)`, i its place
    // in `months`. While the months' files together have at most `budget`
    // bytes they are read side by side on the processor's cores, `each`
    // running on the thread that read the month, and returned in order,
    // held for the caller; beyond it each month is read in its turn on the
    // calling thread and let go, unless `each` or something else holds it,
    // before the next is read, and nothing is returned: a job over months
    // of large files then needs the memory of one.
    std::vector<std::shared_ptr<const MonthBooks>> ForEachMonth(
        const std::vector<BooksMonth>& months,
        const std::function<void(std::size_t, const std::shared_ptr<const MonthBooks>&)>& each,
        std::size_t budget = kMonthsHeldTogether);

    // Gives the books of each of `months` to `each(i, books)`, i its place
    // in `months`, side by side on the processor's cores: `each` runs on
    // the thread that read the month, and the month is let go once it
    // returns (unless something else holds it), so that at most a month a
    // core is held at once. Months whose files together have more than
    // `budget` bytes are taken one at a time, in order, on the calling
    // thread.
    void EachMonthSideBySide(
        const std::vector<BooksMonth>& months,
        const std::function<void(std::size_t, const std::shared_ptr<const MonthBooks>&)>& each,
        std::size_t budget = kMonthsHeldTogether);

    // The months something holds, for watching their files.
    std::vector<BooksMonth> HeldMonths() const;

    // The paths of a month's two files and of the year folder they lie in.
    struct MonthFiles {
        std::string yearFolder, slipFile, carryForwardFile;
    };
    MonthFiles FilesOf(const BooksMonth& month) const;

    // Looks at the files of every month held: one whose files changed is
    // read again when next asked for. Tells every listener, and returns,
    // the months held whose files have changed since the last Refresh,
    // those a Month call found changed meanwhile included; nothing is told
    // when there are none.
    std::vector<BooksMonth> Refresh();

    using Listener = std::function<void(const std::vector<BooksMonth>& changed)>;
    // Adds a listener to what Refresh finds; returns its number.
    int Listen(Listener listener);
    void StopListening(int number);

  private:
    struct Stamps {
        std::optional<FileStamp> slipFile, carryForwardFile;
        bool operator==(const Stamps&) const = default;
    };
    struct Kept {
        std::weak_ptr<const MonthBooks> books;
        Stamps stamps;
    };
    Stamps StampsOf(const BooksMonth& month) const;
    std::vector<Stamps> StampsOf(const std::vector<BooksMonth>& months) const;
    // The bytes of the files the stamps were taken of.
    static std::size_t BytesOf(const std::vector<Stamps>& stamps);
    // Months, their files looked at beforehand.
    std::vector<std::shared_ptr<const MonthBooks>> MonthsWith(const std::vector<BooksMonth>& months,
                                                              const std::vector<Stamps>& stamps);
    MonthBooks Read(const BooksMonth& month) const;
    // The books of `month`, its files looked at beforehand: the ones kept
    // when they are unchanged, else read now.
    std::shared_ptr<const MonthBooks> MonthWith(const BooksMonth& month, const Stamps& stamps);
    // The kept books of `month` when its files still have `stamps`; a held
    // month found changed is noted for the next Refresh. Locks.
    std::shared_ptr<const MonthBooks> KeptWith(const BooksMonth& month, const Stamps& stamps);
    void Keep(const BooksMonth& month, const std::shared_ptr<const MonthBooks>& books,
              const Stamps& stamps);

    std::string basicPath_;
    ButtonTables buttons_;
    std::string accountListError_;
    mutable std::mutex mutex_;
    std::optional<CompanyNames> company_;
    std::map<BooksMonth, Kept> kept_;
    std::set<BooksMonth> changedUntold_;
    std::map<int, Listener> listeners_;
    int nextListener_ = 0;
};
