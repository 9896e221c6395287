#include "command_line.h"

#include <gtest/gtest.h>

TEST(ParseCommandLine, Cases) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string error;
        CommandLine options;
    };
    const std::optional<std::string> none;
    const Case cases[] = {
        {"nothing", {}, "", {}},
        {"base", {"--base", "/tmp/x"}, "", {"/tmp/x", false, none, none}},
        {"base without folder", {"--base"}, "--base needs a folder", {}},
        {"unknown option", {"--colour"}, "unknown option: --colour", {}},
        {"unknown single-dash option", {"-colour"}, "unknown option: -colour", {}},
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
         "--ledger needs an account name",
         {}},
        {"month without a value",
         {"--ledger", "現金", "--month"},
         "--month needs a month YYYY-MM",
         {}},
        {"ledger without a month", {"--ledger", "現金"}, "--ledger needs --month YYYY-MM", {}},
        {"month without a ledger",
         {"--month", "2014-05"},
         "--month is used only with --ledger, --pdf, --printer, --csv, --check, "
         "--trial-balance or --journal",
         {}},
        {"pdf",
         {"--month", "2014-05", "--pdf", "a.pdf"},
         "",
         {"", false, "2014-05", none, "a.pdf"}},
        {"pdf of one account",
         {"--pdf", "a.pdf", "--print", "現金", "--month", "2014-05"},
         "",
         {"", false, "2014-05", none, "a.pdf", "現金"}},
        {"pdf without a month", {"--pdf", "a.pdf"}, "--pdf needs --month YYYY-MM", {}},
        {"pdf without a file", {"--month", "2014-05", "--pdf"}, "--pdf needs a file name", {}},
        {"print without pdf",
         {"--month", "2014-05", "--ledger", "現金", "--print", "all"},
         "--print is used only with --pdf, --printer or --csv",
         {}},
        {"print without a choice",
         {"--month", "2014-05", "--pdf", "a.pdf", "--print"},
         "--print needs posted, all or an account name",
         {}},
        {"pdf with a ledger",
         {"--month", "2014-05", "--pdf", "a.pdf", "--ledger", "現金"},
         "--ledger and --pdf cannot be combined",
         {}},
        {"accounts with a ledger",
         {"--accounts", "--ledger", "現金", "--month", "2014-05"},
         "--accounts and --ledger cannot be combined",
         {}},
        {"csv with a pdf",
         {"--month", "2014-05", "--csv", "a.csv", "--pdf", "a.pdf"},
         "--pdf and --csv cannot be combined",
         {}},
        {"check without a month", {"--check"}, "--check needs --month YYYY-MM", {}},
        {"csv without a month", {"--csv", "a.csv"}, "--csv needs --month YYYY-MM", {}},
        {"encoding without csv",
         {"--month", "2014-05", "--pdf", "a.pdf", "--encoding", "cp932"},
         "--encoding is used only with --csv",
         {}},
        {"an unknown encoding",
         {"--month", "2014-05", "--csv", "a.csv", "--encoding", "latin1"},
         "unknown encoding: latin1 (expected utf-8 or cp932)",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ParsedCommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.error, c.error);
        if (!c.error.empty()) continue;
        EXPECT_EQ(parsed.options.base, c.options.base);
        EXPECT_EQ(parsed.options.accounts, c.options.accounts);
        EXPECT_EQ(parsed.options.month, c.options.month);
        EXPECT_EQ(parsed.options.ledger, c.options.ledger);
        EXPECT_EQ(parsed.options.pdf, c.options.pdf);
        EXPECT_EQ(parsed.options.print, c.options.print);
        EXPECT_EQ(PrintsText(parsed.options), c.options.accounts || c.options.ledger);
    }
}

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
    const Case cases[] = {
        {"base", {"--base", "a", "--base", "b"}, "--base given twice"},
        {"base twice alike", {"--base", "a", "--accounts", "--base", "a"}, "--base given twice"},
        {"month",
         {"--month", "2014-05", "--ledger", "現金", "--month", "2014-06"},
         "--month given twice"},
        {"ledger",
         {"--month", "2014-05", "--ledger", "現金", "--ledger", "売上"},
         "--ledger given twice"},
        {"pdf", {"--month", "2014-05", "--pdf", "a.pdf", "--pdf", "b.pdf"}, "--pdf given twice"},
        {"csv", {"--month", "2014-05", "--csv", "a.csv", "--csv", "a.csv"}, "--csv given twice"},
        {"print",
         {"--month", "2014-05", "--pdf", "a.pdf", "--print", "all", "--print", "posted"},
         "--print given twice"},
        {"encoding",
         {"--month", "2014-05", "--csv", "a.csv", "--encoding", "cp932", "--encoding", "utf-8"},
         "--encoding given twice"},
        {"accounts", {"--accounts", "--accounts"}, "--accounts given twice"},
        {"check", {"--month", "2014-05", "--check", "--check"}, "--check given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseCommandLine(c.arguments).error, c.error);
    }
}

TEST(ParseCommandLine, PrinterIsAModeOfItsOwn) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string error;
    };
    const Case cases[] = {
        {"a queue, the month and a choice",
         {"--month", "2014-05", "--printer", "事務所", "--print", "現金"},
         ""},
        {"without a month", {"--printer", "q"}, "--printer needs --month YYYY-MM"},
        {"without a queue",
         {"--month", "2014-05", "--printer"},
         "--printer needs a print queue name"},
        {"with a PDF",
         {"--month", "2014-05", "--pdf", "a.pdf", "--printer", "q"},
         "--pdf and --printer cannot be combined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ParsedCommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.error, c.error);
        if (!c.error.empty()) continue;
        EXPECT_EQ(parsed.options.printer, "事務所");
        EXPECT_EQ(parsed.options.print, "現金");
        EXPECT_FALSE(PrintsText(parsed.options));
    }
}

TEST(ParseCommandLine, HelpAndVersionGoBeforeTheModes) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        bool help, version;
    };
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
    EXPECT_EQ(ParseCommandLine({"--help", "--colour"}).error, "unknown option: --colour");
}

TEST(ParseCommandLine, NotesWhenQtIsToldWhichPlatformToUse) {
    EXPECT_TRUE(ParseCommandLine({"-platform", "offscreen"}).options.platformChosen);
    EXPECT_TRUE(ParseCommandLine({"--platform", "xcb"}).options.platformChosen);
    EXPECT_FALSE(ParseCommandLine({"-style", "fusion"}).options.platformChosen);
    EXPECT_FALSE(ParseCommandLine({"-qwindowtitle", "-platform"}).options.platformChosen);
}

TEST(ParseCommandLine, MalformedMonths) {
    for (const std::string month :
         {"2014-13", "2014-00", "2014-5", "14-05", "2014/05", "2014-05-01", "２０１４-05", ""}) {
        SCOPED_TRACE(month);
        EXPECT_EQ(ParseCommandLine({"--month", month, "--ledger", "現金"}).error,
                  "malformed month: " + month + " (expected YYYY-MM, month 01 to 12)");
    }
}

TEST(ParseCommandLine, Periods) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string error;
    };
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
         "--month cannot be combined with --from and --to"},
        {"only --from", {"--from", "2026-04", "--ledger", "現金"}, "--from needs --to YYYY-MM"},
        {"only --to", {"--to", "2026-04", "--pdf", "a.pdf"}, "--to needs --from YYYY-MM"},
        {"crossing April",
         {"--from", "2026-03", "--to", "2026-04", "--ledger", "現金"},
         "the period 2026-03 to 2026-04 crosses April: a period lies inside one fiscal year, "
         "April to March"},
        {"a year apart",
         {"--from", "2026-05", "--to", "2027-05", "--ledger", "現金"},
         "the period 2026-05 to 2027-05 crosses April: a period lies inside one fiscal year, "
         "April to March"},
        {"last before first",
         {"--from", "2027-01", "--to", "2026-12", "--ledger", "現金"},
         "the period ends before it starts: --to 2026-12 is before --from 2027-01"},
        {"a malformed first month",
         {"--from", "2026-4", "--to", "2026-05", "--ledger", "現金"},
         "malformed month: 2026-4 (expected YYYY-MM, month 01 to 12)"},
        {"a malformed last month",
         {"--from", "2026-04", "--to", "2026-13", "--ledger", "現金"},
         "malformed month: 2026-13 (expected YYYY-MM, month 01 to 12)"},
        {"with --check",
         {"--check", "--from", "2026-04", "--to", "2026-05"},
         "--from and --to are used only with --ledger, --pdf, --printer, --csv, --search, "
         "--trial-balance or --journal"},
        {"without a mode",
         {"--from", "2026-04", "--to", "2026-05"},
         "--from and --to are used only with --ledger, --pdf, --printer, --csv, --search, "
         "--trial-balance or --journal"},
        {"--from without its month",
         {"--ledger", "現金", "--from"},
         "--from needs a month YYYY-MM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseCommandLine(c.arguments).error, c.error);
    }
    const CommandLine options =
        ParseCommandLine({"--from", "2026-11", "--to", "2027-02", "--ledger", "現金"}).options;
    EXPECT_EQ(options.from, "2026-11");
    EXPECT_EQ(options.to, "2027-02");
}
