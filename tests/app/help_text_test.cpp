/*
 * Tests the help-text module: choosing the message language from locale variables, laying out the
 * help and usage printouts, turning a HelpText into a manual page, joining wrapped lines per
 * language, and checking the program's own help text. SmallHelp builds one fixture that both the
 * printout test and the manual page test use, so each format is checked against the same data. The
 * table-driven tests label each case with SCOPED_TRACE, so a failure names the case that broke.
 */
#include "help_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "help_texts.h"
#include "manual_page.h"
#include "message_language.h"

namespace {

// A help text small enough to show every part of the layout.
HelpText SmallHelp(MessageLanguage language) {
    // The fields cover each layout path: a call of two pieces, an option longer than the option
    // column, and an option that starts with a dot and holds a backslash.
    HelpText help;
    help.language = language;
    help.program = "prog";
    help.summary = "does things";
    // Each call is a list of pieces. The printout puts each later piece on its own line under the
    // first, while the manual page joins the pieces with spaces on one synopsis line.
    help.calls = {{"DIR [--all]", "[--more X]"}, {"--help"}};
    help.description = {"First line,", "second line."};
    // Descriptions start at column 20: "  --all" is 7 characters plus 13 spaces. "
    // --a-very-long-option" is 22 characters, so its first line follows after one space, and its
    // second line still starts at column 20.
    help.options = {{"--all", {"every one"}},
                    {"--a-very-long-option", {"it does", "two lines"}},
                    {".dot\\slash", {"-x"}}};
    // Notes print last in the help and become the EXIT STATUS section of the manual page.
    help.notes = {"Exit 2."};
    return help;
}

}  // namespace

// The cases show the order LC_ALL, LC_MESSAGES, LANG, where the first non-empty value decides.
// Only "en" or "en_" followed by more gives English, and anything else, including C, C.UTF-8 and
// POSIX, gives Japanese.
TEST(CommandLineLanguage, TheFirstLocaleSetNamesTheLanguage) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> environment;
        MessageLanguage language;
    };
    const auto japanese = MessageLanguage::Japanese;
    const auto english = MessageLanguage::English;
    const Case cases[] = {
        {"nothing set", {}, japanese},
        {"LANG English", {{"LANG", "en_US.UTF-8"}}, english},
        {"LANG just en", {{"LANG", "en"}}, english},
        {"LANG Japanese", {{"LANG", "ja_JP.UTF-8"}}, japanese},
        {"C.UTF-8", {{"LANG", "C.UTF-8"}}, japanese},
        {"C", {{"LC_ALL", "C"}, {"LANG", "en_GB.UTF-8"}}, japanese},
        {"POSIX", {{"LC_MESSAGES", "POSIX"}}, japanese},
        {"LC_ALL before LANG", {{"LC_ALL", "en_US.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, english},
        {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_US"}}, japanese},
        {"an empty LC_ALL is passed over", {{"LC_ALL", ""}, {"LC_MESSAGES", "en_US"}}, english},
        {"a name that only starts with en", {{"LANG", "eo.UTF-8"}}, japanese},
        {"enx is no English", {{"LANG", "enx_US"}}, japanese},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lookup answers like getenv: nullptr for an unset name. It returns c_str of the map
        // entry, which lives as long as the case array.
        const auto lookup = [&c](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        // CommandLineLanguage takes the lookup rather than reading the real environment, so the
        // result does not depend on the locale the tests run under.
        EXPECT_EQ(CommandLineLanguage(lookup), c.language);
    }
}

TEST(HelpPrintout, LinesUpTheCallsAndTheOptions) {
    // "usage: prog " is 12 wide, so a continuation piece is indented 12. A second call is indented
    // 7, which lines "prog" up under the first. A blank line follows the calls, and the options
    // follow the description with no blank line.
    EXPECT_EQ(HelpPrintout(SmallHelp(MessageLanguage::English)),
              "usage: prog DIR [--all]\n"
              "            [--more X]\n"
              "       prog --help\n"
              "\n"
              "First line,\n"
              "second line.\n"
              "  --all             every one\n"
              "  --a-very-long-option it does\n"
              "                    two lines\n"
              "  .dot\\slash        -x\n"
              "Exit 2.\n");
    // 使い方 is as wide as six letters on a terminal.
    EXPECT_EQ(UsagePrintout(SmallHelp(MessageLanguage::Japanese)),
              "使い方: prog DIR [--all]\n"
              "             [--more X]\n"
              "        prog --help\n");
}

TEST(ManualPage, IsMadeFromTheHelpText) {
    // The expected page upper-cases the name in .TH, gives section 1 and an empty date. Hyphens
    // become \-, a backslash becomes \e, and a leading dot gets \& so troff does not read the line
    // as a request. Description and option lines are joined with spaces.
    EXPECT_EQ(ManualPage(SmallHelp(MessageLanguage::English), "1.2"),
              ".TH PROG 1 \"\" \"prog 1.2\" \"User Commands\"\n"
              ".SH NAME\nprog \\- does things\n"
              ".SH SYNOPSIS\n.nf\n"
              "\\fBprog\\fR DIR [\\-\\-all] [\\-\\-more X]\n"
              "\\fBprog\\fR \\-\\-help\n"
              ".fi\n"
              ".SH DESCRIPTION\nFirst line, second line.\n"
              ".SH OPTIONS\n"
              ".TP\n.B \\-\\-all\nevery one\n"
              ".TP\n.B \\-\\-a\\-very\\-long\\-option\nit does two lines\n"
              ".TP\n.B \\&.dot\\eslash\n\\-x\n"
              ".SH EXIT STATUS\nExit 2.\n");
    // The headings are Japanese, and groff's Japanese rules break the lines.
    const std::string japanese = ManualPage(SmallHelp(MessageLanguage::Japanese), "1.2");
    // The Japanese page sources ja.tmac and sets left adjustment before .TH, so the .mso line must
    // come first.
    EXPECT_TRUE(japanese.starts_with(".mso ja.tmac\n.ad l\n.TH PROG 1 "));
    // Only the headings change language; the summary text stays as given.
    EXPECT_NE(japanese.find(".SH 名前\nprog \\- does things\n"), std::string::npos);
    EXPECT_NE(japanese.find("\"ユーザーコマンド\""), std::string::npos);
}

// The cases show that a line break between two Japanese characters joins with no space. A break
// with ASCII on either side, and every English join, gets one space. One line comes back
// unchanged, and no lines give an empty string.
TEST(JoinedLines, JapaneseCharactersMeetWithoutASpace) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        MessageLanguage language;
        std::string joined;
    };
    const auto japanese = MessageLanguage::Japanese;
    const auto english = MessageLanguage::English;
    const Case cases[] = {
        {"English words", {"two", "lines"}, english, "two lines"},
        {"Japanese characters", {"印刷キュー", "に印刷する"}, japanese, "印刷キューに印刷する"},
        {"a Japanese line before ASCII",
         {"印刷する", "(lpstat -p)"},
         japanese,
         "印刷する (lpstat -p)"},
        {"an ASCII end before Japanese",
         {"--from から --to", "までの月"},
         japanese,
         "--from から --to までの月"},
        {"one line", {"一行"}, japanese, "一行"},
        {"no lines", {}, japanese, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JoinedLines(c.lines, c.language), c.joined);
    }
}

TEST(MototyouHelp, NamesEveryOptionInEveryLanguage) {
    for (const MessageLanguage language : {MessageLanguage::Japanese, MessageLanguage::English}) {
        SCOPED_TRACE(language == MessageLanguage::English ? "English" : "Japanese");
        // The search is by substring anywhere in the full help printout. The "<< option" names the
        // option that is missing.
        const std::string usage = HelpPrintout(MototyouHelp(language));
        for (const char* option :
             {"--base", "--accounts",   "--month",         "--ledger",  "--pdf",    "--printer",
              "--csv",  "--print",      "--encoding",      "--check",   "--help",   "--version",
              "--from", "--to",         "--search",        "--date",    "--amount", "--account",
              "--text", "--department", "--trial-balance", "--monthly", "--journal"}) {
            EXPECT_NE(usage.find(option), std::string::npos) << option;
        }
    }
}

// The help says how to name an account whose name is a word of --print.
TEST(MototyouHelp, SaysHowToPrintAnAccountNamedAll) {
    for (const MessageLanguage language : {MessageLanguage::Japanese, MessageLanguage::English}) {
        SCOPED_TRACE(language == MessageLanguage::English ? "English" : "Japanese");
        const std::string usage = HelpPrintout(MototyouHelp(language));
        // The synopsis must spell the choice list exactly, and "=all" must appear somewhere, for
        // an account that is itself named all.
        EXPECT_NE(usage.find("[--print posted|all|NAME|=NAME]"), std::string::npos);
        EXPECT_NE(usage.find("=all"), std::string::npos);
    }
}
