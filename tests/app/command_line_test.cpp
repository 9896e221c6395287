/*
 * Tests ParseCommandLine with tables of cases. Each case gives an argument vector and the expected
 * error text, and when that error is empty it also gives the expected CommandLine fields. The
 * cases cover option values, Qt's own options being skipped together with their values, repeated
 * options, and modes that need a month or a --from/--to period. They also cover help and version
 * overriding the mode checks, the month format and the one-fiscal-year rule for periods.
 * PrintsText is checked beside the fields, so the tests also fix which modes print text to the
 * output stream.
 */
#include "command_line.h"

#include <gtest/gtest.h>

// Fields are compared only when the expected error is empty. In error cases the options column
// stays default and is never read.
TEST(ParseCommandLine, Cases) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string error;
        // Cases fill this in field order: base, accounts, month, ledger, pdf, print. Fields left
        // out keep their defaults.
        CommandLine options;
    };
    // An empty optional marks an absent month or ledger. The "ledger of an empty name" case
    // expects "" rather than none, so an empty ledger name still counts as given.
    const std::optional<std::string> none;
    // In "a Qt option takes its value even when it looks like ours", -qwindowtitle consumes
    // --accounts as its value, so accounts stays false. A trailing -platform with no value ends
    // the arguments without an error, and the --base given before it is kept.
    const Case cases[] = {
        {"nothing", {}, "", {}},
        {"base", {"--base", "/tmp/x"}, "", {"/tmp/x", false, none, none}},
        {"base without folder", {"--base"}, "--base にはフォルダを指定してください", {}},
        {"unknown option", {"--colour"}, "知らないオプションです: --colour", {}},
        {"unknown single-dash option", {"-colour"}, "知らないオプションです: -colour", {}},
        {"Qt's options pass with their values",
         {"-platform", "offscreen", "--base", "b", "-style=fusion", "-reverse", "--geometry",
          "800x600+0+0", "-stylesheet", "a.qss"},
         "",
         {"b", false, none, none}},
        {"a Qt option takes its value even when it looks like ours",
         {"-qwindowtitle", "--accounts"},
         "",
         {"", false, none, none}},
        {"a Qt option without its value ends the arguments",
         {"--base", "b", "-platform"},
         "",
         {"b", false, none, none}},
        {"accounts", {"--base", "b", "--accounts"}, "", {"b", true, none, none}},
        {"ledger", {"--ledger", "現金", "--month", "2014-05"}, "", {"", false, "2014-05", "現金"}},
        {"ledger of an empty name",
         {"--month", "2014-12", "--ledger", ""},
         "",
         {"", false, "2014-12", ""}},
        {"ledger without a name",
         {"--month", "2014-05", "--ledger"},
         "--ledger には科目名を指定してください",
         {}},
        {"month without a value",
         {"--ledger", "現金", "--month"},
         "--month には月（YYYY-MM）を指定してください",
         {}},
        {"ledger without a month",
         {"--ledger", "現金"},
         "--ledger には --month YYYY-MM が要ります",
         {}},
        {"month without a ledger",
         {"--month", "2014-05"},
         "--month は --ledger、--pdf、--printer、--csv、--check、--trial-balance か --journal "
         "と一緒にだけ使います",
         {}},
        {"pdf",
         {"--month", "2014-05", "--pdf", "a.pdf"},
         "",
         {"", false, "2014-05", none, "a.pdf"}},
        {"pdf of one account",
         {"--pdf", "a.pdf", "--print", "現金", "--month", "2014-05"},
         "",
         {"", false, "2014-05", none, "a.pdf", "現金"}},
        {"pdf without a month", {"--pdf", "a.pdf"}, "--pdf には --month YYYY-MM が要ります", {}},
        {"pdf without a file",
         {"--month", "2014-05", "--pdf"},
         "--pdf にはファイル名を指定してください",
         {}},
        {"print without pdf",
         {"--month", "2014-05", "--ledger", "現金", "--print", "all"},
         "--print は --pdf、--printer か --csv と一緒にだけ使います",
         {}},
        {"print without a choice",
         {"--month", "2014-05", "--pdf", "a.pdf", "--print"},
         "--print には「posted」「all」か科目名を指定してください",
         {}},
        {"pdf with a ledger",
         {"--month", "2014-05", "--pdf", "a.pdf", "--ledger", "現金"},
         "--ledger と --pdf は一緒に指定できません",
         {}},
        {"accounts with a ledger",
         {"--accounts", "--ledger", "現金", "--month", "2014-05"},
         "--accounts と --ledger は一緒に指定できません",
         {}},
        {"csv with a pdf",
         {"--month", "2014-05", "--csv", "a.csv", "--pdf", "a.pdf"},
         "--pdf と --csv は一緒に指定できません",
         {}},
        {"check without a month", {"--check"}, "--check には --month YYYY-MM が要ります", {}},
        {"csv without a month", {"--csv", "a.csv"}, "--csv には --month YYYY-MM が要ります", {}},
        {"encoding without csv",
         {"--month", "2014-05", "--pdf", "a.pdf", "--encoding", "cp932"},
         "--encoding は --csv と一緒にだけ使います",
         {}},
        {"an unknown encoding",
         {"--month", "2014-05", "--csv", "a.csv", "--encoding", "latin1"},
         "知らない文字コードです: latin1（utf-8 か cp932 を指定してください）",
         {}},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the case name to any failure reported inside this iteration.
        SCOPED_TRACE(c.name);
        const ParsedCommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.error, c.error);
        // After a failed parse the returned options are not compared, so these tests fix nothing
        // about them.
        if (!c.error.empty()) continue;
        EXPECT_EQ(parsed.options.base, c.options.base);
        EXPECT_EQ(parsed.options.accounts, c.options.accounts);
        EXPECT_EQ(parsed.options.month, c.options.month);
        EXPECT_EQ(parsed.options.ledger, c.options.ledger);
        EXPECT_EQ(parsed.options.pdf, c.options.pdf);
        EXPECT_EQ(parsed.options.print, c.options.print);
        // PrintsText must be true exactly when accounts is set or a ledger is present. An empty
        // ledger name counts, because the optional holds a value: "ledger of an empty name"
        // expects true. The pdf cases expect false.
        EXPECT_EQ(PrintsText(parsed.options), c.options.accounts || c.options.ledger);
    }
}

// --csv accepts --print and --encoding, and PrintsText is false for it. --check needs only a
// month, and PrintsText is true for it.
TEST(ParseCommandLine, CsvAndCheck) {
    const ParsedCommandLine csv = ParseCommandLine(
        {"--month", "2014-05", "--csv", "a.csv", "--print", "all", "--encoding", "cp932"});
    EXPECT_EQ(csv.error, "");
    EXPECT_EQ(csv.options.csv, "a.csv");
    EXPECT_EQ(csv.options.print, "all");
    EXPECT_EQ(csv.options.encoding, "cp932");
    EXPECT_FALSE(PrintsText(csv.options));
    const ParsedCommandLine check = ParseCommandLine({"--check", "--month", "2014-05"});
    EXPECT_EQ(check.error, "");
    EXPECT_TRUE(check.options.check);
    EXPECT_TRUE(PrintsText(check.options));
}

// A second value for an option is refused whether it repeats the first or
// differs from it, so that neither silently wins.
TEST(ParseCommandLine, AnOptionGivenTwiceIsOneError) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string error;
    };
    // Both value options and flags are covered: --accounts and --check given twice are refused
    // just as --base given twice is. The "base twice alike" and "csv" cases repeat the same value
    // and still fail.
    const Case cases[] = {
        {"base", {"--base", "a", "--base", "b"}, "--base が二度指定されています"},
        {"base twice alike",
         {"--base", "a", "--accounts", "--base", "a"},
         "--base が二度指定されています"},
        {"month",
         {"--month", "2014-05", "--ledger", "現金", "--month", "2014-06"},
         "--month が二度指定されています"},
        {"ledger",
         {"--month", "2014-05", "--ledger", "現金", "--ledger", "売上"},
         "--ledger が二度指定されています"},
        {"pdf",
         {"--month", "2014-05", "--pdf", "a.pdf", "--pdf", "b.pdf"},
         "--pdf が二度指定されています"},
        {"csv",
         {"--month", "2014-05", "--csv", "a.csv", "--csv", "a.csv"},
         "--csv が二度指定されています"},
        {"print",
         {"--month", "2014-05", "--pdf", "a.pdf", "--print", "all", "--print", "posted"},
         "--print が二度指定されています"},
        {"encoding",
         {"--month", "2014-05", "--csv", "a.csv", "--encoding", "cp932", "--encoding", "utf-8"},
         "--encoding が二度指定されています"},
        {"accounts", {"--accounts", "--accounts"}, "--accounts が二度指定されています"},
        {"check", {"--month", "2014-05", "--check", "--check"}, "--check が二度指定されています"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the error text is compared here.
        EXPECT_EQ(ParseCommandLine(c.arguments).error, c.error);
    }
}

TEST(ParseCommandLine, PrinterIsAModeOfItsOwn) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string error;
    };
    // --printer takes a queue name and the same --print choice as --pdf, needs a month, and cannot
    // be combined with --pdf.
    const Case cases[] = {
        {"a queue, the month and a choice",
         {"--month", "2014-05", "--printer", "事務所", "--print", "現金"},
         ""},
        {"without a month", {"--printer", "q"}, "--printer には --month YYYY-MM が要ります"},
        {"without a queue",
         {"--month", "2014-05", "--printer"},
         "--printer には印刷キューの名前を指定してください"},
        {"with a PDF",
         {"--month", "2014-05", "--pdf", "a.pdf", "--printer", "q"},
         "--pdf と --printer は一緒に指定できません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ParsedCommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.error, c.error);
        // Only the first case parses, so the checks below hard-code its queue 事務所 and its choice
        // 現金.
        if (!c.error.empty()) continue;
        EXPECT_EQ(parsed.options.printer, "事務所");
        EXPECT_EQ(parsed.options.print, "現金");
        // Printing to a queue does not count as printing text.
        EXPECT_FALSE(PrintsText(parsed.options));
    }
}

TEST(ParseCommandLine, HelpAndVersionGoBeforeTheModes) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        bool help, version;
    };
    // With --help or --version the mode checks are not reported: a ledger without a month and the
    // malformed month 2014-13 both parse with no error here.
    const Case cases[] = {
        {"help", {"--help"}, true, false},
        {"short help", {"-h"}, true, false},
        {"version", {"--version"}, false, true},
        {"help beside a mode without its month", {"--ledger", "現金", "--help"}, true, false},
        {"version beside a malformed month", {"--month", "2014-13", "--version"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ParsedCommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.options.help, c.help);
        EXPECT_EQ(parsed.options.version, c.version);
    }
    // An unknown option is still an error beside --help, so help does not suppress every check.
    EXPECT_EQ(ParseCommandLine({"--help", "--colour"}).error, "知らないオプションです: --colour");
}

TEST(ParseCommandLine, NotesWhenQtIsToldWhichPlatformToUse) {
    // platformChosen is set for -platform and --platform when a value follows. It stays false for
    // another Qt option such as -style, and for a -platform that was consumed as the value of
    // -qwindowtitle.
    EXPECT_TRUE(ParseCommandLine({"-platform", "offscreen"}).options.platformChosen);
    EXPECT_TRUE(ParseCommandLine({"--platform", "xcb"}).options.platformChosen);
    EXPECT_FALSE(ParseCommandLine({"-style", "fusion"}).options.platformChosen);
    EXPECT_FALSE(ParseCommandLine({"-qwindowtitle", "-platform"}).options.platformChosen);
}

TEST(ParseCommandLine, MalformedMonths) {
    // Each value must fail with the same message, which echoes it. The values are a month out of
    // 01–12, a one-digit month, a two-digit year, a slash separator, an extra day part and
    // full-width digits.
    for (const std::string month :
         {"2014-13", "2014-00", "2014-5", "14-05", "2014/05", "2014-05-01", "２０１４-05", ""}) {
        SCOPED_TRACE(month);
        EXPECT_EQ(ParseCommandLine({"--month", month, "--ledger", "現金"}).error,
                  "月の書き方が違います: " + month + "（YYYY-MM、月は 01〜12）");
    }
}

TEST(ParseCommandLine, Periods) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string error;
    };
    // A period needs both --from and --to, excludes --month, and must lie in one fiscal year from
    // April to March. 2026-03〜2026-04 crosses April. 2026-05〜2027-05 is refused because it reaches
    // the next April. Unlike --month, a period is refused with --check.
    const Case cases[] = {
        {"a ledger across the year",
         {"--from", "2026-04", "--to", "2027-03", "--ledger", "現金"},
         ""},
        {"a PDF of one month", {"--pdf", "a.pdf", "--from", "2026-07", "--to", "2026-07"}, ""},
        {"a CSV with its choice",
         {"--csv", "a.csv", "--from", "2026-04", "--to", "2026-09", "--print", "all"},
         ""},
        {"with --month",
         {"--month", "2026-05", "--from", "2026-04", "--to", "2026-05", "--ledger", "現金"},
         "--month は --from、--to と一緒に指定できません"},
        {"only --from",
         {"--from", "2026-04", "--ledger", "現金"},
         "--from には --to YYYY-MM が要ります"},
        {"only --to", {"--to", "2026-04", "--pdf", "a.pdf"}, "--to には --from YYYY-MM が要ります"},
        {"crossing April",
         {"--from", "2026-03", "--to", "2026-04", "--ledger", "現金"},
         "期間 2026-03〜2026-04 "
         "は4月をまたいでいます。期間は一つの年度（4月〜3月）の中にしてください"},
        {"a year apart",
         {"--from", "2026-05", "--to", "2027-05", "--ledger", "現金"},
         "期間 2026-05〜2027-05 "
         "は4月をまたいでいます。期間は一つの年度（4月〜3月）の中にしてください"},
        {"last before first",
         {"--from", "2027-01", "--to", "2026-12", "--ledger", "現金"},
         "期間の終わりが始めより前です: --to 2026-12 が --from 2027-01 より前です"},
        {"a malformed first month",
         {"--from", "2026-4", "--to", "2026-05", "--ledger", "現金"},
         "月の書き方が違います: 2026-4（YYYY-MM、月は 01〜12）"},
        {"a malformed last month",
         {"--from", "2026-04", "--to", "2026-13", "--ledger", "現金"},
         "月の書き方が違います: 2026-13（YYYY-MM、月は 01〜12）"},
        {"with --check",
         {"--check", "--from", "2026-04", "--to", "2026-05"},
         "--from と --to は --ledger、--pdf、--printer、--csv、--search、--trial-balance か "
         "--journal と一緒にだけ使います"},
        {"without a mode",
         {"--from", "2026-04", "--to", "2026-05"},
         "--from と --to は --ledger、--pdf、--printer、--csv、--search、--trial-balance か "
         "--journal と一緒にだけ使います"},
        {"--from without its month",
         {"--ledger", "現金", "--from"},
         "--from には月（YYYY-MM）を指定してください"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseCommandLine(c.arguments).error, c.error);
    }
    // 2026-11 to 2027-02 crosses a calendar year but stays inside the fiscal year that starts
    // 2026-04, so it parses and both months are stored as given.
    const CommandLine options =
        ParseCommandLine({"--from", "2026-11", "--to", "2027-02", "--ledger", "現金"}).options;
    EXPECT_EQ(options.from, "2026-11");
    EXPECT_EQ(options.to, "2027-02");
}
