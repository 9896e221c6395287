/*
 * Turns the program's argument list into DemoOptions: a help flag anywhere is checked before
 * anything else, then each argument is read in turn as either an option with its value or the one
 * folder, stopping at the first error. The month starts as the caller's today and the seed as the
 * struct's default, so the options only override them. Every failure becomes a message from Say in
 * options.error, which the caller checks before using the rest.
 */
#include "demo_command_line.h"

#include <algorithm>
#include <charconv>

#include "messages.h"

namespace {

// Succeeds only when the whole text is one base-10 integer that fits in long long: from_chars must
// report no error and must stop at the end, so "12a" and "" both fail, as do a leading '+' or a
// leading space.
bool ParseNumber(const std::string& text, long long& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

bool ParseMonth(const std::string& text, DemoOptions& options) {
    long long year = 0;
    long long month = 0;
    // Only the exact YYYY-MM shape gets through: seven characters with the dash at index 4, so
    // "2024-05" gives year 2024 and month 5, while "2024-5" fails.
    const bool shaped = text.size() == 7 && text[4] == '-';
    if (!shaped || !ParseNumber(text.substr(0, 4), year) || !ParseNumber(text.substr(5), month)) {
        return false;
    }
    options.year = static_cast<int>(year);
    options.month = static_cast<int>(month);
    // The range is checked only after both fields are stored: the year must be at least 1000 and
    // the month 1 to 12, so "2024-13" returns false.
    return year >= 1000 && month >= 1 && month <= 12;
}

bool ParseSeed(const std::string& text, DemoOptions& options) {
    long long seed = 0;
    // The seed has to fit in 32 bits, 0 up to 4294967295; a negative number, a larger one or any
    // non-digit fails.
    if (!ParseNumber(text, seed) || seed < 0 || seed > 0xFFFFFFFFLL) return false;
    options.seed = static_cast<std::uint32_t>(seed);
    return true;
}

// Handles the option at arguments[i] and its value; false when unusable.
bool ParseOption(const std::vector<std::string>& arguments, std::size_t& i, DemoOptions& options) {
    // An option at the end with no value fails without moving i. Otherwise i moves onto the value,
    // so the caller's loop goes on after it, and the option's name is read back at i - 1. An
    // unknown option also uses up the word after it.
    if (i + 1 >= arguments.size()) return false;
    const std::string& value = arguments[++i];
    if (arguments[i - 1] == "--month") return ParseMonth(value, options);
    if (arguments[i - 1] == "--seed") return ParseSeed(value, options);
    return false;
}

// Arguments first..last joined by spaces, for a message.
std::string Joined(const std::vector<std::string>& arguments, std::size_t first, std::size_t last) {
    // Starts at the option itself and adds the value when one was used up, so the message reads
    // "--month 2024-13", or just "--month" when it came last.
    std::string text = arguments[first];
    for (std::size_t i = first + 1; i <= last && i < arguments.size(); ++i)
        text += " " + arguments[i];
    return text;
}

}  // namespace

DemoOptions ParseDemoCommandLine(const std::vector<std::string>& arguments, int todayYear,
                                 int todayMonth) {
    // Help comes before everything else: any --help or -h returns at once with only help set,
    // leaving dir empty and year and month at 0, and errors elsewhere in the list go unreported.
    const auto asksForHelp = [](const std::string& a) { return a == "--help" || a == "-h"; };
    DemoOptions options;
    if (std::ranges::any_of(arguments, asksForHelp)) {
        options.help = true;
        return options;
    }
    options.year = todayYear;
    options.month = todayMonth;
    // The loop stops at the first error, so only that one is reported.
    for (std::size_t i = 0; i < arguments.size() && options.error.empty(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.starts_with("--")) {
            // The option's position is kept before ParseOption moves i, so the message can show
            // both the option and its value.
            const std::size_t option = i;
            if (!ParseOption(arguments, i, options))
                options.error = Say(Message::DemoBadOption, {Joined(arguments, option, i)});
        } else if (options.dir.empty()) {
            // The first argument that is not an option is the folder; a second one is an error.
            options.dir = argument;
        } else {
            options.error = Say(Message::DemoUnexpectedArgument, {argument});
        }
    }
    // A folder is required, but its absence is reported only when no earlier error was.
    if (options.error.empty() && options.dir.empty()) options.error = Say(Message::DemoNoFolder);
    return options;
}
