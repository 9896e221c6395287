/*
 * Turns --search and its options into a SearchRequest and runs it. ParseSearchOptions reads --from
 * and --to, then the conditions, stopping at the first error. SearchOptionsError reuses it, or
 * rejects search-only options given without --search. RunSearchCommand parses again, assuming
 * those checks passed, and prints each hit through SearchHitLine. Both range options share
 * ParseRange, which takes the value type, the parse function and the pair of messages.
 */
#include "search_command.h"

#include "books.h"
#include "command_text.h"
#include "messages.h"
#include "output_file.h"
#include "search_csv.h"
#include "visible_text.h"

namespace {

constexpr std::string_view kRangeSeparator = "..";

// The two ends of "A..B", either possibly empty; one value alone is both
// ends. Nothing when ".." occurs more than once.
std::optional<std::pair<std::string_view, std::string_view>> RangeEnds(std::string_view text) {
    // Examples: "5..9" gives ("5","9"); "5.." gives ("5",""); "..9" gives ("","9"); "7" gives
    // ("7","7"); "1..2..3" gives nothing, because the text after the first ".." still holds one.
    const std::size_t at = text.find(kRangeSeparator);
    if (at == std::string_view::npos) return std::pair{text, text};
    const std::string_view last = text.substr(at + kRangeSeparator.size());
    if (last.find(kRangeSeparator) != std::string_view::npos) return std::nullopt;
    return std::pair{text.substr(0, at), last};
}

// What is wrong with a range: it cannot be read, or it ends before it
// starts.
struct RangeErrors {
    Message malformed;
    Message backwards;
};

// A range of `parse`'s values; an empty end is open.
template <typename T, typename Parse>
std::optional<SearchRange<T>> ParseRange(const std::string& text, Parse parse, RangeErrors errors,
                                         std::string& error) {
    const auto ends = RangeEnds(text);
    SearchRange<T> range;
    bool readable = ends.has_value();
    // Both ends are walked with a pointer to the bound each one fills. When RangeEnds failed, both
    // ends are empty, so nothing is parsed and `readable` stays false.
    for (const auto& [end, bound] : {std::pair{ends ? ends->first : "", &range.first},
                                     std::pair{ends ? ends->second : "", &range.last}}) {
        // An empty end leaves its bound unset, which makes that side of the range open.
        if (end.empty()) continue;
        *bound = parse(end);
        // One end that fails to parse makes the whole text malformed, even if the other end
        // parsed.
        readable = readable && bound->has_value();
    }
    if (!readable) {
        error = Say(errors.malformed, {text});
        return std::nullopt;
    }
    // Checked only when both ends are set. For example, "9..5" is backwards, while "..5" and "7"
    // never are.
    if (range.first && range.last && *range.last < *range.first) {
        error = Say(errors.backwards, {text});
        return std::nullopt;
    }
    return range;
}

std::optional<YearMonth> ParseBound(const std::optional<std::string>& value, const char* option,
                                    std::string& error) {
    // A missing --from or --to is its own error, naming the option.
    if (!value) {
        error = Say(Message::SearchNeedsMonth, {option});
        return std::nullopt;
    }
    const std::optional<YearMonth> month = ParseIsoMonth(*value);
    if (!month) error = Say(Message::MalformedMonth, {*value});
    return month;
}

std::optional<int> ParseDepartment(const std::string& text, std::string& error) {
    // Exactly one character from '1' to '4'; "01", "5" and " 1" are all out of range.
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '4') return text[0] - '0';
    error = Say(Message::DepartmentOutOfRange, {text});
    return std::nullopt;
}

// The first word that is not UTF-8 text, whose bytes would match pieces of
// other characters; nothing when every word is text.
const std::string* WordNotUtf8(const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        // The pointer is into `words`, so it is valid only while the options live.
        if (!IsUtf8(word)) return &word;
    }
    return nullptr;
}

// Reads the conditions into `request`; false with `error` set at the first
// that is wrong.
bool ReadConditions(const CommandLine& options, SearchRequest& request, std::string& error) {
    SlipSearchConditions& conditions = request.conditions;
    // Conditions are read in the order date, amount, department, then words; the first failure
    // returns and leaves the later ones unread.
    if (options.date) {
        conditions.date = ParseRange<CalendarDate>(
            *options.date, ParseIsoDate, {Message::MalformedDateRange, Message::DateRangeBackwards},
            error);
        if (!conditions.date) return false;
    }
    if (options.amount) {
        conditions.amount = ParseRange<std::int64_t>(
            *options.amount, AmountOfField,
            {Message::MalformedAmountRange, Message::AmountRangeBackwards}, error);
        if (!conditions.amount) return false;
    }
    if (options.department) {
        conditions.department = ParseDepartment(*options.department, error);
        if (!conditions.department) return false;
    }
    if (const std::string* word = WordNotUtf8(options.text)) {
        error = Say(Message::MalformedWord, {*word});
        return false;
    }
    // The account is taken as given; nothing here checks it against the buttons.
    conditions.account = options.account;
    conditions.words = options.text;
    return true;
}

}  // namespace

ParsedSearch ParseSearchOptions(const CommandLine& options) {
    ParsedSearch parsed;
    std::string& error = parsed.error;
    // --from is checked first, so when both are missing the error names --from.
    const std::optional<YearMonth> first = ParseBound(options.from, "--from", error);
    if (!first) return parsed;
    const std::optional<YearMonth> last = ParseBound(options.to, "--to", error);
    if (!last) return parsed;
    // Unlike --from and --to for other modes, a search may span fiscal years. For example, --from
    // 2024-05 --to 2024-03 is backwards.
    if (*last < *first) {
        error = Say(Message::SearchMonthsBackwards, {*options.from, *options.to});
        return parsed;
    }
    parsed.request.first = *first;
    parsed.request.last = *last;
    // The result is not tested because a failure already sits in parsed.error, which callers read.
    ReadConditions(options, parsed.request, error);
    return parsed;
}

std::string SearchOptionsError(const CommandLine& options) {
    // With --search, the error is whatever parsing finds. Without it, the first option given in
    // this list's order is named.
    if (options.search) return ParseSearchOptions(options).error;
    const std::pair<const char*, bool> given[] = {
        {"--date", options.date.has_value()},
        {"--amount", options.amount.has_value()},
        {"--account", options.account.has_value()},
        {"--text", !options.text.empty()},
        {"--department", options.department.has_value()},
    };
    for (const auto& [name, isGiven] : given) {
        if (isGiven) return Say(Message::SearchOnlyOption, {name});
    }
    return {};
}

// The lines found are kept as text, not as hits that hold their months: a
// search over months of large files holds one month at a time.
int RunSearchCommand(const CommandLine& options, const std::string& basicPath, std::ostream& out,
                     std::ostream& err) {
    // The error is ignored: the options must already have passed SearchOptionsError.
    const SearchRequest request = ParseSearchOptions(options).request;
    Books books(basicPath);
    const BooksSearchText search =
        SearchBooksToText(books, request.first, request.last, request.conditions,
                          [](const SlipSearchHit& hit, std::string& text) {
                              text += SearchHitLine(hit);
                              text += '\n';
                          });
    // An unreadable slip file wins: status 2, and `out` gets nothing even if lines were found.
    if (ReportUnreadable(search.unreadable, err)) return 2;
    out << search.text;
    // Every hit adds a line, so empty text means nothing matched, giving status 1.
    return search.text.empty() ? 1 : 0;
}

std::string SearchHitLine(const SlipSearchHit& hit) {
    // The month and the 1-based line number come first, then eight fields, each through
    // VisibleText so that a TAB or line end in a field cannot split the line.
    std::string text = IsoMonthText(hit.month) + '\t' + std::to_string(hit.lineNumber);
    for (const std::string* field :
         {&hit.line.date, &hit.line.debitAccount, &hit.line.debitAmount.text(),
          &hit.line.creditAccount, &hit.line.creditAmount.text(), &hit.line.description,
          &hit.line.supplement, &hit.line.departmentCode}) {
        text += '\t';
        text += VisibleText(*field);
    }
    return text;
}
