#include "consistency_check.h"

#include <gtest/gtest.h>

#include "books_fixture.h"
#include "data_paths.h"
#include "demo_books.h"

void PrintTo(const Finding& finding, std::ostream* out) {
    *out << "{" << finding.kind << ", " << finding.where << ", " << finding.detail << "}";
}

namespace {

const std::string kJune = "2014年06月現在";

// Books for June 2014 that the check finds nothing in: May's ledgers carry
// forward into June's carry-forwards, every slip balances inside the month.
void WriteCleanBooks(const Books& books) {
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}, {"***", "0", ""}, {"***", "0", ""}});
    books.carryForwards("2014:05", {{"現金", "1000", "0"}, {"売上", "0", "1000"}});
    books.slips("2014:05", {Line("2014/05/10", "500", "現金", "売上入金", "売上", "500")});
    books.carryForwards("2014:06", {{"現金", "1500", "0"}, {"売上", "0", "1500"}});
    books.slips("2014:06", {Line("2014/06/01", "200", "現金", "売上入金", "売上", "200")});
}

TEST(CheckMonth, CleanBooksGiveNothing) {
    Books books;
    WriteCleanBooks(books);
    EXPECT_EQ(CheckMonth(books.basicPath(), kJune), std::vector<Finding>{});
}

TEST(CheckMonth, FindsEachKindWhereItStands) {
    struct Case {
        const char* name;
        void (*spoil)(const Books&);
        std::vector<Finding> expected;
    };
    const Case cases[] = {
        {"a slip unbalanced at the end of the file",
         [](const Books& books) {
             books.slips("2014:06", {Line("2014/06/01", "200", "現金", "売上入金", "売上", "200"),
                                     Line("2014/06/02", "300", "現金", "入金", "", ""),
                                     Line("2014/06/02", "", "", "一部", "売上", "100")});
         },
         {{kUnbalancedSlip, "振伝2014:06 2〜3行目", "借方 300 貸方 100"}}},
        {"dates outside the month and days outside 1 to 31",
         [](const Books& books) {
             books.slips("2014:06", {Line("2014/05/31", "1", "現金", "a", "売上", "1"),
                                     Line("2014/06/32", "1", "現金", "b", "売上", "1"),
                                     Line("", "1", "現金", "c", "売上", "1"),
                                     Line("2014/06/00", "1", "現金", "d", "売上", "1")});
         },
         {{kDateOutsideMonth, "振伝2014:06 1行目", "日付「2014/05/31」"},
          {kDayOutOfRange, "振伝2014:06 2行目", "日付「2014/06/32」"},
          {kDayOutOfRange, "振伝2014:06 3行目", "日付「」"},
          {kDayOutOfRange, "振伝2014:06 4行目", "日付「2014/06/00」"}}},
        {"accounts the list lacks, on slips and carry-forwards",
         [](const Books& books) {
             books.slips("2014:06", {Line("2014/06/01", "200", "現金", "a", "雑収入", "200"),
                                     Line("2014/06/02", "100", "現金", "b", "雑収入", "100")});
             books.carryForwards(
                 "2014:06", {{"現金", "1500", "0"}, {"売上", "0", "1500"}, {"仮受金", "0", "0"}});
         },
         {{kUnknownAccount, "繰越2014:06 3件目", "仮受金（1箇所）"},
          {kUnknownAccount, "振伝2014:06 1行目", "雑収入（2箇所）"}}},
        {"carry-forwards that differ from May's cumulative totals",
         [](const Books& books) {
             books.carryForwards("2014:06", {{"現金", "1400", "0"}});
         },
         {{kCarryForwardMismatch, "繰越2014:06 現金",
           "借方 1,400 貸方 0、2014年05月の累計は借方 1,500 貸方 0"},
          {kCarryForwardMismatch, "繰越2014:06 売上",
           "借方 0 貸方 0、2014年05月の累計は借方 0 貸方 1,500"}}},
        {"an account listed twice",
         [](const Books& books) {
             books.accounts({{"現金", "0", ""}, {"売上", "1", ""}, {" 現金", "0", ""}});
         },
         {{kDuplicateAccount, "勘定科目 3件目", "現金"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Books books;
        WriteCleanBooks(books);
        c.spoil(books);
        EXPECT_EQ(CheckMonth(books.basicPath(), kJune), c.expected);
    }
}

TEST(CheckMonth, RecordsBeyondTheButtonsAreNamed) {
    Books books;
    WriteCleanBooks(books);
    std::vector<AccountRecord> accounts{{"現金", "0", ""}, {"売上", "1", ""}};
    while (accounts.size() < 136) accounts.push_back({"***", "0", ""});
    accounts[134] = {"予備一", "0", ""};
    accounts[135] = {"予備二", "0", ""};
    books.accounts(accounts);
    EXPECT_EQ(CheckMonth(books.basicPath(), kJune),
              (std::vector<Finding>{{kBeyondButtons, "勘定科目 135件目", "予備一"},
                                    {kBeyondButtons, "勘定科目 136件目", "予備二"}}));
}

TEST(CheckMonth, AprilAndAMonthWithoutAPreviousOneAreNotComparedWithIt) {
    Books books;
    WriteCleanBooks(books);
    books.carryForwards("2014:04", {{"現金", "9", "0"}});
    books.slips("2014:04", {});
    EXPECT_EQ(CheckMonth(books.basicPath(), "2014年04月現在"), std::vector<Finding>{});
    books.carryForwards("2014:03", {{"現金", "5", "0"}});
    EXPECT_EQ(CheckMonth(books.basicPath(), "2014年03月現在"), std::vector<Finding>{});
}

TEST(CheckMonth, TheDemoBooksAreCleanInEveryMonth) {
    Books books;
    const DemoBooks demo = BuildDemoBooks(2025, 5, kDefaultDemoSeed);
    WriteDemoBooks(books.base(), demo);
    for (const DemoMonthFiles& month : demo.months) {
        const std::string text = MonthInForceText(month.year, month.month);
        SCOPED_TRACE(text);
        EXPECT_EQ(CheckMonth(books.basicPath(), text), std::vector<Finding>{});
    }
}

}  // namespace

// The check only reads: neither on books without the month's folders nor on
// the month after a year's last month (whose previous month it looks at) does
// it create a folder.
TEST(CheckMonth, CreatesNoFolder) {
    struct Case {
        const char* name;
        std::string month;
    };
    const Case cases[] = {
        {"a month of a year without a folder", "2019年06月現在"},
        {"January, whose previous month lies in the year before", "2019年01月現在"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Books books;
        books.accounts({{"現金", "0", ""}});
        const auto entriesBefore = std::distance(std::filesystem::directory_iterator(books.base()),
                                                 std::filesystem::directory_iterator());
        CheckMonth(books.basicPath(), c.month);
        EXPECT_FALSE(std::filesystem::exists(books.base() / "振替伝票データ"));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(books.base()),
                                std::filesystem::directory_iterator()),
                  entriesBefore);
    }
}
