// The books of a folder: a month read once serves the ledgers of all its
// accounts as the files give them, is kept while something holds it and its
// files stay as they were, a changed file is read again and the change told.
#include "books.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "books_fixture.h"
#include "ledger_columns.h"
#include "ledger_load.h"

namespace {

const BooksMonth kMay{{2014, 5}, 0};

// The members are declared before view, so they are built before view takes references to them. A
// table of 2000 rows is taller than any ledger shown here.
struct ShownGrid {
    CellTable cells{2000, kLastLedgerColumn};
    CellTable records{2000, kLastLedgerColumn};
    std::string kari, kasi, allKari, allKasi;
    LedgerSources sources;
    LedgerView view{cells, kari, kasi, allKari, allKasi, &sources};

    // Gives one tab-joined string per row down to the first row with an empty description. A last
    // string holds the four totals, so two grids compare as plain vectors.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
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

// Each ledger built from the month that one Books read once must match a ledger read fresh through
// LoadLedger. 無い appears in no posting, so the empty ledger is checked too.
TEST(Books, GiveEveryAccountTheLedgerItsFilesGive) {
    TempBooks books;
    WriteMayPostings(books);
    Books read(books.basicPath());
    const std::shared_ptr<const MonthBooks> may = read.Month(kMay);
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
        ShowLedger(kept.view, kept.records, BuildLedger({may}, name, accountClass));
        EXPECT_EQ(kept.Rows(), fresh.Rows());
    }
}

TEST(Books, RowsKnowTheSlipAndLineTheyCameFrom) {
    TempBooks books;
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
    ASSERT_NE(cash.sources.slips, nullptr);
    // sources.slips gives back the month's slips, so slip 3's first line can be read: its credit
    // account is 現金.
    EXPECT_EQ(cash.sources.slips->Lines(3).front().creditAccount, "現金");
}

TEST(Books, KeepAMonthWhileItIsHeldAndItsFilesStayAsTheyWere) {
    TempBooks books;
    WriteMayPostings(books);
    Books read(books.basicPath());
    std::shared_ptr<const MonthBooks> may = read.Month(kMay);
    // A second Month call for a held month returns the very same object.
    EXPECT_EQ(read.Month(kMay), may);
    EXPECT_NE(read.Month({{2014, 6}, 0})->slips, may->slips);
    // The June result was not kept, so only kMay is listed as held.
    EXPECT_EQ(read.HeldMonths(), std::vector<BooksMonth>{kMay});
    // Nothing holds it any more: it is let go.
    const std::weak_ptr<const MonthBooks> gone = may;
    may.reset();
    // The checks come after a further Month call. After it, Books keeps no strong reference to May
    // and no longer lists it.
    read.Month({{2014, 6}, 0});
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(read.HeldMonths().empty());
}

TEST(Books, ReadAChangedFileAgain) {
    struct Case {
        const char* name;
        void (*change)(const TempBooks&);
    };
    // The changes cover a new size, the same size with only a later write time, a file that
    // appears and a file that goes.
    const Case cases[] = {
        {"a longer slip file",
         [](const TempBooks& books) {
             books.slips("2014:05", {Line("2014/05/01", "1", "現金", "a", "売上", "1"),
                                     Line("2014/05/02", "2", "現金", "b", "売上", "2")});
         }},
        {"a slip file of the same size written later",
         [](const TempBooks& books) {
             books.slips("2014:05", {Line("2014/05/09", "9", "現金", "z", "売上", "9")});
             const auto file = books.yearFolder("2014:05") / "振伝2014:05";
             // The new file has the same size as the old one. Moving its write time on by a second
             // leaves the time as the only difference.
             std::filesystem::last_write_time(
                 file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
         }},
        {"a carry-forward file that appears",
         [](const TempBooks& books) {
             books.carryForwards("2014:05", {{"現金", "7", "0"}});
         }},
        {"a slip file that goes",
         [](const TempBooks& books) {
             std::filesystem::remove(books.yearFolder("2014:05") / "振伝2014:05");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        books.slips("2014:05", {Line("2014/05/01", "1", "現金", "a", "売上", "1")});
        Books read(books.basicPath());
        ShownGrid before, after, fresh;
        // held keeps the old month alive across the change, and before is built from it.
        const std::shared_ptr<const MonthBooks> held = read.Month(kMay);
        ShowLedger(before.view, before.records, BuildLedger({held}, "現金", 1));
        c.change(books);
        ShowLedger(after.view, after.records, MonthLedger(read, kMay, "現金", 1));
        LoadLedger(fresh.view, fresh.records, books.basicPath(), kMay, "現金", 1);
        // after differs from before and equals a fresh read, so MonthLedger through the same Books
        // read the change even while the old month was still held.
        EXPECT_NE(after.Rows(), before.Rows());
        EXPECT_EQ(after.Rows(), fresh.Rows());
    }
}

// A held month whose files change is told once to every listener, also when
// a reading for another view found the change first; a month nothing holds
// is not told.
TEST(Books, RefreshTellsTheHeldMonthsWhoseFilesChangedOnce) {
    TempBooks books;
    books.slips("2014:05", {Line("2014/05/01", "1", "現金", "a", "売上", "1")});
    books.slips("2014:06", {Line("2014/06/01", "1", "現金", "a", "売上", "1")});
    Books read(books.basicPath());
    std::vector<std::vector<BooksMonth>> told;
    // Listen returns an id, which StopListening takes later.
    const int listener =
        read.Listen([&told](const std::vector<BooksMonth>& changed) { told.push_back(changed); });
    const std::shared_ptr<const MonthBooks> may = read.Month(kMay);
    read.Month({{2014, 6}, 0});
    // Nothing has changed yet, so Refresh reports no month.
    EXPECT_TRUE(read.Refresh().empty());

    books.slips("2014:05", {Line("2014/05/01", "1", "現金", "a", "売上", "1"),
                            Line("2014/05/02", "2", "現金", "b", "売上", "2")});
    books.slips("2014:06", {Line("2014/06/02", "2", "現金", "b", "売上", "2")});
    // June's files change as well, but the June result was not kept, so only kMay is reported.
    EXPECT_EQ(read.Refresh(), std::vector<BooksMonth>{kMay});
    // A second Refresh reports nothing: each change is reported once.
    EXPECT_TRUE(read.Refresh().empty());
    const std::shared_ptr<const MonthBooks> mayAgain = read.Month(kMay);
    EXPECT_EQ(mayAgain->slips->LineCount(), 2u);

    books.slips("2014:05", {Line("2014/05/03", "3", "現金", "c", "売上", "3")});
    // Here Month meets the changed file first and reads it again. Refresh still reports kMay, so
    // listeners hear of a change that a reading found.
    EXPECT_EQ(read.Month(kMay)->slips->LineCount(), 1u);
    EXPECT_EQ(read.Refresh(), std::vector<BooksMonth>{kMay});
    read.StopListening(listener);
    // The listener heard exactly two reports, each of kMay alone.
    EXPECT_EQ(told, (std::vector<std::vector<BooksMonth>>{{kMay}, {kMay}}));
}

// A job over months whose files together exceed the budget holds one month
// at a time, given in order; within it the months are read together, each
// given once with its place, and held for the job.
TEST(Books, ForEachMonthHoldsOneMonthAtATimeBeyondItsBudget) {
    TempBooks books;
    const std::vector<BooksMonth> quarter = {{{2014, 4}, 0}, {{2014, 5}, 0}, {{2014, 6}, 0}};
    for (const char* month : {"2014:04", "2014:05", "2014:06"}) {
        // Every month gets the same one-line slip, so only month->month tells the three apart.
        books.slips(month, {Line("2014/05/12", "10,000", "現金", "売上入金", "売上", "10,000")});
    }
    struct Case {
        const char* name;
        std::size_t budget;
        std::size_t returned;  // and held once the job has them
    };
    // Within kMonthsHeldTogether, all three months are returned and stay held. With a budget of 1,
    // nothing is returned and at most one month is held at a time, given in index order.
    const Case cases[] = {
        {"within the budget", kMonthsHeldTogether, 3},
        {"beyond it", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Books read(books.basicPath());
        std::vector<YearMonth> given(quarter.size());
        std::vector<std::size_t> order;
        std::size_t mostHeld = 0;
        std::mutex guard;
        const auto returned = read.ForEachMonth(
            quarter,
            [&](std::size_t i, const std::shared_ptr<const MonthBooks>& month) {
                // The lock guards the shared vectors in case calls come from several threads.
                const std::lock_guard lock(guard);
                given[i] = month->month;
                order.push_back(i);
                EXPECT_EQ(month->slips->LineCount(), 1u);
                // mostHeld records the most months Books held during any call.
                mostHeld = std::max(mostHeld, read.HeldMonths().size());
            },
            c.budget);
        EXPECT_EQ(given, (std::vector<YearMonth>{{2014, 4}, {2014, 5}, {2014, 6}}));
        EXPECT_EQ(order.size(), quarter.size());
        EXPECT_EQ(returned.size(), c.returned);
        EXPECT_EQ(read.HeldMonths().size(), c.returned);
        if (c.returned == 0) {
            EXPECT_EQ(mostHeld, 1u);
            EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
        }
    }
}

// Months read side by side come each once with its place, each let go once
// given: nothing holds them after. Beyond the budget they come in order.
TEST(Books, EachMonthSideBySideGivesEveryMonthOnceAndLetsItGo) {
    TempBooks books;
    std::vector<BooksMonth> year;
    for (int month = 1; month <= 12; ++month) {
        year.push_back({{2014, month}, 0});
        // File names carry a two-digit month, so March is 2014:03. Each amount is the month times
        // 1000, which shows the file behind amounts[i]: index 2 must read 3000.
        const std::string file = (month < 10 ? "2014:0" : "2014:") + std::to_string(month);
        const std::string amount = std::to_string(month * 1000);
        books.slips(file, {Line("2014/05/12", amount, "現金", "売上入金", "売上", amount)});
    }
    for (const std::size_t budget : {kMonthsHeldTogether, std::size_t{1}}) {
        SCOPED_TRACE(budget);
        Books read(books.basicPath());
        std::vector<std::string> amounts(year.size());
        std::vector<int> order;
        std::mutex guard;
        read.EachMonthSideBySide(
            year,
            [&](std::size_t i, const std::shared_ptr<const MonthBooks>& month) {
                const std::lock_guard lock(guard);
                EXPECT_EQ(month->month, year[i].month);
                // Only the debit amount's text is kept, so the check does not depend on how
                // amounts are parsed.
                amounts[i] = month->slips->Lines(0).front().debitAmount.text();
                order.push_back(month->month.month);
            },
            budget);
        for (std::size_t i = 0; i < year.size(); ++i) {
            EXPECT_EQ(amounts[i], std::to_string((i + 1) * 1000));
        }
        EXPECT_EQ(order.size(), year.size());
        if (budget == 1) {
            EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
        }
        // Under either budget, no month stays held once every month has been given.
        EXPECT_TRUE(read.HeldMonths().empty());
    }
}

TEST(Books, ReadingMakesNoFolder) {
    TempBooks books;
    books.accounts({{"現金", "0", ""}});
    Books read(books.basicPath());
    read.Month(kMay);
    // Months with no files are read, two of them in one call, and one of them with a nonzero
    // second member.
    read.Months({{{2014, 6}, 0}, {{2015, 1}, 2}});
    read.Refresh();
    // Only the account list was written, so reading and refreshing must not create the slip-data
    // folder.
    EXPECT_FALSE(std::filesystem::exists(books.base() / "振替伝票データ"));
}

}  // namespace
