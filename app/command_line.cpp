/*
 * Reads the mototyou arguments into a CommandLine in two passes. ReadOption takes one argument at
 * a time and refuses unknown or repeated options; CombinationError then checks the options taken
 * together. Most options with a value are driven by the kValueOptions table of member pointers, so
 * a new one needs a row there and a field, while --base, --text and the flags are handled before
 * the table. Qt's options are passed over and only noted, and the first error ends parsing and is
 * returned as one line.
 */
#include "command_line.h"

#include <cctype>

#include "messages.h"
#include "period_options.h"
#include "qt_options.h"
#include "search_command.h"

namespace {

// An empty string counts as all digits; IsMonth calls this only on pieces of fixed length.
bool IsDigits(const std::string& text) {
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

bool IsMonth(const std::string& text) {
    // Seven characters with "-" at index 4 leave four year digits and two month digits; comparing
    // two digits as strings matches their numeric order, so "00" and "13" fail.
    if (text.size() != 7 || text[4] != '-') return false;
    const std::string year = text.substr(0, 4);
    const std::string month = text.substr(5);
    return IsDigits(year) && IsDigits(month) && month >= "01" && month <= "12";
}

// The option's value, or an error saying what the option needs.
bool TakeValue(const std::vector<std::string>& arguments, std::size_t& i, Message need,
               std::string& value, std::string& error) {
    // The option is the last argument and so has no value: "--month" alone gives OptionNeedsValue,
    // naming --month and what it needs.
    if (i + 1 == arguments.size()) {
        error = Say(Message::OptionNeedsValue, {arguments[i], Say(need)});
        return false;
    }
    // i moves onto the value so the caller's loop does not read it as an option; a following
    // option name such as "--pdf" is taken as the value.
    value = arguments[++i];
    return true;
}

// The options that take a value, with what the value must be.
struct ValueOption {
    const char* name;
    Message need;
    // A member pointer into CommandLine, so that one loop fills every field in the table.
    std::optional<std::string> CommandLine::*field;
};

constexpr ValueOption kValueOptions[] = {
    {"--month", Message::ValueMonth, &CommandLine::month},
    {"--ledger", Message::ValueAccountName, &CommandLine::ledger},
    {"--pdf", Message::ValueFileName, &CommandLine::pdf},
    {"--printer", Message::ValuePrintQueue, &CommandLine::printer},
    {"--csv", Message::ValueFileName, &CommandLine::csv},
    {"--journal", Message::ValueFileName, &CommandLine::journal},
    {"--print", Message::ValuePrintChoice, &CommandLine::print},
    {"--encoding", Message::ValueEncoding, &CommandLine::encoding},
    {"--from", Message::ValueMonth, &CommandLine::from},
    {"--to", Message::ValueMonth, &CommandLine::to},
    {"--date", Message::ValueDateRange, &CommandLine::date},
    {"--amount", Message::ValueAmountRange, &CommandLine::amount},
    {"--account", Message::ValueAccountName, &CommandLine::account},
    {"--department", Message::ValueDepartment, &CommandLine::department},
};

// An option given a second time is refused rather than one of the two
// silently winning.
bool Once(bool given, const std::string& argument, std::string& error) {
    if (given) error = Say(Message::OptionGivenTwice, {argument});
    return !given;
}

bool ReadOption(const std::vector<std::string>& arguments, std::size_t& i, CommandLine& options,
                std::string& error, bool& baseGiven) {
    const std::string& argument = arguments[i];
    // base is a plain string, not optional, so repeats are tracked by baseGiven instead of
    // has_value.
    if (argument == "--base") {
        if (!Once(baseGiven, argument, error)) return false;
        baseGiven = true;
        return TakeValue(arguments, i, Message::ValueFolder, options.base, error);
    }
    // Assigning true and returning it both sets the flag and reports success; --help and --version
    // may be repeated.
    if (argument == "--help" || argument == "-h") return options.help = true;
    if (argument == "--version") return options.version = true;
    if (argument == "--accounts" || argument == "--check") {
        // A reference picks which flag to test and set, so both options share the repeat check.
        bool& mode = argument == "--accounts" ? options.accounts : options.check;
        if (!Once(mode, argument, error)) return false;
        return mode = true;
    }
    if (argument == "--search" || argument == "--trial-balance" || argument == "--monthly") {
        bool& flag = argument == "--search"          ? options.search
                     : argument == "--trial-balance" ? options.trialBalance
                                                     : options.monthly;
        if (!Once(flag, argument, error)) return false;
        return flag = true;
    }
    if (argument == "--text") {
        std::string word;
        if (!TakeValue(arguments, i, Message::ValueWord, word, error)) return false;
        // --text is the only value option that may repeat; each word is appended in the order
        // given.
        options.text.push_back(word);
        return true;
    }
    for (const ValueOption& option : kValueOptions) {
        if (argument != option.name) continue;
        // has_value tells a repeat, so an option given once with an empty value still counts as
        // given.
        if (!Once((options.*option.field).has_value(), argument, error)) return false;
        std::string value;
        if (!TakeValue(arguments, i, option.need, value, error)) return false;
        options.*option.field = value;
        return true;
    }
    // Anything left, including a bare argument without "--", is unknown.
    error = Say(Message::UnknownOption, {argument});
    return false;
}

// The modes the options ask for, in the order the options are listed here.
std::vector<std::string> Modes(const CommandLine& options) {
    // --monthly is not a mode here; the order matters because CombinationError names the first two
    // found.
    std::vector<std::string> modes;
    if (options.accounts) modes.push_back("--accounts");
    if (options.ledger) modes.push_back("--ledger");
    if (options.pdf) modes.push_back("--pdf");
    if (options.printer) modes.push_back("--printer");
    if (options.csv) modes.push_back("--csv");
    if (options.check) modes.push_back("--check");
    if (options.search) modes.push_back("--search");
    if (options.trialBalance) modes.push_back("--trial-balance");
    if (options.journal) modes.push_back("--journal");
    return modes;
}

// What is wrong with the options taken together; empty when nothing is.
std::string CombinationError(const CommandLine& options) {
    // With --help or --version nothing else is checked, so conflicting options do not block them;
    // only ReadOption's errors do.
    if (options.help || options.version) return {};
    const std::vector<std::string> modes = Modes(options);
    // Two modes such as --pdf and --csv give one message naming the first two in Modes' order.
    if (modes.size() > 1) return Say(Message::ModesCombined, {modes[0], modes[1]});
    if (const std::string error = PeriodOptionsError(options); !error.empty()) return error;
    // --accounts and --search need no month; every other mode needs --month unless AsksForPeriod
    // holds.
    const bool needsMonth = !modes.empty() && modes[0] != "--accounts" && modes[0] != "--search";
    if (needsMonth && !options.month && !AsksForPeriod(options)) {
        return Say(Message::ModeNeedsMonth, {modes[0]});
    }
    // --month with no mode, or with --accounts or --search, is refused.
    if (options.month && !needsMonth) {
        return Say(Message::MonthOnlyWithModes);
    }
    if (options.monthly && !options.trialBalance) {
        return Say(Message::MonthlyOnlyWithTrialBalance);
    }
    if (options.print && !options.pdf && !options.printer && !options.csv) {
        return Say(Message::PrintOnlyWithModes);
    }
    if (options.encoding && !options.csv) return Say(Message::EncodingOnlyWithCsv);
    // Only these two exact spellings pass, so EncodingOf in csv_command.cpp needs to tell just
    // "cp932" apart.
    if (options.encoding && *options.encoding != "utf-8" && *options.encoding != "cp932") {
        return Say(Message::UnknownEncoding, {*options.encoding});
    }
    if (const std::string error = SearchOptionsError(options); !error.empty()) return error;
    // The month's form is checked last, so a combination error is reported before a malformed
    // month.
    if (options.month && !IsMonth(*options.month)) {
        return Say(Message::MalformedMonth, {*options.month});
    }
    return {};
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine parsed;
    bool baseGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Qt's own options are left for QApplication, which takes them itself.
        if (const std::size_t qtLength = QtOptionLength(arguments, i); qtLength > 0) {
            // |= keeps platformChosen set once any platform option has been seen.
            parsed.options.platformChosen |= IsQtPlatformOption(arguments[i]);
            i += qtLength - 1;
            continue;
        }
        // The first bad option ends parsing; the options read before it stay in parsed.options.
        if (!ReadOption(arguments, i, parsed.options, parsed.error, baseGiven)) return parsed;
    }
    // Reached only when every argument was read without error.
    parsed.error = CombinationError(parsed.options);
    return parsed;
}

bool PrintsText(const CommandLine& options) {
    // --pdf, --printer and --csv are not listed, so for them, and for the window, this returns
    // false.
    return options.accounts || options.ledger || options.check || options.search ||
           options.trialBalance || options.journal;
}
