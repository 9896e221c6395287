/*
 * Tests the headless --accounts and --ledger commands through RunHeadless with parsed options,
 * checking exit status, output and error text against fixed May 2014 books. When
 * MOTOTYOU_EXECUTABLE is defined, it also runs the built program through a shell with the display
 * variables removed. Those runs cover the same outputs end to end, plus option errors, help and
 * version. The expected texts fix the format: tab-separated fields, right-aligned padded figures
 * and one line per row, with control characters replaced by U+FFFD. Further checks show that
 * reading creates no folders and leaves data files unmodified.
 */
#include "headless_commands.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "books_fixture.h"
#include "command_line.h"
#include "help_texts.h"
#include "shell_command.h"

namespace {

// A small company's books for May 2014.
void WriteMay(const TempBooks& books) {
    // The button with an empty name holds row 4 of column 1, and --accounts leaves it out, so row
    // 4 is absent from kAccountsOfMay.
    books.accounts({{"現金", "0", ""},
                    {"売掛金", "0", ""},
                    {"売上", "1", ""},
                    {"", "0", ""},
                    {"仕入", "5", ""},
                    {"買掛金", "1", ""},
                    {"仮払消費税", "0", ""}});
    WriteMayPostings(books);
}

// Lines give column, row, name and a last field. In these books the last field is each account's
// second value plus one: "0" gives 1, "1" gives 2 and "5" gives 6.
const std::string kAccountsOfMay =
    "1\t1\t現金\t1\n"
    "1\t2\t売掛金\t1\n"
    "1\t3\t売上\t2\n"
    "1\t5\t仕入\t6\n"
    "1\t6\t買掛金\t2\n"
    "1\t7\t仮払消費税\t1\n";

// Debit side: balance = previous + debit − credit. For example 100,000 + 1,000 = 101,000, and
// 111,000 − 8,800 = 102,200. 当月合計 sums May only (11,000 and 8,800), while 累計 adds the carried
// 100,000 to the debit, giving 111,000.
const std::string kCashLedgerOfMay =
    "\t\t\t前　月　繰　越\t\t      100,000\t             \t      100,000\n"
    "05/07\t諸口\t\t入金\t\t        1,000\t            0\t      101,000\n"
    "05/12\t売上\t\t売上入金\t\t       10,000\t            0\t      111,000\n"
    "05/20\t買掛金\t01\t買掛金支払\t振込\t            0\t        8,800\t      102,200\n"
    "当月合計\t11,000\t8,800\n"
    "累計\t111,000\t8,800\n";

// Credit side: the balance grows with credits, 500,000 + 600 = 500,600. The carry-forward sits in
// the credit column, so the debit totals are empty.
const std::string kSalesLedgerOfMay =
    "\t\t\t前　月　繰　越\t\t             \t      500,000\t      500,000\n"
    "05/07\t現金\t\t売上分\t\t            0\t          600\t      500,600\n"
    "05/12\t現金\t\t売上入金\t\t            0\t       10,000\t      510,600\n"
    "当月合計\t\t10,600\n"
    "累計\t\t510,600\n";

// Nothing is carried into payables, so the carry-forward row's figure cells are empty. The final
// balance of 8,800 − 8,800 is printed as blanks rather than 0.
const std::string kPayablesLedgerOfMay =
    "\t\t\t前　月　繰　越\t\t\t\t\n"
    "05/03\t諸口\t\t商品仕入\t\t            0\t        8,800\t        8,800\n"
    "05/20\t現金\t01\t買掛金支払\t振込\t        8,800\t            0\t             \n"
    "当月合計\t8,800\t8,800\n"
    "累計\t8,800\t8,800\n";

struct Outcome {
    int status;
    std::string out, err;
};

Outcome RunOptions(const TempBooks& books, const std::vector<std::string>& arguments) {
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    EXPECT_EQ(parsed.error, "");
    std::ostringstream out, err;
    // The options come from the real parser, so these tests also depend on its accepting the
    // arguments.
    const int status = RunHeadless(parsed.options, books.basicPath(), out, err);
    return {status, out.str(), err.str()};
}

}  // namespace

TEST(HeadlessAccounts, ListsNamedButtonsDownEachColumn) {
    TempBooks books;
    WriteMay(books);
    const Outcome run = RunOptions(books, {"--accounts"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kAccountsOfMay);
    EXPECT_EQ(run.err, "");
}

TEST(HeadlessAccounts, MissingAccountListPrintsNothing) {
    TempBooks books;
    const Outcome run = RunOptions(books, {"--accounts"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    // Listing from books without an account list creates no data folder.
    EXPECT_FALSE(std::filesystem::exists(books.base() / "振替伝票データ"));
}

TEST(HeadlessLedger, PrintsTheLedgerAButtonClickShows) {
    struct Case {
        const char* name;
        std::string account, month, out;
    };
    // April's opening row reads 前期繰越 while other months read 前月繰越. A month without files still
    // prints the opening and both total rows, all with empty figures.
    const Case cases[] = {
        {"debit-side account", "現金", "2014-05", kCashLedgerOfMay},
        {"credit-side account", "売上", "2014-05", kSalesLedgerOfMay},
        {"credit-side account whose balance reaches zero", "買掛金", "2014-05",
         kPayablesLedgerOfMay},
        {"April without files", "現金", "2014-04",
         "\t\t\t前　期　繰　越\t\t\t\t\n当月合計\t\t\n累計\t\t\n"},
        {"a month without files", "現金", "2015-01",
         "\t\t\t前　月　繰　越\t\t\t\t\n当月合計\t\t\n累計\t\t\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        WriteMay(books);
        const Outcome run = RunOptions(books, {"--month", c.month, "--ledger", c.account});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
        // Reading creates nothing: the year folder is there only when the
        // books have one.
        EXPECT_EQ(std::filesystem::exists(books.base() / "振替伝票データ" / c.month.substr(0, 4)),
                  c.month.substr(0, 4) == "2014");
    }
}

TEST(HeadlessLedger, NameWithoutAButtonIsAnError) {
    TempBooks books;
    WriteMay(books);
    // An empty name is refused the same way as names that match no button.
    for (const std::string name : {"現", "雑収入", ""}) {
        SCOPED_TRACE(name);
        const Outcome run = RunOptions(books, {"--month", "2014-05", "--ledger", name});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "mototyou: 「" + name + "」という科目ボタンはありません\n");
    }
}

TEST(HeadlessLedger, PlaceholderButtonShowsNoLedger) {
    TempBooks books;
    WriteMay(books);
    // Replaces the account list with 現金 and the placeholder ***, which can be named but not
    // opened.
    books.accounts({{"現金", "0", ""}, {"***", "0", ""}});
    const Outcome run = RunOptions(books, {"--month", "2014-05", "--ledger", "***"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "mototyou: 科目ボタン「***」は押せません\n");
}

TEST(HeadlessLedger, YearsBeforeAThousandAreReadFromTheirFourDigitFolder) {
    TempBooks books;
    WriteMay(books);
    // Year 999 is stored and read under its zero-padded four-digit form.
    books.slips("0999:05", {Line("0999/05/12", "10,000", "現金", "売上入金", "売上", "10,000")});
    const Outcome run = RunOptions(books, {"--month", "0999-05", "--ledger", "現金"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "\t\t\t前　月　繰　越\t\t\t\t\n"
              "05/12\t売上\t\t売上入金\t\t       10,000\t            0\t       10,000\n"
              "当月合計\t10,000\t\n累計\t10,000\t\n");
    // Reading must not create a folder spelled without the padding.
    EXPECT_FALSE(std::filesystem::exists(books.base() / "振替伝票データ" / "999年"));
}

// Control characters in the data would drive the terminal and break the
// one-line-per-row, TAB-between-fields format.
TEST(HeadlessOutput, ControlCharactersInTheDataAreShownReplaced) {
    TempBooks books;
    const std::string name = "現\x1b[31m金";
    books.accounts({{name, "0", ""}, {std::string("売") + '\0' + "上", "1", ""}});
    books.slips("2014:05", {Line("2014/05/12", "10,000", name, "a\tb\nc\x7f\x1b[2J", "売上",
                                 "10,000", "補\r足")});
    const Outcome accounts = RunOptions(books, {"--accounts"});
    // ESC and NUL each become U+FFFD, while the printable rest of the escape sequence stays as it
    // is.
    EXPECT_EQ(accounts.out, "1\t1\t現\uFFFD[31m金\t1\n1\t2\t売\uFFFD上\t2\n");
    const Outcome ledger = RunOptions(books, {"--month", "2014-05", "--ledger", name});
    EXPECT_EQ(ledger.status, 0);
    // The tab, newline, DEL and ESC in the description and the CR in the extra field are each
    // replaced, so the row stays one line with eight cells.
    EXPECT_EQ(ledger.out,
              "\t\t\t前　月　繰　越\t\t\t\t\n"
              "05/12\t売上\t\ta\uFFFDb\uFFFDc\uFFFD\uFFFD[2J\t補\uFFFD足\t       10,000\t"
              "            0\t       10,000\n"
              "当月合計\t10,000\t\n累計\t10,000\t\n");
    const Outcome unknown = RunOptions(books, {"--month", "2014-05", "--ledger", "現\n金"});
    // The name echoed in the error is replaced the same way.
    EXPECT_EQ(unknown.err, "mototyou: 「現\uFFFD金」という科目ボタンはありません\n");
}

TEST(HeadlessLedger, DataFilesAreLeftUntouched) {
    TempBooks books;
    WriteMay(books);
    const auto slips = books.yearFolder("2014:05") / "振伝2014:05";
    // Size and modification time are taken before the run, so any write to the slip file would
    // change one of them.
    const auto size = std::filesystem::file_size(slips);
    const auto time = std::filesystem::last_write_time(slips);
    RunOptions(books, {"--month", "2014-05", "--ledger", "現金"});
    EXPECT_EQ(std::filesystem::file_size(slips), size);
    EXPECT_EQ(std::filesystem::last_write_time(slips), time);
}

#ifdef MOTOTYOU_EXECUTABLE
namespace {

// Runs the built program with no display in its environment; its error
// output goes to a file beside the books, which are the test's own.
Outcome RunProgram(const TempBooks& books, const std::string& arguments) {
    const std::string errFile = (books.base().parent_path() / "mototyou-err").string();
    // env -u removes the display variables so the program has to work without a display. The
    // arguments are pasted into the shell command as they are, so cases quote their own values, as
    // base does.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                std::string(MOTOTYOU_EXECUTABLE) + "' " + arguments + " 2>'" +
                                errFile + "'";
    const ShellRun shell = RunShell(command);
    Outcome run{shell.status, shell.out, ""};
    // The error output is read back from the file the shell redirected it to.
    std::ifstream err(errFile);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    return run;
}

}  // namespace

TEST(HeadlessProgram, PrintsWithoutADisplayAndExitsTwoOnBadOptions) {
    TempBooks books;
    WriteMay(books);
    const std::string base = "--base '" + books.base().string() + "'";
    struct Case {
        const char* name;
        std::string arguments;
        int status;
        std::string out, err;
    };
    // Successful runs exit 0 and print nothing to the error output. Bad options exit 2 with one
    // message line. The line-feed case shows that a newline in a refused month is replaced in the
    // echoed text.
    const Case cases[] = {
        {"ledger", base + " --month 2014-05 --ledger 現金", 0, kCashLedgerOfMay, ""},
        {"accounts", base + " --accounts", 0, kAccountsOfMay, ""},
        {"Qt's own options pass", base + " -platform offscreen --accounts -style=fusion", 0,
         kAccountsOfMay, ""},
        {"an unknown option", base + " -colour --accounts", 2, "",
         "mototyou: 知らないオプションです: -colour\n"},
        {"malformed month", base + " --month 2014-13 --ledger 現金", 2, "",
         "mototyou: 月の書き方が違います: 2014-13（YYYY-MM、月は 01〜12）\n"},
        {"ledger without a month", base + " --ledger 現金", 2, "",
         "mototyou: --ledger には --month YYYY-MM が要ります\n"},
        {"month with a line feed", base + " --month '2014\n05' --ledger 現金", 2, "",
         "mototyou: 月の書き方が違います: 2014\uFFFD05（YYYY-MM、月は 01〜12）\n"},
        {"unknown account", base + " --month 2014-05 --ledger 現", 2, "",
         "mototyou: 「現」という科目ボタンはありません\n"},
        {"a base folder that is not there", "--base /nonexistent/books --accounts", 2, "",
         "mototyou: --base のフォルダがありません: /nonexistent/books\n"},
        {"month with a period", base + " --month 2014-05 --from 2014-04 --to 2014-05 --ledger 現金",
         2, "", "mototyou: --month は --from、--to と一緒に指定できません\n"},
        {"a period without its end", base + " --from 2014-04 --ledger 現金", 2, "",
         "mototyou: --from には --to YYYY-MM が要ります\n"},
        {"a period without its start", base + " --to 2014-04 --ledger 現金", 2, "",
         "mototyou: --to には --from YYYY-MM が要ります\n"},
        {"a period crossing April", base + " --from 2014-03 --to 2014-04 --ledger 現金", 2, "",
         "mototyou: 期間 2014-03〜2014-04 は4月をまたいでいます。期間は一つの年度（4月〜3月）の中に"
         "してください\n"},
        {"a period ending before it starts", base + " --from 2014-06 --to 2014-05 --ledger 現金", 2,
         "", "mototyou: 期間の終わりが始めより前です: --to 2014-05 が --from 2014-06 より前です\n"},
        {"a malformed period month", base + " --from 2014-4 --to 2014-05 --ledger 現金", 2, "",
         "mototyou: 月の書き方が違います: 2014-4（YYYY-MM、月は 01〜12）\n"},
        {"help", "--help", 0, HelpPrintout(MototyouHelp(MessageLanguage::Japanese)), ""},
        {"version", "--version", 0, "総勘定元帳 3.0.0\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = RunProgram(books, c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}
#endif
