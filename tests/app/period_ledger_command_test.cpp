#include "period_ledger_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "books_fixture.h"
#include "command_line.h"
#include "headless_commands.h"
#include "period_choice.h"

namespace {

void WriteAccounts(const Books& books) {
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}, {"買掛金", "1", ""}});
}

struct Outcome {
    int status;
    std::string out, err;
};

Outcome RunMode(const Books& books, const std::vector<std::string>& arguments) {
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    EXPECT_EQ(parsed.error, "");
    std::ostringstream out, err;
    const int status = RunHeadless(parsed.options, books.basicPath(), out, err);
    return {status, out.str(), err.str()};
}

TEST(HeadlessPeriodLedger, OneMonthReadsAsThatMonthsLedgerWithItsTotalsRenamed) {
    Books books;
    WriteAccounts(books);
    WriteMayPostings(books);
    const Outcome month = RunMode(books, {"--month", "2014-05", "--ledger", "現金"});
    const Outcome period =
        RunMode(books, {"--from", "2014-05", "--to", "2014-05", "--ledger", "現金"});
    EXPECT_EQ(period.status, 0);
    EXPECT_EQ(period.err, "");
    std::string expected = month.out;
    expected.replace(expected.find("当月合計"), std::string("当月合計").size(), "月計");
    EXPECT_EQ(period.out, expected);
}

TEST(HeadlessPeriodLedger, RunsOnAcrossMonthsAndNamesABreakOnStderr) {
    Books books;
    WriteAccounts(books);
    books.carryForwards("2014:04", {{"買掛金", "0", "1000"}});
    books.slips("2014:04", {Line("2014/04/30", "1,500", "買掛金", "支払", "現金", "1,500")});
    // May's file does not carry April on: 累計 there would be 1,500 / 1,000.
    books.carryForwards("2014:05", {{"買掛金", "0", "9000"}});
    books.slips("2014:05", {Line("2014/05/02", "2,000", "仕入", "仕入", "買掛金", "2,000")});
    const Outcome run =
        RunMode(books, {"--from", "2014-04", "--to", "2014-06", "--ledger", "買掛金"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "\t\t\t前　期　繰　越\t\t             \t        1,000\t        1,000\n"
              "04/30\t現金\t\t支払\t\t        1,500\t            0\t          500\n"
              "月計\t1,500\t\n"
              "累計\t1,500\t1,000\n"
              "05/02\t仕入\t\t仕入\t\t            0\t        2,000\t        1,500\n"
              "月計\t\t2,000\n"
              "累計\t1,500\t3,000\n"
              "月計\t\t\n"
              "累計\t1,500\t3,000\n");
    EXPECT_EQ(run.err,
              "mototyou: ⚠ 2014年05月: the carry-forward of 買掛金 differs from the 累計 of the "
              "months before it; the running figures go on from 2014年04月\n"
              "mototyou: ⚠ 2014年06月: the carry-forward of 買掛金 differs from the 累計 of the "
              "months before it; the running figures go on from 2014年04月\n");
}

TEST(HeadlessPeriodLedger, NameWithoutAButtonIsAnError) {
    Books books;
    WriteAccounts(books);
    const Outcome run =
        RunMode(books, {"--from", "2014-04", "--to", "2014-05", "--ledger", "雑収入"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "mototyou: no account button is named \"雑収入\"\n");
}

}  // namespace

namespace {

TEST(ChoosePeriodLedgers, PostedAllOrOneAccountAndTheNamesThatAreNone) {
    Books books;
    books.accounts({{"現金", "0", ""}, {"***", "0", ""}, {"売上", "1", ""}});
    struct Case {
        const char* name;
        std::optional<std::string> print;
        std::vector<std::string> accounts;
        bool postedOnly;
        std::string err;
    };
    const Case cases[] = {
        {"posted by default", std::nullopt, {"現金", "売上"}, true, ""},
        {"every account", "all", {"現金", "売上"}, false, ""},
        {"one account, with its button's class", "売上", {"売上"}, false, ""},
        {"the placeholder",
         "***",
         {},
         false,
         "mototyou: the account button \"***\" cannot be clicked\n"},
        {"no such button", "雑費", {}, false, "mototyou: no account button is named \"雑費\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream err;
        const std::optional<PeriodChoice> choice =
            ChoosePeriodLedgers(c.print, books.basicPath(), err);
        EXPECT_EQ(err.str(), c.err);
        ASSERT_EQ(choice.has_value(), c.err.empty());
        if (!choice) continue;
        std::vector<std::string> names;
        for (const PeriodAccount& account : choice->accounts) names.push_back(account.name);
        EXPECT_EQ(names, c.accounts);
        EXPECT_EQ(choice->postedOnly, c.postedOnly);
        if (names == std::vector<std::string>{"売上"}) {
            EXPECT_EQ(choice->accounts[0].accountClass, 2);
        }
    }
}

}  // namespace
