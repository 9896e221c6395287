// A month's books kept for the ledgers of all its accounts: the ledgers they
// give equal those read from the files, and a changed file is read again.
#include "month_books.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "books_fixture.h"
#include "ledger_columns.h"
#include "ledger_load.h"

namespace {

// May 2014; the second field is 0 here, as ReadPeriod fills it for its months.
const BooksMonth kMay{{2014, 5}, 0};

// The grid and totals LoadLedger writes into. Members are built in declaration order, so view must
// stay last: it is given cells, the four totals and sources, which have to exist before it.
struct ShownGrid {
    CellTable cells{2000, kLastLedgerColumn};
    CellTable records{2000, kLastLedgerColumn};
    std::string kari, kasi, allKari, allKasi;
    LedgerSources sources;
    LedgerView view{cells, kari, kasi, allKari, allKasi, &sources};

    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        // Rows are read from 1 until the first empty description, so a row with no description
        // ends the dump even if rows follow it; the four totals go on one last line.
        for (int row = 1; !cells.at(row, kDescriptionColumn).empty(); ++row) {
            std::string text;
            for (int column = 1; column <= kLastLedgerColumn; ++column) {
                text += cells.at(row, column) + "\t";
            }
            rows.push_back(text);
        }
        rows.push_back(kari + "\t" + kasi + "\t" + allKari + "\t" + allKasi);
        return rows;
    }
};

// For each account one ledger is read straight from the files and one from the cache's books for
// the same month, and the two must show the same rows and totals.
TEST(MonthBooks, GiveEveryAccountTheLedgerItsFilesGive) {
    Books books;
    WriteMayPostings(books);
    MonthBooksCache cache;
    for (const auto& [name, accountClass] :
         std::vector<std::pair<std::string, int>>{{"現金", 1},
                                                  {"売上", 5},
                                                  {"買掛金", 2},
                                                  {"仮払消費税", 1},
                                                  {"雑収入", 7},
                                                  {"無い", 1}}) {
        SCOPED_TRACE(name);
        ShownGrid fresh, kept;
        LoadLedger(fresh.view, fresh.records, books.basicPath(), kMay, name, accountClass);
        LoadLedger(kept.view, kept.records, cache.Books(books.basicPath(), kMay), name,
                   accountClass);
        EXPECT_EQ(kept.Rows(), fresh.Rows());
    }
}

TEST(MonthBooks, RowsKnowTheSlipAndLineTheyCameFrom) {
    Books books;
    WriteMayPostings(books);
    ShownGrid cash;
    LoadLedger(cash.view, cash.records, books.basicPath(), kMay, "現金", 1);
    // Slips in file order: 0 仕入 (two lines), 1 現金/売上, 2 現金 against
    // 売上 and 雑収入 (three lines), 3 買掛金/現金. The grid holds them by day.
    EXPECT_EQ(cash.sources.At(1), std::nullopt);
    EXPECT_EQ(cash.sources.At(2), (PostingSource{2, 0}));  // 05/07
    EXPECT_EQ(cash.sources.At(3), (PostingSource{1, 0}));  // 05/12
    EXPECT_EQ(cash.sources.At(4), (PostingSource{3, 0}));  // 05/20, on the credit side
    EXPECT_EQ(cash.sources.At(5), std::nullopt);
    // The sources also hold the month's slips, so a row can be traced to all the lines of its
    // slip.
    ASSERT_NE(cash.sources.slips, nullptr);
    EXPECT_EQ(cash.sources.slips->Lines(3).front().creditAccount, "現金");
}

TEST(MonthBooksCache, KeepsTheMonthWhileItsFilesStayAsTheyWere) {
    Books books;
    WriteMayPostings(books);
    MonthBooksCache cache;
    const auto first = cache.Books(books.basicPath(), kMay)->slips;
    // While the files stay as they were, the same slips object comes back rather than a fresh
    // reading.
    EXPECT_EQ(cache.Books(books.basicPath(), kMay)->slips, first);
    EXPECT_NE(cache.Books(books.basicPath(), {{2014, 6}, 0})->slips, first);
    // Asking for June dropped May: May is now read again into a new slips object, so asking for
    // another month does not keep the earlier one.
    EXPECT_NE(cache.Books(books.basicPath(), kMay)->slips, first);
}

TEST(MonthBooksCache, ReadsAChangedFileAgain) {
    struct Case {
        const char* name;
        void (*change)(const Books&);
    };
    const Case cases[] = {
        {"a longer slip file",
         [](const Books& books) {
             books.slips("2014:05", {Line("2014/05/01", "1", "現金", "a", "売上", "1"),
                                     Line("2014/05/02", "2", "現金", "b", "売上", "2")});
         }},
        {"a slip file of the same size written later",
         [](const Books& books) {
             books.slips("2014:05", {Line("2014/05/09", "9", "現金", "z", "売上", "9")});
             // A rewrite of the same size may land on the old timestamp, so the time is pushed one
             // second on and the cache must notice the change by time alone.
             const auto file = books.yearFolder("2014:05") / "振伝2014:05";
             std::filesystem::last_write_time(
                 file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
         }},
        {"a carry-forward file that appears",
         [](const Books& books) {
             // A carry-forward file that was absent at the first reading must still count as a
             // change.
             books.carryForwards("2014:05", {{"現金", "7", "0"}});
         }},
        {"a slip file that goes",
         [](const Books& books) {
             std::filesystem::remove(books.yearFolder("2014:05") / "振伝2014:05");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from its own books and cache, so no change carries into the next case.
        Books books;
        books.slips("2014:05", {Line("2014/05/01", "1", "現金", "a", "売上", "1")});
        MonthBooksCache cache;
        ShownGrid before, after, fresh;
        LoadLedger(before.view, before.records, cache.Books(books.basicPath(), kMay), "現金", 1);
        c.change(books);
        LoadLedger(after.view, after.records, cache.Books(books.basicPath(), kMay), "現金", 1);
        LoadLedger(fresh.view, fresh.records, books.basicPath(), kMay, "現金", 1);
        // The rows must first differ, proving the change reaches the ledger, and must then match a
        // direct read of the changed files.
        EXPECT_NE(after.Rows(), before.Rows());
        EXPECT_EQ(after.Rows(), fresh.Rows());
    }
}

}  // namespace
