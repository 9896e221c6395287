// --trial-balance and --journal as the program runs them: its streams, its
// exit status and the file it writes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "books_fixture.h"
#include "shell_command.h"
#include "trial_balance_fixture.h"
#include "write_failure.h"

namespace fs = std::filesystem;

namespace {

// Everything one run leaves to check: the shell's exit status, what the program printed to
// standard output, and its error output as read back from the file it was redirected to.
struct Outcome {
    int status;
    std::string out, err;
};

// Reads in binary mode so the UTF-8 text compares byte for byte with the expected strings; a file
// that cannot be opened yields an empty string rather than an error.
std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the program without a display on the books, with the variables
// `environment` sets ("LC_ALL=en_US.UTF-8"); its error output goes to a file
// beside the books.
Outcome RunProgram(const TempBooks& books, const std::string& arguments,
                   const std::string& environment = "") {
    // The error file sits in the books' parent folder, outside the books themselves, and the 2>
    // redirection truncates it on every run, so each Outcome carries only that run's error output.
    const fs::path errFile = books.base().parent_path() / "mototyou-err";
    // env drops the display variables before the program starts; `environment` lands between those
    // options and the executable, so an assignment such as LC_ALL=... is set for the program
    // alone. The executable and base path are quoted, but `arguments` is pasted as is so one
    // string can hold several options, which means callers must quote any path they pass.
    const ShellRun run =
        RunShell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + environment + " " +
                 Quoted(MOTOTYOU_EXECUTABLE) + " --base " + Quoted(books.base().string()) + " " +
                 arguments + " 2>" + Quoted(errFile.string()));
    // The error file is read only after RunShell has returned, once the program has finished
    // writing it.
    return {run.status, run.out, ReadWhole(errFile)};
}

// The line naming June's carry-forward of 売上, the running figures going on
// from `first`.
std::string SalesBreak(const std::string& first) {
    // The text must match the program's warning exactly, trailing newline included, because the
    // tests compare the whole error output.
    return "mototyou: ⚠ 2014年06月: 売上 の繰越が前の月までの累計と違います。残高は " + first +
           " から続けて数えています\n";
}

// Each row holds an account's name, a number, then four figures whose arithmetic the cases fix:
// for 現金 1000 + 600 − 1320 = 280, while 買掛金 counts the other way, 400 − 1000 + 0 = −600. The
// totals row sums only the second and third figures (600 + 1000 + 300 + 20 = 1920 and 1320 + 500 =
// 1820) and leaves the other fields empty.
TEST(TrialBalanceCommand, PrintsEachAccountThenTheTotals) {
    struct Case {
        const char* arguments;
        std::string out, err;
    };
    // With --monthly each row ends in one balance per month and there is no totals row: --month
    // 2014-06 gives April, May and June (現金 280, 260, 460, matching the plain April and April–June
    // runs), and --from 2014-05 gives May and June. Only ranges reaching June print the 売上
    // warning, naming the range's first month as where counting starts.
    const Case cases[] = {
        {"--month 2014-04 --trial-balance",
         "現金\t1\t1000\t600\t1320\t280\n"
         "買掛金\t2\t400\t1000\t0\t-600\n"
         "資本金\t3\t600\t0\t0\t600\n"
         "仕入\t4\t0\t300\t0\t300\n"
         "売上\t5\t0\t0\t500\t500\n"
         "支払利息\t6\t0\t20\t0\t20\n"
         "受取利息\t7\t0\t0\t0\t0\n"
         "仮勘定\t10\t0\t0\t0\t0\n"
         "未使用\t1\t0\t0\t0\t0\n"
         "合計\t\t\t1920\t1820\t\n",
         ""},
        {"--from 2014-04 --to 2014-06 --trial-balance",
         "現金\t1\t1000\t850\t1390\t460\n"
         "買掛金\t2\t400\t1000\t0\t-600\n"
         "資本金\t3\t600\t0\t0\t600\n"
         "仕入\t4\t0\t300\t0\t300\n"
         "売上\t5\t0\t0\t700\t700\n"
         "支払利息\t6\t0\t20\t0\t20\n"
         "受取利息\t7\t0\t0\t50\t50\n"
         "仮勘定\t10\t0\t70\t0\t70\n"
         "未使用\t1\t0\t0\t0\t0\n"
         "合計\t\t\t2240\t2140\t\n",
         SalesBreak("2014年04月")},
        {"--month 2014-06 --trial-balance --monthly",
         "現金\t1\t280\t260\t460\n"
         "買掛金\t2\t-600\t-600\t-600\n"
         "資本金\t3\t600\t600\t600\n"
         "仕入\t4\t300\t300\t300\n"
         "売上\t5\t500\t500\t700\n"
         "支払利息\t6\t20\t20\t20\n"
         "受取利息\t7\t0\t50\t50\n"
         "仮勘定\t10\t0\t70\t70\n"
         "未使用\t1\t0\t0\t0\n",
         SalesBreak("2014年04月")},
        {"--trial-balance --monthly --from 2014-05 --to 2014-06",
         "現金\t1\t260\t460\n"
         "買掛金\t2\t-600\t-600\n"
         "資本金\t3\t600\t600\n"
         "仕入\t4\t300\t300\n"
         "売上\t5\t500\t700\n"
         "支払利息\t6\t20\t20\n"
         "受取利息\t7\t50\t50\n"
         "仮勘定\t10\t70\t70\n"
         "未使用\t1\t0\t0\n",
         SalesBreak("2014年05月")},
    };
    // The books are written once and the same folder serves every case in turn.
    TempBooks books;
    WriteTrialBalanceBooks(books);
    for (const Case& c : cases) {
        // Names the failing case's arguments, since all cases share one test.
        SCOPED_TRACE(c.arguments);
        const Outcome run = RunProgram(books, c.arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(TrialBalanceCommand, AFigureThatCannotBeKnownIsTheMark) {
    TempBooks books;
    WriteTrialBalanceBooks(books);
    // Gives 現金 a debit and 売上 a credit of a figure the program cannot read. 現金's debit and the
    // balance derived from it print as the mark, and because the line carries that figure on both
    // sides, both totals become the mark as well.
    books.slips("2014:04", {Line("2014/04/10", "1e5", "現金", "読めない", "売上", "1e5")});
    const Outcome run = RunProgram(books, "--month 2014-04 --trial-balance");
    EXPECT_EQ(run.status, 0);
    // Only the first row and the totals row are checked; getline drops the newline, hence none at
    // the end of the first expected line.
    std::istringstream lines(run.out);
    std::string first;
    std::getline(lines, first);
    EXPECT_EQ(first, "現金\t1\t1000\t#############\t0\t#############");
    EXPECT_NE(run.out.find("\n合計\t\t\t#############\t#############\t\n"), std::string::npos);
}

// Each bad set of options must end the run with status 2, print nothing to standard output and
// write exactly one prefixed line to the error output. The cases cover a range crossing the April
// start of a fiscal year, an end before the start, conflicting or repeated options, a missing
// partner option or file name, and a month outside 01–12 or without two digits.
TEST(TrialBalanceCommand, BadArgumentsAreOneLineAndExitTwo) {
    struct Case {
        const char* arguments;
        const char* err;
    };
    const Case cases[] = {
        {"--from 2014-03 --to 2014-04 --trial-balance",
         "期間 2014-03〜2014-04 "
         "は4月をまたいでいます。期間は一つの年度（4月〜3月）の中にしてください"},
        {"--from 2014-06 --to 2014-04 --journal j",
         "期間の終わりが始めより前です: --to 2014-04 が --from 2014-06 より前です"},
        {"--month 2014-04 --from 2014-04 --to 2014-05 --trial-balance",
         "--month は --from、--to と一緒に指定できません"},
        {"--from 2014-04 --trial-balance", "--from には --to YYYY-MM が要ります"},
        {"--to 2014-04 --journal j", "--to には --from YYYY-MM が要ります"},
        {"--month 2014-4 --trial-balance", "月の書き方が違います: 2014-4（YYYY-MM、月は 01〜12）"},
        {"--from 2014-04 --to 2014-13 --trial-balance --monthly",
         "月の書き方が違います: 2014-13（YYYY-MM、月は 01〜12）"},
        {"--trial-balance", "--trial-balance には --month YYYY-MM が要ります"},
        {"--month 2014-04 --journal", "--journal にはファイル名を指定してください"},
        {"--month 2014-04 --ledger 現金 --monthly",
         "--monthly は --trial-balance と一緒にだけ使います"},
        {"--month 2014-04 --trial-balance --journal j",
         "--trial-balance と --journal は一緒に指定できません"},
        {"--month 2014-04 --trial-balance --trial-balance",
         "--trial-balance が二度指定されています"},
    };
    TempBooks books;
    WriteTrialBalanceBooks(books);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome run = RunProgram(books, c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "mototyou: " + std::string(c.err) + "\n");
    }
    // The --journal j cases were refused, and no file named j appears under the books.
    EXPECT_FALSE(fs::exists(books.base() / "j"));
}

TEST(JournalCommand, WritesTheJournalAndNamesWhatItEvenedOut) {
    TempBooks books;
    WriteTrialBalanceBooks(books);
    // The journal goes beside the books, outside them.
    const fs::path journal = books.base().parent_path() / "books.journal";
    const Outcome run =
        RunProgram(books, "--from 2014-04 --to 2014-06 --journal " + Quoted(journal.string()));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    // The first line reports a slip whose ledger sides differed, 100 against 0, and that the
    // difference of 100 was booked to 貸借差額; the second counts the nine transactions written.
    EXPECT_EQ(run.err,
              "mototyou: 振伝2014:04 2014/04/28「雑収入入金」（5行目）: 元帳の借方 100 と貸方 0 "
              "の差 100 を「貸借差額」に書きました\n"
              "mototyou: 仕訳 9 件を " +
                  journal.string() + " に書きました\n");
    // The journal opens with the carried-forward balance dated at the start of the range; 1000 is
    // the same opening figure 現金 shows in the trial balance.
    const std::string opening = "2014-04-01 前期繰越\n    現金  1000\n";
    EXPECT_EQ(ReadWhole(journal).substr(0, opening.size()), opening);

    // A second run over the same path with an English locale must still exit 0; the messages
    // change language while slip names and account names stay as they are in the books.
    const Outcome english =
        RunProgram(books, "--from 2014-04 --to 2014-06 --journal " + Quoted(journal.string()),
                   "LC_ALL=en_US.UTF-8");
    EXPECT_EQ(english.status, 0);
    EXPECT_EQ(english.err,
              "mototyou: 振伝2014:04 2014/04/28「雑収入入金」（5行目）: the ledgers count debits "
              "100 and credits 0; the difference 100 went to 貸借差額\n"
              "mototyou: 9 transactions written to " +
                  journal.string() + "\n");
}

// A journal that cannot be written, or books that cannot be read, leave the
// file at the path as it was.
TEST(JournalCommand, WritesWholeOrNotAtAll) {
    TempBooks books;
    WriteTrialBalanceBooks(books);
    // A path that names an existing folder cannot take the journal.
    const fs::path folder = books.base().parent_path() / "a folder";
    fs::create_directories(folder);
    const Outcome onFolder =
        RunProgram(books, "--month 2014-04 --journal " + Quoted(folder.string()));
    // The refusal ends with status 2, and the message is the one WriteFailureMessage builds for
    // the folder cause, so the wording is shared with the code that writes.
    EXPECT_EQ(onFolder.status, 2);
    EXPECT_EQ(onFolder.err,
              "mototyou: " +
                  WriteFailureMessage(folder.string(), {WriteFailure::Cause::Folder, 0, {}, {}}) +
                  "\n");
    // Nothing was created inside the folder.
    EXPECT_TRUE(fs::is_empty(folder));

    const fs::path journal = books.base().parent_path() / "books.journal";
    // Earlier content that must survive the failed run.
    std::ofstream(journal) << "earlier\n";
    // Replacing May's slip file with a folder of the same name makes the books unreadable partway
    // through a range that includes May.
    const fs::path slips = books.yearFolder("2014:05") / "振伝2014:05";
    fs::remove(slips);
    fs::create_directories(slips);
    const Outcome unreadable =
        RunProgram(books, "--from 2014-04 --to 2014-06 --journal " + Quoted(journal.string()));
    EXPECT_EQ(unreadable.status, 2);
    // The message names the slip that could not be read; on failure the whole error output is
    // printed.
    EXPECT_NE(unreadable.err.find("振伝2014:05"), std::string::npos) << unreadable.err;
    // The earlier journal is left byte for byte as it was.
    EXPECT_EQ(ReadWhole(journal), "earlier\n");
}

}  // namespace
