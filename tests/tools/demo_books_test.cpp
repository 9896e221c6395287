/*
 * Checks the demo books the generator builds for a given month. The suite builds them once with a
 * fixed seed, writes them to a folder and reads every file back with the ledger's own readers,
 * then keeps both in static members that each case only reads. The cases first compare what was
 * read with what was generated. They then check the rules the files must keep: every slip
 * balances, each month's carry-forwards are the previous month's plus its postings, April holds
 * opening balances, and balances stay on their account's side. Two plain tests call the builder
 * directly, for repeatability and for a fiscal year shown whole.
 */
#include "demo_books.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data_paths.h"
#include "data_records.h"
#include "month_titles.h"
#include "record_stream.h"
#include "slip_reader.h"
#include "text_helpers.h"

namespace {

// The suite and the plain tests share this seed; SameMonthAndSeedGiveTheSameBooks also uses kSeed
// + 1 to show that the seed changes the books.
constexpr std::uint32_t kSeed = 7;

// One month as read back from disk. It sits at the same index as its DemoMonthFiles in
// books_->months, because SetUpTestSuite reads the months in that order.
struct MonthRead {
    int year;
    int month;
    std::vector<Slip> slips;
    std::vector<CarryForwardRecord> carryForwards;
};

// Reads slips until ReadSlip gives none. The expectation then marks the case failed if the reader
// stopped before the file's end or the stream failed, so a file cut short does not pass as one
// with fewer slips.
std::vector<Slip> ReadSlips(const std::string& file) {
    RecordStream stream(file);
    std::vector<Slip> slips;
    while (auto slip = ReadSlip(stream, 0)) slips.push_back(*slip);
    EXPECT_TRUE(stream.atEnd() && !stream.failed()) << file;
    return slips;
}

// Reads records with `read` until the stream ends or a record can't be read. As with ReadSlips,
// stopping early or a failed stream is a failure, but the records read so far are still returned.
template <typename Record, typename Reader>
std::vector<Record> ReadRecords(const std::string& file, Reader read) {
    RecordStream stream(file);
    std::vector<Record> records;
    while (!stream.atEnd()) {
        auto record = read(stream);
        if (!record) break;
        records.push_back(*record);
    }
    EXPECT_TRUE(stream.atEnd() && !stream.failed()) << file;
    return records;
}

// Reads every file back the way the ledger finds and reads them.
MonthRead ReadMonth(const std::string& base, int year, int month) {
    // The year folder comes from MakeYearFolder, the way the ledger finds it, so files written
    // where the ledger would not look fail to read back.
    const std::string yearFolder = MakeYearFolder(base, {year, month}).value();
    return {year, month, ReadSlips(SlipFilePath(yearFolder, {year, month})),
            ReadRecords<CarryForwardRecord>(CarryForwardFilePath(yearFolder, {year, month}, ""),
                                            ReadCarryForwardRecord)};
}

// Every sum and figure in these tests goes through this one conversion, so slip totals and
// carry-forward figures are compared in the same units.
long long Amount(const std::string& text) { return static_cast<long long>(ChangeSequence(text)); }

// Class codes 1, 2, 4 and 6 keep their balance on the credit side; every other code, such as 0, 3
// and 5, keeps it on the debit side.
bool IsCreditSide(const std::string& classCode) {
    return classCode == "1" || classCode == "2" || classCode == "4" || classCode == "6";
}

// Books written once for May 2025: June 2024 to May 2025, so the shown
// months cross the start of a fiscal year.
class DemoBooksTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // A folder of this process's own: CTest runs each case as a process
        // of its own, side by side.
        const auto dir = std::filesystem::path(testing::TempDir()) /
                         ("demo_books_test-" + std::to_string(getpid()));
        // The folder is cleared before writing, so files left by an earlier process with the same
        // id can't mix in. It is cleared again once everything is read, because the cases work
        // only from the copies in memory.
        std::filesystem::remove_all(dir);
        // books_ keeps what was generated, so each case can compare it with what came back from
        // disk.
        books_ = new DemoBooks(BuildDemoBooks(2025, 5, kSeed));
        WriteDemoBooks(dir, *books_);
        // The path helpers are given the folder with a trailing slash.
        const std::string base = dir.string() + "/";
        accounts_ = new std::vector<AccountRecord>(
            ReadRecords<AccountRecord>(AccountListPath(base), ReadAccountRecord));
        months_ = new std::vector<MonthRead>;
        for (const DemoMonthFiles& files : books_->months) {
            months_->push_back(ReadMonth(base, files.year, files.month));
        }
        std::filesystem::remove_all(dir);
    }

    // Maps each account name to its class code; if a name appears twice, the later record's code
    // wins.
    static std::map<std::string, std::string> ClassCodes() {
        std::map<std::string, std::string> codes;
        for (const AccountRecord& account : *accounts_) codes[account.name] = account.classCode;
        return codes;
    }

    // These are static so that SetUpTestSuite fills them once for every case in the suite.
    static inline DemoBooks* books_ = nullptr;
    static inline std::vector<AccountRecord>* accounts_ = nullptr;
    static inline std::vector<MonthRead>* months_ = nullptr;
};

// Besides the full round trip, this pins the list's size to a range and a few accounts to their
// class codes. It also requires exactly one "***" entry, which the slip check below forbids as a
// posting account.
TEST_F(DemoBooksTest, AccountListReadsBackAsWritten) {
    EXPECT_EQ(*accounts_, books_->accounts);
    EXPECT_GE(accounts_->size(), 55u);
    EXPECT_LE(accounts_->size(), 70u);
    const auto codes = ClassCodes();
    EXPECT_EQ(codes.count("***"), 1u);
    const std::pair<const char*, const char*> expected[] = {
        {"現金", "0"},       {"買掛金", "1"},     {"資本金", "2"},   {"繰越利益剰余金", "2"},
        {"仕入高", "3"},     {"売上高", "4"},     {"支払利息", "5"}, {"受取利息", "6"},
        {"仮受消費税", "1"}, {"仮払消費税", "0"},
    };
    for (const auto& [name, code] : expected) {
        SCOPED_TRACE(name);
        ASSERT_EQ(codes.count(name), 1u);
        EXPECT_EQ(codes.at(name), code);
    }
}

// Twelve months ending in May 2025 begin in June 2024, so the months shown cross April.
TEST_F(DemoBooksTest, TwelveMonthsUpToTheGivenMonth) {
    ASSERT_EQ(months_->size(), 12u);
    EXPECT_EQ(months_->front().year, 2024);
    EXPECT_EQ(months_->front().month, 6);
    EXPECT_EQ(months_->back().year, 2025);
    EXPECT_EQ(months_->back().month, 5);
}

// A read slip is compared by its lines, because each generated slip is stored as the lines that
// were written for it.
TEST_F(DemoBooksTest, SlipsAndCarryForwardsReadBackAsGenerated) {
    for (std::size_t m = 0; m < months_->size(); ++m) {
        const MonthRead& read = (*months_)[m];
        const DemoMonthFiles& written = books_->months[m];
        SCOPED_TRACE(MonthInForceText({read.year, read.month}));
        EXPECT_EQ(read.carryForwards, written.carryForwards);
        ASSERT_EQ(read.slips.size(), written.slips.size());
        for (std::size_t s = 0; s < read.slips.size(); ++s) {
            EXPECT_EQ(read.slips[s].lines, written.slips[s]) << "slip " << s;
        }
    }
}

// Within a line, an account and its amount are both present or both empty, and at least one side
// is filled. Each slip's debits must equal its credits and be above zero.
TEST_F(DemoBooksTest, EverySlipBalancesAndEveryLineIsComplete) {
    const auto codes = ClassCodes();
    for (const MonthRead& read : *months_) {
        SCOPED_TRACE(MonthInForceText({read.year, read.month}));
        // "/%02d/" gives, for example, "/05/" for May, so a line dated in another month fails.
        // Eight bytes hold it and its terminator for any month from 1 to 12.
        char monthSuffix[8];
        std::snprintf(monthSuffix, sizeof monthSuffix, "/%02d/", read.month);
        for (const Slip& slip : read.slips) {
            long long debit = 0;
            long long credit = 0;
            for (const SlipLine& line : slip.lines) {
                SCOPED_TRACE(line.description);
                debit += Amount(line.debitAmount);
                credit += Amount(line.creditAmount);
                EXPECT_EQ(line.debitAccount.empty(), line.debitAmount.text().empty());
                EXPECT_EQ(line.creditAccount.empty(), line.creditAmount.text().empty());
                EXPECT_FALSE(line.debitAccount.empty() && line.creditAccount.empty());
                EXPECT_FALSE(line.description.empty());
                EXPECT_NE(line.date.find(monthSuffix), std::string::npos) << line.date;
                for (const std::string* account : {&line.debitAccount, &line.creditAccount}) {
                    if (account->empty()) continue;
                    // Every posted account must be in the account list and must not be the "***"
                    // entry.
                    EXPECT_TRUE(codes.count(*account) && *account != "***") << *account;
                }
            }
            EXPECT_EQ(debit, credit);
            EXPECT_GT(debit, 0);
        }
    }
}

// Over all months, this gathers the slip shapes, the department codes used, and whether debit
// amounts carry thousands separators. Each month must also have between 300 and 600 lines.
TEST_F(DemoBooksTest, MonthsHoldTheUsualMixOfSlipsAndTexts) {
    std::set<std::string> shapes;
    std::set<std::string> departments;
    std::set<bool> groupedAmounts;
    for (const MonthRead& read : *months_) {
        std::size_t lines = 0;
        for (const Slip& slip : read.slips) {
            lines += slip.lines.size();
            int debits = 0;
            int credits = 0;
            for (const SlipLine& line : slip.lines) {
                debits += !line.debitAccount.empty();
                credits += !line.creditAccount.empty();
                departments.insert(line.departmentCode);
                groupedAmounts.insert(line.debitAmount.text().find(',') != std::string::npos);
            }
            // A slip's shape counts the lines that name a debit or a credit account; for example,
            // two debit lines and one credit line give "many/one".
            shapes.insert((debits > 1 ? "many" : "one") + std::string("/") +
                          (credits > 1 ? "many" : "one"));
        }
        EXPECT_GE(lines, 300u) << MonthInForceText({read.year, read.month});
        EXPECT_LE(lines, 600u) << MonthInForceText({read.year, read.month});
    }
    EXPECT_EQ(shapes, (std::set<std::string>{"one/one", "one/many", "many/one", "many/many"}));
    EXPECT_EQ(departments, (std::set<std::string>{"", "01", "02", "03", "04"}));
    // Both grouped and plain amounts must occur. An empty debit amount has no comma, so it counts
    // as plain.
    EXPECT_EQ(groupedAmounts, (std::set<bool>{false, true}));
}

// For each month after the first, this builds the expected carry-forwards per account from the
// previous month's carry-forwards plus every debit and credit posted in it. It then compares them
// as plain digits, the way std::to_string writes them.
TEST_F(DemoBooksTest, CarryForwardsAreLastMonthsPlusItsPostings) {
    for (std::size_t m = 1; m < months_->size(); ++m) {
        const MonthRead& previous = (*months_)[m - 1];
        const MonthRead& read = (*months_)[m];
        // April's figures are not March's sums, so April is checked in its own test.
        if (read.month == 4) continue;  // opening balances
        SCOPED_TRACE(MonthInForceText({read.year, read.month}));
        std::map<std::string, std::pair<long long, long long>> expected;
        for (const CarryForwardRecord& record : previous.carryForwards) {
            expected[record.name] = {Amount(record.debit), Amount(record.credit)};
        }
        for (const Slip& slip : previous.slips) {
            for (const SlipLine& line : slip.lines) {
                if (!line.debitAccount.empty())
                    expected[line.debitAccount].first += Amount(line.debitAmount);
                if (!line.creditAccount.empty())
                    expected[line.creditAccount].second += Amount(line.creditAmount);
            }
        }
        // The sizes must match too, so an account first posted last month has to appear in this
        // month's carry-forwards.
        ASSERT_EQ(read.carryForwards.size(), expected.size());
        for (const CarryForwardRecord& record : read.carryForwards) {
            SCOPED_TRACE(record.name);
            EXPECT_EQ(record.debit, std::to_string(expected.at(record.name).first));
            EXPECT_EQ(record.credit, std::to_string(expected.at(record.name).second));
        }
    }
}

TEST_F(DemoBooksTest, AprilOpensEveryAccountOnItsSideAndBalances) {
    const auto codes = ClassCodes();
    // Of the months June 2024 to May 2025, index 10 is April 2025; the ASSERT stops the test if
    // that no longer holds.
    const MonthRead& april = (*months_)[10];
    ASSERT_EQ(april.month, 4);
    long long debits = 0;
    long long credits = 0;
    for (const CarryForwardRecord& record : april.carryForwards) {
        SCOPED_TRACE(record.name);
        const bool creditSide = IsCreditSide(codes.at(record.name));
        // A credit-side account opens with a debit of "0", and a debit-side account with a credit
        // of "0".
        EXPECT_EQ(creditSide ? record.debit : record.credit, "0");
        // Codes compare as strings, so with one-character codes this picks every code from "3" up.
        if (codes.at(record.name) >= "3") {
            EXPECT_EQ(record.debit.text() + record.credit.text(),
                      "00");  // profit and loss start at zero
        }
        debits += Amount(record.debit);
        credits += Amount(record.credit);
    }
    // Summed over all accounts, opening debits must equal opening credits, and at least something
    // must be open.
    EXPECT_EQ(debits, credits);
    EXPECT_GT(debits, 0);
}

TEST_F(DemoBooksTest, BalancesStayOnTheirSides) {
    const auto codes = ClassCodes();
    for (const MonthRead& read : *months_) {
        SCOPED_TRACE(MonthInForceText({read.year, read.month}));
        for (const CarryForwardRecord& record : read.carryForwards) {
            // For example, debit 500 and credit 200 give 300. That is fine on the debit side, but
            // on the credit side it is negated to -300 and fails.
            const long long balance = Amount(record.debit) - Amount(record.credit);
            EXPECT_GE(IsCreditSide(codes.at(record.name)) ? -balance : balance, 0) << record.name;
        }
    }
}

// Two builds with the same month and seed must match in accounts, slips and carry-forwards. A
// build with kSeed + 1 must differ, at least in the last month's slips.
TEST(DemoBooks, SameMonthAndSeedGiveTheSameBooks) {
    const DemoBooks first = BuildDemoBooks(2025, 5, kSeed);
    const DemoBooks again = BuildDemoBooks(2025, 5, kSeed);
    const DemoBooks otherSeed = BuildDemoBooks(2025, 5, kSeed + 1);
    EXPECT_TRUE(first.accounts == again.accounts);
    ASSERT_EQ(first.months.size(), again.months.size());
    for (std::size_t m = 0; m < first.months.size(); ++m) {
        EXPECT_EQ(first.months[m].slips, again.months[m].slips);
        EXPECT_EQ(first.months[m].carryForwards, again.months[m].carryForwards);
    }
    EXPECT_NE(first.months.back().slips, otherSeed.months.back().slips);
}

// When the twelve months are exactly one fiscal year, the first file shown is
// the first April, whose carry-forwards are the company's opening balances.
TEST(DemoBooks, FiscalYearShownWholeStartsFromTheOpeningBalances) {
    // Ending in March 2026 gives April 2025 to March 2026, one whole fiscal year, so the first
    // month is April.
    const DemoBooks books = BuildDemoBooks(2026, 3, kSeed);
    ASSERT_EQ(books.months.size(), 12u);
    const DemoMonthFiles& april = books.months.front();
    EXPECT_EQ(april.year, 2025);
    EXPECT_EQ(april.month, 4);
    const CarryForwardRecord cash{"現金", "320000", "0"};
    const CarryForwardRecord capital{"資本金", "0", "10000000"};
    const CarryForwardRecord sales{"売上高", "0", "0"};
    // Each expected record must occur exactly once among April's carry-forwards; the other
    // accounts are not checked here.
    for (const CarryForwardRecord& expected : {cash, capital, sales}) {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(std::count(april.carryForwards.begin(), april.carryForwards.end(), expected), 1);
    }
}

}  // namespace
