// What the ledger window shows, held apart from its controls.
#include "ledger_window_state.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "books_fixture.h"

namespace {

TEST(LedgerWindowState, AMonthChangeLetsTheLedgerGoAndKeepsTheAccount) {
    TempBooks books;
    WriteMayPostings(books);
    books.slips("2014:06", {Line("2014/06/02", "300", "現金", "六月分", "売上", "300")});
    LedgerWindowState state;
    // The books at basicPath are opened into a shared Books handed to the state; months are set
    // only after that.
    state.UseBooks(std::make_shared<Books>(books.basicPath()));
    state.SetMonth({2014, 5});
    // WriteMayPostings gives the May account three postings; the June slip written above adds one.
    const Ledger& may = state.ShowAccount({1, 1}, "現金", 1);
    EXPECT_EQ(may.months.at(0).postings.size(), 3u);
    EXPECT_EQ(state.account(), "現金");

    // A month change drops the ledger but keeps the account and button. June can then be shown
    // again straight from state.button() and state.account().
    state.SetMonth({2014, 6});
    EXPECT_FALSE(state.ledger().has_value());
    EXPECT_EQ(state.account(), "現金");
    EXPECT_EQ(state.button(), (ButtonCell{1, 1}));
    const Ledger& june = state.ShowAccount(*state.button(), state.account(), 1);
    ASSERT_EQ(june.months.at(0).postings.size(), 1u);
    EXPECT_EQ(june.months[0].postings[0].description, "六月分");
    EXPECT_EQ(state.monthBooks().month, (YearMonth{2014, 6}));
}

// Files that cannot be read are told once while the month is in force, and
// again for the next month that has them.
TEST(LedgerWindowState, UnreadableFilesAreToldOncePerMonth) {
    TempBooks books;
    for (const char* month : {"2014:05", "2014:06"}) {
        // A directory standing where a month's slip file would be is what makes that month's slips
        // unreadable.
        std::filesystem::create_directories(books.yearFolder(month) /
                                            (std::string("振伝") + month));
    }
    LedgerWindowState state;
    state.UseBooks(std::make_shared<Books>(books.basicPath()));
    state.SetMonth({2014, 5});
    EXPECT_TRUE(state.TellUnreadableOnce());
    EXPECT_FALSE(state.TellUnreadableOnce());
    // Reading the same month again does not re-arm the notice; only moving to another month that
    // also has unreadable files does. July has no such files, so it tells nothing.
    state.ReadMonthAgain();
    EXPECT_FALSE(state.TellUnreadableOnce());
    state.SetMonth({2014, 6});
    EXPECT_TRUE(state.TellUnreadableOnce());
    state.SetMonth({2014, 7});
    EXPECT_FALSE(state.TellUnreadableOnce());
}

}  // namespace
