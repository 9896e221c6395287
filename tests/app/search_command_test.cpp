// --search over a few months of books: each condition at its edges, the
// conditions together, folding, months across the ends of the fiscal and
// the calendar year, a month without a slip file, and every error.
#include "search_command.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "books_fixture.h"
#include "command_line.h"
#include "shell_command.h"

namespace {

// March 2025 closes a fiscal year and December 2025 a calendar year; May
// 2025 has no slip file.
void WriteSearchBooks(const TempBooks& books) {
    // The single March line falls on the fiscal year's last day, so cases spanning
    // 2025-03..2025-04 cross that year's end. Its department "1" is matched by --department 1
    // together with the "01" of April's second line.
    books.slips("2025:03",
                {Line("2025/03/31", "55,000", "仕入", "サトウ商店", "現金", "55,000", "", "1")});
    books.slips(
        "2025:04",
        {Line("2025/04/01", "55,000", "旅費交通費", "ｻﾄｳ ﾀｸｼｰ", "現金", "55,000", "ｶﾞｿﾘﾝ", "2"),
         Line("2025/04/15", "100,000", "普通預金", "ＡＢＣ商事 入金", "売掛金", "100,000", "No.12",
              "01"),
         Line("2025/04/15", "1,000", "現金", "入金", "", ""),
         Line("2025/04/15", "", "", "売上分", "売上", "1,000"),
         Line("2025/04/x", "54,999", "消耗品費", "文具", "現金", "54,999"),
         Line("2025/04/30", "55,001", "消耗品費", "ｺﾋﾟｰ用紙", "現金", "55,001", "", "3")});
    // Entered in June under a day of May: its date is the file's, 2025-06-10.
    books.slips("2025:06", {Line("2025/05/10", "10", "雑費", "切手", "現金", "10")});
    // This line closes the calendar year. It holds the only kanji name, 佐藤, and the highest
    // department, 4.
    books.slips("2025:12",
                {Line("2025/12/31", "30,000", "交際費", "佐藤様 歳暮", "現金", "30,000", "", "4")});
    // One January line has a negative amount, and one has the text "abc", which the ledger counts
    // as 0; ..0 finds both. The tab inside 返金 must print as U+FFFD. " 現金 " with spaces must still
    // be found by --account 現金.
    books.slips("2026:01", {Line("2026/01/01", "-5,000", "現金", "返\t金", "雑収入", "-5,000"),
                            Line("2026/01/05", "abc", " 現金 ", "サトウ", "売上", "abc")});
}

// The status follows the program's convention seen in these cases: 0 when lines are found, 1 when
// none are, 2 for a bad argument or an unreadable file.
struct Outcome {
    // The exit status, following the 0, 1 or 2 convention described above.
    int status;
    std::string out, err;
};

// What the program does with `arguments` after --base, run in process.
Outcome RunSearch(const TempBooks& books, std::vector<std::string> arguments) {
    // A parse error never reaches the books. It gives status 2 and the same "mototyou: " line the
    // executable prints in TheProgramExitsZeroOneOrTwo.
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.error.empty()) return {2, "", "mototyou: " + parsed.error + "\n"};
    // Both streams are captured in memory, so a case can require stderr to stay empty while stdout
    // holds the found lines.
    std::ostringstream out, err;
    // The search reads the books through basicPath(), while the command-line --base is given
    // base().
    const int status = RunSearchCommand(parsed.options, books.basicPath(), out, err);
    return {status, out.str(), err.str()};
}

// The months and line numbers of the printed lines.
std::vector<std::string> Found(const std::string& out) {
    // The result lists places in printed order, so the cases also fix the order of the lines:
    // month by month, then by line number.
    std::vector<std::string> places;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        // Each printed line begins "YYYY-MM\tN\t". The first tab is at index 7, so the search for
        // the second starts at 8. For "2025-04\t3\t2025/04/15…", substr keeps "2025-04\t3".
        const std::size_t second = line.find('\t', 8);
        // Replacing the tab at index 7 with a colon turns "2025-04\t3" into "2025-04:3", the form
        // the cases list.
        places.push_back(line.substr(0, second).replace(7, 1, ":"));
    }
    return places;
}

using Places = std::vector<std::string>;

// All cases share one set of books written once. Each case prepends --search to its own arguments.
TEST(SearchCommand, FindsTheLinesThatMeetEveryCondition) {
    const TempBooks books;
    WriteSearchBooks(books);
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        Places found;
    };
    // The expected places are the month and the line number within that month's slip file, counted
    // from 1.
    const Case cases[] = {
        {"no condition: every line, a month without a file adds nothing",
         {"--from", "2025-03", "--to", "2026-01"},
         {"2025-03:1", "2025-04:1", "2025-04:2", "2025-04:3", "2025-04:4", "2025-04:5", "2025-04:6",
          "2025-06:1", "2025-12:1", "2026-01:1", "2026-01:2"}},
        {"months outside the range are not read",
         {"--from", "2025-05", "--to", "2025-11"},
         {"2025-06:1"}},
        {"date range with both ends included, an unreadable day left out",
         {"--from", "2025-04", "--to", "2025-04", "--date", "2025-04-15..2025-04-30"},
         {"2025-04:2", "2025-04:3", "2025-04:4", "2025-04:6"}},
        {"date range open at its end",
         {"--from", "2025-04", "--to", "2025-06", "--date", "2025-04-16.."},
         {"2025-04:6", "2025-06:1"}},
        {"date range open at its start, across the fiscal year's end",
         {"--from", "2025-03", "--to", "2025-04", "--date", "..2025-04-01"},
         {"2025-03:1", "2025-04:1"}},
        {"one date alone",
         {"--from", "2025-03", "--to", "2026-01", "--date", "2025-12-31"},
         {"2025-12:1"}},
        {"a day is the slip file's month, whatever the date field's month",
         {"--from", "2025-03", "--to", "2026-01", "--date", "2025-06-10"},
         {"2025-06:1"}},
        {"a range across the calendar year's end",
         {"--from", "2025-03", "--to", "2026-01", "--date", "2025-12-31..2026-01-01"},
         {"2025-12:1", "2026-01:1"}},
        {"exact amount on either side, across the fiscal year's end",
         {"--from", "2025-03", "--to", "2025-04", "--amount", "55000"},
         {"2025-03:1", "2025-04:1"}},
        {"amount range with both ends included, commas allowed",
         {"--from", "2025-03", "--to", "2026-01", "--amount", "54,999..55000"},
         {"2025-03:1", "2025-04:1", "2025-04:5"}},
        {"amount range open at its end",
         {"--from", "2025-04", "--to", "2025-04", "--amount", "55001.."},
         {"2025-04:2", "2025-04:6"}},
        {"amount range open at its start: negative amounts, and text the ledger counts as 0",
         {"--from", "2025-12", "--to", "2026-01", "--amount", "..0"},
         {"2026-01:1", "2026-01:2"}},
        {"an empty amount is no amount, the other side still counts",
         {"--from", "2025-04", "--to", "2025-04", "--amount", "..1000"},
         {"2025-04:3", "2025-04:4"}},
        {"account on either side, trimmed as the ledger compares names, across the "
         "calendar year's end",
         {"--from", "2025-12", "--to", "2026-01", "--account", "現金"},
         {"2025-12:1", "2026-01:1", "2026-01:2"}},
        {"account given with spaces",
         {"--from", "2025-04", "--to", "2025-04", "--account", " 売上\u3000"},
         {"2025-04:4"}},
        {"half-width katakana finds full-width and half-width",
         {"--from", "2025-03", "--to", "2026-01", "--text", "ｻﾄｳ"},
         {"2025-03:1", "2025-04:1", "2026-01:2"}},
        {"full-width katakana finds half-width",
         {"--from", "2025-03", "--to", "2026-01", "--text", "タクシー"},
         {"2025-04:1"}},
        {"voiced half-width kana in 補助",
         {"--from", "2025-03", "--to", "2026-01", "--text", "ガソリン"},
         {"2025-04:1"}},
        {"letters and digits of either width and case",
         {"--from", "2025-03", "--to", "2026-01", "--text", "abc", "--text", "ｎｏ.１２"},
         {"2025-04:2"}},
        {"full-width punctuation folds as well",
         {"--from", "2025-03", "--to", "2026-01", "--text", "Ｎｏ．１２"},
         {"2025-04:2"}},
        {"every word must occur",
         {"--from", "2025-03", "--to", "2026-01", "--text", "サトウ", "--text", "ﾀｸｼｰ"},
         {"2025-04:1"}},
        {"kanji by itself",
         {"--from", "2025-03", "--to", "2026-01", "--text", "佐藤"},
         {"2025-12:1"}},
        {"department as the ledger reads its code",
         {"--from", "2025-03", "--to", "2026-01", "--department", "1"},
         {"2025-03:1", "2025-04:2"}},
        {"the last department",
         {"--from", "2025-03", "--to", "2026-01", "--department", "4"},
         {"2025-12:1"}},
        {"every condition together",
         {"--from", "2025-03", "--to", "2026-01", "--date", "2025-04-01..2025-04-30", "--amount",
          "50000..60000", "--account", "現金", "--text", "サトウ", "--department", "2"},
         {"2025-04:1"}},
        {"conditions that each match but not together",
         {"--from", "2025-03", "--to", "2026-01", "--amount", "55000", "--department", "3"},
         {}},
    };
    // Each case runs in a fresh RunSearch, so no condition carries over from the previous case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = {"--search"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const Outcome run = RunSearch(books, arguments);
        EXPECT_EQ(Found(run.out), c.found);
        // Status 1 is expected exactly when a case expects nothing found, and 0 otherwise.
        EXPECT_EQ(run.status, c.found.empty() ? 1 : 0);
        // Neither a match nor its absence writes anything to stderr.
        EXPECT_EQ(run.err, "");
    }
}

// A 売掛金 line of 208,670 whose other side is 189,700 (a discount on its
// own line): searched with the account, only the account's side counts.
TEST(SearchCommand, WithAnAccountTheAmountIsTheOneOnItsSide) {
    // These books are separate from WriteSearchBooks, so the side-dependent amounts are not mixed
    // with the other cases' lines.
    const TempBooks books;
    books.slips("2025:04", {Line("2025/04/10", "189,700", "普通預金", "入金", "売掛金", "208,670"),
                            Line("2025/04/10", "18,970", "売上値引", "値引", "", ""),
                            Line("2025/04/20", "150", "現金", "振替", "現金", "150,000")});
    struct Case {
        const char* name;
        std::vector<std::string> conditions;
        Places found;
    };
    const Case cases[] = {
        {"the account's side is outside the range",
         {"--account", "売掛金", "--amount", "100000..200000"},
         {}},
        {"the account's side is inside it",
         {"--account", "売掛金", "--amount", "208670"},
         {"2025-04:1"}},
        {"the other account, on the other side",
         {"--account", "普通預金", "--amount", "100000..200000"},
         {"2025-04:1"}},
        {"without an account either side counts",
         {"--amount", "100000..200000"},
         {"2025-04:1", "2025-04:3"}},
        {"an account on both sides: either side counts",
         {"--account", "現金", "--amount", "150000"},
         {"2025-04:3"}},
        {"an account on both sides, neither amount in range",
         {"--account", "現金", "--amount", "1000..2000"},
         {}},
    };
    // Every case searches April alone. Only the conditions vary.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The month range is the same for all cases, so a case's result depends only on its
        // conditions.
        std::vector<std::string> arguments = {"--search", "--from", "2025-04", "--to", "2025-04"};
        arguments.insert(arguments.end(), c.conditions.begin(), c.conditions.end());
        EXPECT_EQ(Found(RunSearch(books, arguments).out), c.found);
    }
}

// The output fields are: month, line number, date, debit account and amount, credit account and
// amount, text, 補助, then department. Empty 補助 and department leave two trailing tabs.
TEST(SearchCommand, PrintsTheFieldsAsFiledTrimmedWithControlsShown) {
    const TempBooks books;
    WriteSearchBooks(books);
    const Outcome run =
        RunSearch(books, {"--search", "--from", "2026-01", "--to", "2026-01", "--account", "現金"});
    // " 現金 " prints trimmed as 現金, while "abc" prints as filed even though it counts as 0 when
    // compared.
    EXPECT_EQ(run.out,
              "2026-01\t1\t2026/01/01\t現金\t-5,000\t雑収入\t-5,000\t返\uFFFD金\t\t\n"
              "2026-01\t2\t2026/01/05\t現金\tabc\t売上\tabc\tサトウ\t\t\n");
    // The word "No.12" is found in 補助. Department "01" prints as filed, not as the 1 it is read
    // as.
    const Outcome withDepartment =
        RunSearch(books, {"--search", "--from", "2025-04", "--to", "2025-04", "--text", "No.12"});
    EXPECT_EQ(withDepartment.out,
              "2025-04\t2\t2025/04/15\t普通預金\t100,000\t売掛金\t100,000\tＡＢＣ商事 入金\tNo."
              "12\t01\n");
}

// Each bad argument must give exit 2, exactly one stderr line prefixed "mototyou: ", and empty
// stdout.
TEST(SearchCommand, BadArgumentsAreOneLineAndExitTwo) {
    const TempBooks books;
    WriteSearchBooks(books);
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string err;
    };
    // Several cases sit just past a limit: month 13, department 0 and 5 around 1〜4, 2025-02-29 in
    // a non-leap year, and a three-ended date range.
    const Case cases[] = {
        {"no --from", {"--search", "--to", "2025-04"}, "--search には --from YYYY-MM が要ります"},
        {"no --to", {"--search", "--from", "2025-04"}, "--search には --to YYYY-MM が要ります"},
        {"a month that is not YYYY-MM",
         {"--search", "--from", "2025-4", "--to", "2025-05"},
         "月の書き方が違います: 2025-4（YYYY-MM、月は 01〜12）"},
        {"month 13",
         {"--search", "--from", "2025-04", "--to", "2025-13"},
         "月の書き方が違います: 2025-13（YYYY-MM、月は 01〜12）"},
        {"months that end before they start",
         {"--search", "--from", "2025-04", "--to", "2025-03"},
         "--to 2025-03 が --from 2025-04 より前です"},
        {"a date range that ends before it starts",
         {"--search", "--from", "2025-04", "--to", "2025-04", "--date", "2025-04-30..2025-04-01"},
         "日付の範囲の終わりが始めより前です: 2025-04-30..2025-04-01"},
        {"a day the month does not have",
         {"--search", "--from", "2025-04", "--to", "2025-04", "--date", "2025-02-29.."},
         "日付の範囲の書き方が違います: 2025-02-29..（YYYY-MM-DD..YYYY-MM-DD）"},
        {"a date without dashes",
         {"--search", "--from", "2025-04", "--to", "2025-04", "--date", "20250401"},
         "日付の範囲の書き方が違います: 20250401（YYYY-MM-DD..YYYY-MM-DD）"},
        {"a date range of three ends",
         {"--search", "--from", "2025-04", "--to", "2025-04", "--date",
          "2025-04-01..2025-04-02..2025-04-03"},
         "日付の範囲の書き方が違います: 2025-04-01..2025-04-02..2025-04-03"
         "（YYYY-MM-DD..YYYY-MM-DD）"},
        {"an amount with a fraction",
         {"--search", "--from", "2025-04", "--to", "2025-04", "--amount", "12.5"},
         "金額の範囲の書き方が違います: 12.5（円単位の整数で MIN..MAX）"},
        {"an amount that is no number",
         {"--search", "--from", "2025-04", "--to", "2025-04", "--amount", "..lots"},
         "金額の範囲の書き方が違います: ..lots（円単位の整数で MIN..MAX）"},
        {"an amount range that ends before it starts",
         {"--search", "--from", "2025-04", "--to", "2025-04", "--amount", "100..1"},
         "金額の範囲の終わりが始めより前です: 100..1"},
        {"department 0",
         {"--search", "--from", "2025-04", "--to", "2025-04", "--department", "0"},
         "部門が範囲の外です: 0（1〜4）"},
        {"department 5",
         {"--search", "--from", "2025-04", "--to", "2025-04", "--department", "5"},
         "部門が範囲の外です: 5（1〜4）"},
        {"an option given twice",
         {"--search", "--from", "2025-04", "--to", "2025-04", "--amount", "1", "--amount", "2"},
         "--amount が二度指定されています"},
        {"a condition without --search",
         {"--month", "2025-04", "--check", "--text", "a"},
         "--text は --search と一緒にだけ使います"},
        {"--search with another mode",
         {"--search", "--accounts", "--from", "2025-04", "--to", "2025-04"},
         "--accounts と --search は一緒に指定できません"},
        {"--month with --search",
         {"--search", "--month", "2025-04", "--from", "2025-04", "--to", "2025-04"},
         "--month は --ledger、--pdf、--printer、--csv、--check、--trial-balance か --journal "
         "と一緒にだけ使います"},
        // Its bytes would match the middle of サ (E3 82 B5) in サトウ.
        {"a word of bytes that are not UTF-8",
         {"--search", "--from", "2025-03", "--to", "2026-01", "--text", "\x82\xB5"},
         "語の書き方が違います: \x82\xB5（UTF-8 の文字で）"},
    };
    // The books are written once for all cases, since no case here should read them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = RunSearch(books, c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "mototyou: " + c.err + "\n");
        // An error prints no found lines at all, not even lines from months that were read before
        // it.
        EXPECT_EQ(run.out, "");
    }
}

// The lines of a month are missing when its slip file cannot be read: the
// file is named and nothing else printed, as the ledger modes do.
TEST(SearchCommand, ASlipFileThatCannotBeReadIsOneLineAndExit2) {
    // Each case replaces December's slip file with something that cannot be read as one, and gives
    // the reason the message must name.
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path& file);
        std::string reason;
    };
    const Case cases[] = {
        {"a folder",
         [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
         "フォルダです"},
        {"larger than a data file may be",
         [](const std::filesystem::path& file) {
             // The temporary ofstream creates an empty file and closes it at the end of the
             // statement. resize_file then grows it to (128 << 20) + 1 = 134,217,729 bytes, one
             // byte over 128 MiB.
             std::ofstream{file};
             std::filesystem::resize_file(file, (std::uintmax_t{128} << 20) + 1);
         },
         "128 MiB より大きなファイルです"},
    };
    // Each case gets fresh books, because each one replaces the same file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempBooks books;
        WriteSearchBooks(books);
        // December's slip file lives in the year folder of "2025:12" under the name 振伝2025:12.
        const std::filesystem::path file = books.yearFolder("2025:12") / "振伝2025:12";
        // The file is removed first so that the folder case can create a directory at the same
        // path.
        std::filesystem::remove(file);
        c.make(file);
        // The range March–January includes December, so the unreadable file falls inside the
        // months the search reads.
        const Outcome run = RunSearch(books, {"--search", "--from", "2025-03", "--to", "2026-01"});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // The message names the file by its full path, followed by the case's reason.
        EXPECT_EQ(run.err, "mototyou: " + file.string() + " を読めません: " + c.reason + "\n");
    }
}

#ifdef MOTOTYOU_EXECUTABLE
// The program itself, for its exit statuses and its streams.
TEST(SearchCommand, TheProgramExitsZeroOneOrTwo) {
    // This test runs the built executable through a shell, so the exit status is the process's
    // own, not RunSearchCommand's return value.
    const TempBooks books;
    WriteSearchBooks(books);
    // The stderr file sits beside the base folder, so it is not written into the books.
    const std::string errFile = (books.base().parent_path() / "search-err").string();
    struct Case {
        const char* arguments;
        int status;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {"--search --from 2025-06 --to 2025-06", 0,
         "2025-06\t1\t2025/05/10\t雑費\t10\t現金\t10\t切手\t\t\n", ""},
        {"--search --from 2025-06 --to 2025-06 --text 切符", 1, "", ""},
        {"--search --from 2025-06", 2, "", "mototyou: --search には --to YYYY-MM が要ります\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        // The executable and base paths are single-quoted so that spaces in them survive the
        // shell. c.arguments is spliced in unquoted and splits at its spaces. DISPLAY is unset in
        // the child's environment, and 2> sends stderr to errFile.
        const std::string command = "env -u DISPLAY '" + std::string(MOTOTYOU_EXECUTABLE) +
                                    "' --base '" + books.base().string() + "' " + c.arguments +
                                    " 2>'" + errFile + "'";
        const ShellRun run = RunShell(command);
        // errFile is read after RunShell returns, once the shell has finished writing to it.
        std::ifstream errStream(errFile);
        const std::string err{std::istreambuf_iterator<char>(errStream), {}};
        // The case with a match expects 0, the case with no match expects 1, and the case missing
        // --to expects 2, with its message on stderr and nothing on stdout.
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(err, c.err);
    }
}
#endif

}  // namespace
