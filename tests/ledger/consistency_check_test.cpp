/*
 * Tests CheckMonth, which reads one month of books and returns Finding records. Each holds a kind,
 * a place text, a detail and, for some kinds, a SlipPlace or an account name. Most tests start
 * from WriteCleanBooks, which gives a June 2014 with no findings, then spoil one file and compare
 * the whole list in order. Cases cover unbalanced slips, dates and days out of range, unknown and
 * duplicate accounts, and carry-forwards unlike the previous month's cumulative totals. They also
 * cover months missing files, unreadable files, records beyond the buttons, April's roll-over from
 * the closed year, and that the check creates no folder.
 */
#include "consistency_check.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "books.h"
#include "books_fixture.h"
#include "data_paths.h"
#include "demo_books.h"
#include "month_titles.h"

// gtest uses this to print a Finding in failure messages, so a mismatch shows its fields rather
// than raw bytes.
void PrintTo(const Finding& finding, std::ostream* out) {
    *out << "{" << finding.kind << ", " << finding.where << ", " << finding.detail << "}";
}

namespace {

constexpr YearMonth kJune{2014, 6};

// The findings of `month` in the books as they stand.
std::vector<Finding> Checked(const TempBooks& books, YearMonth month) {
    // A new Books is opened on each call, so the findings reflect the files as last written by the
    // test.
    Books read(books.basicPath());
    return CheckMonth(read, month);
}

// Books for June 2014 that the check finds nothing in: May's ledgers carry
// forward into June's carry-forwards, every slip balances inside the month.
void WriteCleanBooks(const TempBooks& books) {
    // The two *** records repeat, yet the clean test shows they raise no duplicate-account
    // finding.
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}, {"***", "0", ""}, {"***", "0", ""}});
    // May opens with 1,000 on each side and adds a 500 sale, so May's cumulative totals are 1,500,
    // exactly what June carries forward.
    books.carryForwards("2014:05", {{"現金", "1000", "0"}, {"売上", "0", "1000"}});
    books.slips("2014:05", {Line("2014/05/10", "500", "現金", "売上入金", "売上", "500")});
    books.carryForwards("2014:06", {{"現金", "1500", "0"}, {"売上", "0", "1500"}});
    books.slips("2014:06", {Line("2014/06/01", "200", "現金", "売上入金", "売上", "200")});
}

TEST(CheckMonth, CleanBooksGiveNothing) {
    TempBooks books;
    WriteCleanBooks(books);
    EXPECT_EQ(Checked(books, kJune), std::vector<Finding>{});
}

TEST(CheckMonth, FindsEachKindWhereItStands) {
    struct Case {
        const char* name;
        void (*spoil)(const TempBooks&);
        std::vector<Finding> expected;
    };
    // Each case rewrites only the file it spoils. Its expected findings are listed in the order
    // CheckMonth returns them.
    const Case cases[] = {
        {"a slip unbalanced at the end of the file",
         [](const TempBooks& books) {
             books.slips("2014:06", {Line("2014/06/01", "200", "現金", "売上入金", "売上", "200"),
                                     Line("2014/06/02", "300", "現金", "入金", "", ""),
                                     Line("2014/06/02", "", "", "一部", "売上", "100")});
         },
         {{kUnbalancedSlip, "振伝2014:06 2014/06/02「入金」借方 300 貸方 100（2〜3行目）",
           "貸借差額 200", SlipPlace{1, 0}}}},
        {"dates outside the month and days outside 1 to 31",
         [](const TempBooks& books) {
             // Four one-line slips. May 31 lies outside June, while day 32, an empty date and day
             // 00 are each reported as a day out of range.
             books.slips("2014:06", {Line("2014/05/31", "1", "現金", "a", "売上", "1"),
                                     Line("2014/06/32", "1", "現金", "b", "売上", "1"),
                                     Line("", "1", "現金", "c", "売上", "1"),
                                     Line("2014/06/00", "1", "現金", "d", "売上", "1")});
         },
         {{kDateOutsideMonth, "振伝2014:06 2014/05/31「a」借方 1 貸方 1（1行目）",
           "日付「2014/05/31」", SlipPlace{0, 0}},
          {kDayOutOfRange, "振伝2014:06 2014/06/32「b」借方 1 貸方 1（2行目）",
           "日付「2014/06/32」", SlipPlace{1, 0}},
          {kDayOutOfRange, "振伝2014:06 「c」借方 1 貸方 1（3行目）", "日付「」", SlipPlace{2, 0}},
          {kDayOutOfRange, "振伝2014:06 2014/06/00「d」借方 1 貸方 1（4行目）",
           "日付「2014/06/00」", SlipPlace{3, 0}}}},
        {"accounts the list lacks, on slips and carry-forwards",
         [](const TempBooks& books) {
             // 雑収入 appears on two slips but yields one finding that counts both places and stands
             // at the first. The carry-forward file's third record, 仮受金, is reported too, and that
             // finding comes before the slip's.
             books.slips("2014:06", {Line("2014/06/01", "200", "現金", "a", "雑収入", "200"),
                                     Line("2014/06/02", "100", "現金", "b", "雑収入", "100")});
             books.carryForwards(
                 "2014:06", {{"現金", "1500", "0"}, {"売上", "0", "1500"}, {"仮受金", "0", "0"}});
         },
         {{kUnknownAccount, "繰越2014:06 3件目", "仮受金（1箇所）"},
          {kUnknownAccount, "振伝2014:06 2014/06/01「a」借方 200 貸方 200（1行目）",
           "雑収入（2箇所）", SlipPlace{0, 0}}}},
        {"carry-forwards that differ from May's cumulative totals",
         [](const TempBooks& books) {
             // June now carries 1,400 of 現金 and no 売上. Both differ from May's 1,500, and the
             // missing record is compared as zero on both sides. These findings name the account
             // instead of a SlipPlace.
             books.carryForwards("2014:06", {{"現金", "1400", "0"}});
         },
         {{kCarryForwardMismatch, "繰越2014:06 現金",
           "借方 1,400 貸方 0、2014年05月の累計は借方 1,500 貸方 0", std::nullopt, "現金"},
          {kCarryForwardMismatch, "繰越2014:06 売上",
           "借方 0 貸方 0、2014年05月の累計は借方 0 貸方 1,500", std::nullopt, "売上"}}},
        {"an account listed twice",
         [](const TempBooks& books) {
             // " 現金" matches 現金 once trimmed, so the third record is reported as a duplicate.
             books.accounts({{"現金", "0", ""}, {"売上", "1", ""}, {" 現金", "0", ""}});
         },
         {{kDuplicateAccount, "勘定科目 3件目", "現金"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        WriteCleanBooks(books);
        c.spoil(books);
        EXPECT_EQ(Checked(books, kJune), c.expected);
    }
}

// The slip and line a finding stands at: the line within its slip, and the
// slip named by its first 摘要 even when its first line has none.
TEST(CheckMonth, AFindingOnALaterLineNamesItsSlipAndLine) {
    TempBooks books;
    WriteCleanBooks(books);
    books.slips("2014:06", {Line("2014/06/01", "200", "現金", "売上入金", "売上", "200"),
                            Line("2014/06/03", "300", "現金", "", "", ""),
                            Line("2014/07/03", "", "", "家賃", "売上", "300")});
    // The date error lies on the second line of the second slip, SlipPlace{1, 1}. The text takes
    // the date from the slip's first line, the 摘要 from its first line that has one, and the totals
    // of 300 from the whole slip.
    EXPECT_EQ(Checked(books, kJune),
              (std::vector<Finding>{{kDateOutsideMonth,
                                     "振伝2014:06 2014/06/03「家賃」借方 300 貸方 300（3行目）",
                                     "日付「2014/07/03」", SlipPlace{1, 1}}}));
}

// Nothing but the account list is checked in a month without books.
TEST(CheckMonth, AMonthWithoutFilesOrWithoutItsSlipFile) {
    struct Case {
        const char* name;
        void (*write)(const TempBooks&);
        std::vector<Finding> expected;
    };
    // July follows the clean June, whose cumulative totals are 1,700 on each side (1,500 plus
    // 200).
    const Case cases[] = {
        {"neither file: one finding, not one per account",
         [](const TempBooks&) {},
         {{kNoBooks, "2014年07月", "この月の帳簿はありません"}}},
        {"a carry-forward file alone",
         [](const TempBooks& books) {
             books.carryForwards("2014:07", {{"現金", "1700", "0"}, {"売上", "0", "1700"}});
         },
         {{kNoSlipFile, "振伝2014:07", "振替伝票のファイルがありません"}}},
        {"a carry-forward file alone that differs from June",
         [](const TempBooks& books) {
             // Even without a slip file, the carry-forwards that exist are still compared with
             // June, and the missing 売上 counts as zero.
             books.carryForwards("2014:07", {{"現金", "1700", "0"}});
         },
         {{kNoSlipFile, "振伝2014:07", "振替伝票のファイルがありません"},
          {kCarryForwardMismatch, "繰越2014:07 売上",
           "借方 0 貸方 0、2014年06月の累計は借方 0 貸方 1,700", std::nullopt, "売上"}}},
        {"a slip file alone is a month's books, its carry-forwards missing",
         [](const TempBooks& books) {
             // A slip file alone makes the month count as having books, so its absent
             // carry-forwards are compared as zero against June's 1,700.
             books.slips("2014:07", {Line("2014/07/01", "1", "現金", "a", "売上", "1")});
         },
         {{kCarryForwardMismatch, "繰越2014:07 現金",
           "借方 0 貸方 0、2014年06月の累計は借方 1,700 貸方 0", std::nullopt, "現金"},
          {kCarryForwardMismatch, "繰越2014:07 売上",
           "借方 0 貸方 0、2014年06月の累計は借方 0 貸方 1,700", std::nullopt, "売上"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        WriteCleanBooks(books);
        c.write(books);
        EXPECT_EQ(Checked(books, YearMonth{2014, 7}), c.expected);
    }
}

// A file that cannot be read would read as empty, and every account would
// seem to differ from the month before: the file is named instead, and
// nothing is compared with what it would have given.
TEST(CheckMonth, AnUnreadableFileTheComparisonNeedsIsNamedAndNothingCompared) {
    struct Case {
        const char* name;
        const char* month;  // "2014:05" or "2014:06"
        const char* prefix;
    };
    const Case cases[] = {
        {"May's slip file", "2014:05", "振伝"},
        {"May's carry-forward file", "2014:05", "繰越"},
        {"June's carry-forward file", "2014:06", "繰越"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        WriteCleanBooks(books);
        // June carries forward other figures than May's 累計.
        books.carryForwards("2014:06", {{"現金", "1", "0"}, {"売上", "0", "1"}});
        // June's carry-forwards are set unlike May's totals, so a file read as empty would produce
        // mismatches; the only finding allowed is the unreadable file.
        const std::string name = std::string(c.prefix) + c.month;
        const std::filesystem::path file = books.yearFolder(c.month) / name;
        std::filesystem::remove(file);
        // Replacing the file with a folder of the same name is what makes it unreadable here; the
        // detail names the folder.
        std::filesystem::create_directory(file);
        EXPECT_EQ(Checked(books, kJune),
                  (std::vector<Finding>{{kUnreadableFile, name, "フォルダです"}}));
    }
}

TEST(CheckMonth, RecordsBeyondTheButtonsAreNamed) {
    TempBooks books;
    WriteCleanBooks(books);
    std::vector<AccountRecord> accounts{{"現金", "0", ""}, {"売上", "1", ""}};
    while (accounts.size() < 136) accounts.push_back({"***", "0", ""});
    accounts[134] = {"予備一", "0", ""};
    accounts[135] = {"予備二", "0", ""};
    books.accounts(accounts);
    EXPECT_EQ(Checked(books, kJune),
              (std::vector<Finding>{{kBeyondButtons, "勘定科目 135件目", "予備一"},
                                    {kBeyondButtons, "勘定科目 136件目", "予備二"}}));
}

TEST(CheckMonth, AprilAndAMonthWithoutAPreviousOneAreNotComparedWithIt) {
    TempBooks books;
    WriteCleanBooks(books);
    books.carryForwards("2014:04", {{"現金", "9", "0"}});
    // April is not compared with March. March has no February files, so it is not compared either.
    // The figures of 9 and 5 carried in therefore raise nothing.
    books.slips("2014:04", {});
    EXPECT_EQ(Checked(books, YearMonth{2014, 4}), std::vector<Finding>{});
    books.carryForwards("2014:03", {{"現金", "5", "0"}});
    books.slips("2014:03", {});
    EXPECT_EQ(Checked(books, YearMonth{2014, 3}), std::vector<Finding>{});
}

// March 2014 closes a year with a profit of 300 (売上 2,100 less 仕入
// 1,800); April opens the next as the year closed: the balance-sheet
// accounts as March left them, the profit in 繰越利益, the profit-and-loss
// accounts at zero.
void WriteYearEnd(const TempBooks& books) {
    // March's figures: 現金 1,200 + 100 = 1,300 and 売上 2,000 + 100 = 2,100. The profit is 2,100 -
    // 1,800 = 300, so April's 繰越利益 is 200 + 300 = 500.
    books.accounts({{"現金", "0", ""},
                    {"買掛金", "1", ""},
                    {"資本金", "2", ""},
                    {"繰越利益", "2", ""},
                    {"売上", "4", ""},
                    {"仕入", "3", ""}});
    books.carryForwards("2014:03", {{"現金", "1200", "0"},
                                    {"買掛金", "0", "300"},
                                    {"資本金", "0", "500"},
                                    {"繰越利益", "0", "200"},
                                    {"売上", "0", "2000"},
                                    {"仕入", "1800", "0"}});
    books.slips("2014:03", {Line("2014/03/31", "100", "現金", "売上入金", "売上", "100")});
    books.carryForwards("2014:04", {{"現金", "1300", "0"},
                                    {"買掛金", "0", "300"},
                                    {"資本金", "0", "500"},
                                    {"繰越利益", "0", "500"},
                                    {"売上", "0", "0"},
                                    {"仕入", "0", "0"}});
    books.slips("2014:04", {Line("2014/04/01", "50", "現金", "売上入金", "売上", "50")});
}

TEST(CheckMonth, AprilOpensAsTheYearClosed) {
    struct Case {
        const char* name;
        void (*spoil)(const TempBooks&);
        std::vector<Finding> expected;
    };
    const Case cases[] = {
        {"a roll-over as the year closed", [](const TempBooks&) {}, {}},
        {"cash carried in short",
         [](const TempBooks& books) {
             // Cash carried in is 1,250 against March's closing 1,300, a difference of -50. The
             // omitted 売上 and 仕入 count as zero and raise nothing.
             books.carryForwards("2014:04", {{"現金", "1250", "0"},
                                             {"買掛金", "0", "300"},
                                             {"資本金", "0", "500"},
                                             {"繰越利益", "0", "500"}});
         },
         {{kYearEndRollover, "繰越2014:04 現金",
           "前期繰越 1,250、2014年03月末の残高 1,300（差 -50）"}}},
        {"the profit-and-loss accounts not closed into 繰越利益",
         [](const TempBooks& books) {
             // 資本金 500 + 繰越利益 200 = 700 carried in, against March's 700 plus the 300 profit =
             // 1,000, a difference of -300. The 売上 and 仕入 accounts are not zero, so each is
             // reported.
             books.carryForwards("2014:04", {{"現金", "1300", "0"},
                                             {"買掛金", "0", "300"},
                                             {"資本金", "0", "500"},
                                             {"繰越利益", "0", "200"},
                                             {"売上", "0", "2100"},
                                             {"仕入", "1800", "0"}});
         },
         {{kYearEndRollover, "繰越2014:04 売上",
           "前期繰越 2,100、損益の科目の期首は 0（差 2,100）"},
          {kYearEndRollover, "繰越2014:04 仕入",
           "前期繰越 1,800、損益の科目の期首は 0（差 1,800）"},
          {kYearEndRollover, "繰越2014:04 純資産（資本金、繰越利益）",
           "前期繰越 700、2014年03月末の残高に当期損益 300 を加えて 1,000（差 -300）"}}},
        {"without March only the profit-and-loss accounts are looked at",
         [](const TempBooks& books) {
             // With both of March's files removed, only the profit-and-loss accounts are checked:
             // 売上 5 is reported, while 現金 999 is not compared.
             std::filesystem::remove(books.yearFolder("2014:03") / "振伝2014:03");
             std::filesystem::remove(books.yearFolder("2014:03") / "繰越2014:03");
             books.carryForwards("2014:04", {{"現金", "999", "0"}, {"売上", "0", "5"}});
         },
         {{kYearEndRollover, "繰越2014:04 売上", "前期繰越 5、損益の科目の期首は 0（差 5）"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        WriteYearEnd(books);
        c.spoil(books);
        EXPECT_EQ(Checked(books, YearMonth{2014, 4}), c.expected);
    }
}

// Over two fiscal years of the demo books every month is clean, April's
// roll-over included.
TEST(CheckMonth, TheDemoBooksAreCleanInEveryMonth) {
    TempBooks books;
    // A fixed seed makes each run write the same demo books.
    const DemoBooks demo = BuildDemoBooks(2025, 5, kDefaultDemoSeed);
    WriteDemoBooks(books.base(), demo);
    for (const DemoMonthFiles& month : demo.months) {
        SCOPED_TRACE(MonthInForceText({month.year, month.month}));
        EXPECT_EQ(Checked(books, {month.year, month.month}), std::vector<Finding>{});
    }
}

}  // namespace

// The check only reads: neither on books without the month's folders nor on
// the month after a year's last month (whose previous month it looks at) does
// it create a folder.
TEST(CheckMonth, CreatesNoFolder) {
    struct Case {
        const char* name;
        YearMonth month;
    };
    const Case cases[] = {
        {"a month of a year without a folder", YearMonth{2019, 6}},
        {"January, whose previous month lies in the year before", YearMonth{2019, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        books.accounts({{"現金", "0", ""}});
        // Entries under the base are counted before the check, so any new folder would change the
        // count.
        const auto entriesBefore = std::distance(std::filesystem::directory_iterator(books.base()),
                                                 std::filesystem::directory_iterator());
        // The findings are discarded; only the disk's state matters in this test.
        Checked(books, c.month);
        EXPECT_FALSE(std::filesystem::exists(books.base() / "振替伝票データ"));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(books.base()),
                                std::filesystem::directory_iterator()),
                  entriesBefore);
    }
}
