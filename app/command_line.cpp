#include "command_line.h"

#include <cctype>

#include "period_options.h"
#include "qt_options.h"
#include "search_command.h"

namespace {

bool IsDigits(const std::string& text) {
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

bool IsMonth(const std::string& text) {
    if (text.size() != 7 || text[4] != '-') return false;
    const std::string year = text.substr(0, 4);
    const std::string month = text.substr(5);
    return IsDigits(year) && IsDigits(month) && month >= "01" && month <= "12";
}

// The option's value, or an error saying what the option needs.
bool TakeValue(const std::vector<std::string>& arguments, std::size_t& i, const std::string& need,
               std::string& value, std::string& error) {
    if (i + 1 == arguments.size()) {
        error = arguments[i] + " needs " + need;
        return false;
    }
    value = arguments[++i];
    return true;
}

// The options that take a value, with what the value must be.
struct ValueOption {
    const char* name;
    const char* need;
    std::optional<std::string> CommandLine::*field;
};

constexpr ValueOption kValueOptions[] = {
    {"--month", "a month YYYY-MM", &CommandLine::month},
    {"--ledger", "an account name", &CommandLine::ledger},
    {"--pdf", "a file name", &CommandLine::pdf},
    {"--printer", "a print queue name", &CommandLine::printer},
    {"--csv", "a file name", &CommandLine::csv},
    {"--journal", "a file name", &CommandLine::journal},
    {"--print", "posted, all or an account name", &CommandLine::print},
    {"--encoding", "utf-8 or cp932", &CommandLine::encoding},
    {"--from", "a month YYYY-MM", &CommandLine::from},
    {"--to", "a month YYYY-MM", &CommandLine::to},
    {"--date", "a date range YYYY-MM-DD..YYYY-MM-DD", &CommandLine::date},
    {"--amount", "an amount range MIN..MAX", &CommandLine::amount},
    {"--account", "an account name", &CommandLine::account},
    {"--department", "a department 1 to 4", &CommandLine::department},
};

// An option given a second time is refused rather than one of the two
// silently winning.
bool Once(bool given, const std::string& argument, std::string& error) {
    if (given) error = argument + " given twice";
    return !given;
}

bool ReadOption(const std::vector<std::string>& arguments, std::size_t& i, CommandLine& options,
                std::string& error, bool& baseGiven) {
    const std::string& argument = arguments[i];
    if (argument == "--base") {
        if (!Once(baseGiven, argument, error)) return false;
        baseGiven = true;
        return TakeValue(arguments, i, "a folder", options.base, error);
    }
    if (argument == "--help" || argument == "-h") return options.help = true;
    if (argument == "--version") return options.version = true;
    if (argument == "--accounts" || argument == "--check") {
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
        if (!TakeValue(arguments, i, "a word", word, error)) return false;
        options.text.push_back(word);
        return true;
    }
    for (const ValueOption& option : kValueOptions) {
        if (argument != option.name) continue;
        if (!Once((options.*option.field).has_value(), argument, error)) return false;
        std::string value;
        if (!TakeValue(arguments, i, option.need, value, error)) return false;
        options.*option.field = value;
        return true;
    }
    error = "unknown option: " + argument;
    return false;
}

// The modes the options ask for, in the order the options are listed here.
std::vector<std::string> Modes(const CommandLine& options) {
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
    if (options.help || options.version) return {};
    const std::vector<std::string> modes = Modes(options);
    if (modes.size() > 1) return modes[0] + " and " + modes[1] + " cannot be combined";
    if (const std::string error = PeriodOptionsError(options); !error.empty()) return error;
    const bool needsMonth = !modes.empty() && modes[0] != "--accounts" && modes[0] != "--search";
    if (needsMonth && !options.month && !AsksForPeriod(options)) {
        return modes[0] + " needs --month YYYY-MM";
    }
    if (options.month && !needsMonth) {
        return "--month is used only with --ledger, --pdf, --printer, --csv, --check, "
               "--trial-balance or --journal";
    }
    if (options.monthly && !options.trialBalance) {
        return "--monthly is used only with --trial-balance";
    }
    if (options.print && !options.pdf && !options.printer && !options.csv) {
        return "--print is used only with --pdf, --printer or --csv";
    }
    if (options.encoding && !options.csv) return "--encoding is used only with --csv";
    if (options.encoding && *options.encoding != "utf-8" && *options.encoding != "cp932") {
        return "unknown encoding: " + *options.encoding + " (expected utf-8 or cp932)";
    }
    if (const std::string error = SearchOptionsError(options); !error.empty()) return error;
    if (options.month && !IsMonth(*options.month)) {
        return "malformed month: " + *options.month + " (expected YYYY-MM, month 01 to 12)";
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
            parsed.options.platformChosen |= IsQtPlatformOption(arguments[i]);
            i += qtLength - 1;
            continue;
        }
        if (!ReadOption(arguments, i, parsed.options, parsed.error, baseGiven)) return parsed;
    }
    parsed.error = CombinationError(parsed.options);
    return parsed;
}

bool PrintsText(const CommandLine& options) {
    return options.accounts || options.ledger || options.check || options.search ||
           options.trialBalance || options.journal;
}
