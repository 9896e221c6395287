/*
 * Tests for ledgers printed over a period and for how a --print value picks ledgers. RunMode
 * parses arguments as the command line would, then runs RunHeadless over the books and keeps
 * stdout and stderr as strings. The period tests compare a one-month period with --month output,
 * follow balances across a mismatched carry-forward and a month with no files, and check an
 * unknown account. The ChooseLedgers tests map --print values to posted, all or one account, with
 * a leading = taken as part of an account name, and then walk the chosen ledger with
 * ForEachLedger.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "books_fixture.h"
#include "command_line.h"
#include "headless_commands.h"
#include "ledger_choice.h"
#include "ledger_walk.h"

namespace {

void WriteAccounts(const TempBooks& books) {
    // Only these three buttons exist, so any other name, such as 雑収入 below, has no button.
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}, {"買掛金", "1", ""}});
}

struct Outcome {
    int status;
    std::string out, err;
};

Outcome RunMode(const TempBooks& books, const std::vector<std::string>& arguments) {
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    // A parse error fails the test, but RunHeadless still runs on whatever options were parsed.
    EXPECT_EQ(parsed.error, "");
    std::ostringstream out, err;
    const int status = RunHeadless(parsed.options, books.basicPath(), out, err);
    return {status, out.str(), err.str()};
}

TEST(HeadlessPeriodLedger, OneMonthReadsAsThatMonthsLedgerWithItsTotalsRenamed) {
    TempBooks books;
    WriteAccounts(books);
    WriteMayPostings(books);
    const Outcome month = RunMode(books, {"--month", "2014-05", "--ledger", "現金"});
    const Outcome period =
        RunMode(books, {"--from", "2014-05", "--to", "2014-05", "--ledger", "現金"});
    EXPECT_EQ(period.status, 0);
    EXPECT_EQ(period.err, "");
    std::string expected = month.out;
    // Only the first 当月合計 is renamed; a one-month ledger has a single total row, so the outputs
    // must otherwise match byte for byte.
    expected.replace(expected.find("当月合計"), std::string("当月合計").size(), "月計");
    EXPECT_EQ(period.out, expected);
}

// June has no files at all: that, not a carry-forward that differs, is said.
TEST(HeadlessPeriodLedger, RunsOnAcrossMonthsAndNamesABreakOnStderr) {
    TempBooks books;
    WriteAccounts(books);
    books.carryForwards("2014:04", {{"買掛金", "0", "1000"}});
    books.slips("2014:04", {Line("2014/04/30", "1,500", "買掛金", "支払", "現金", "1,500")});
    // May's file does not carry April on: 累計 there would be 1,500 / 1,000.
    books.carryForwards("2014:05", {{"買掛金", "0", "9000"}});
    books.slips("2014:05", {Line("2014/05/02", "2,000", "仕入", "仕入", "買掛金", "2,000")});
    const Outcome run =
        RunMode(books, {"--from", "2014-04", "--to", "2014-06", "--ledger", "買掛金"});
    EXPECT_EQ(run.status, 0);
    // 累計 runs on across months: April's credit 累計 is the 1,000 carried forward, and May's is 1,000
    // + 2,000 = 3,000, not May's file's 9,000. June, with no files, still prints an empty 月計 and
    // repeats 累計.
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
    // Both breaks are only warnings on stderr, and the status stays 0.
    EXPECT_EQ(
        run.err,
        "mototyou: ⚠ 2014年05月: 買掛金 の繰越が前の月までの累計と違います。残高は 2014年04月 "
        "から続けて数えています\n"
        "mototyou: ⚠ 2014年06月: この月の帳簿はありません\n");
}

TEST(HeadlessPeriodLedger, NameWithoutAButtonIsAnError) {
    TempBooks books;
    WriteAccounts(books);
    const Outcome run =
        RunMode(books, {"--from", "2014-04", "--to", "2014-05", "--ledger", "雑収入"});
    // An unknown name is refused with status 2 before anything is written to stdout.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "mototyou: 「雑収入」という科目ボタンはありません\n");
}

}  // namespace

namespace {

TEST(ChooseLedgers, PostedAllOrOneAccountAndTheNamesThatAreNone) {
    TempBooks books;
    books.accounts({{"現金", "0", ""},
                    {"***", "0", ""},
                    {"売上", "1", ""},
                    {"all", "0", ""},
                    {"posted", "0", ""},
                    {"=x", "0", ""}});
    const Books read(books.basicPath());
    const Period quarter{{2014, 4}, {2014, 6}};
    struct Case {
        const char* name;
        std::optional<std::string> print;
        AccountChoice accounts;
        std::string account;
        std::string err;
    };
    // In the error cases the choice and account are left default, and they are never checked,
    // because the loop skips to the next case.
    const Case cases[] = {
        {"posted by default", std::nullopt, AccountChoice::Posted, "", ""},
        {"every account", "all", AccountChoice::All, "", ""},
        {"one account", "売上", AccountChoice::One, "売上", ""},
        {"the placeholder", "***", {}, {}, "mototyou: 科目ボタン「***」は押せません\n"},
        {"no such button", "雑費", {}, {}, "mototyou: 「雑費」という科目ボタンはありません\n"},
        {"= before a name names that account", "=売上", AccountChoice::One, "売上", ""},
        {"an account named all", "=all", AccountChoice::One, "all", ""},
        {"an account named posted", "=posted", AccountChoice::One, "posted", ""},
        {"an account whose name starts with =", "==x", AccountChoice::One, "=x", ""},
        {"= before the placeholder", "=***", {}, {}, "mototyou: 科目ボタン「***」は押せません\n"},
        {"= before no such name",
         "=雑費",
         {},
         {},
         "mototyou: 「雑費」という科目ボタンはありません\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream err;
        const std::optional<LedgerSelection> selection =
            ChooseLedgers(c.print, read.AccountButtons(), quarter, err);
        EXPECT_EQ(err.str(), c.err);
        // A selection comes back exactly when no message was written.
        ASSERT_EQ(selection.has_value(), c.err.empty());
        if (!selection) continue;
        EXPECT_EQ(selection->period, quarter);
        EXPECT_EQ(selection->accounts, c.accounts);
        EXPECT_EQ(selection->account, c.account);
    }
}

// The one account chosen is walked with its button's class.
TEST(ChooseLedgers, OneAccountHasItsButtonsClass) {
    TempBooks books;
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}});
    Books read(books.basicPath());
    std::ostringstream err;
    const std::optional<LedgerSelection> selection =
        ChooseLedgers("売上", read.AccountButtons(), {{2014, 4}, {2014, 6}}, err);
    ASSERT_TRUE(selection.has_value());
    std::vector<std::string> names;
    EXPECT_TRUE(ForEachLedger(read, *selection, [&](const Ledger& ledger) {
        names.push_back(ledger.account);
        // 売上 is written with "1" in the accounts file and comes back with accountClass 2.
        EXPECT_EQ(ledger.accountClass, 2);
        return true;
    }));
    // Over a whole quarter only the chosen account's ledger is walked.
    EXPECT_EQ(names, std::vector<std::string>{"売上"});
}

}  // namespace
