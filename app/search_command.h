#pragma once

#include <ostream>
#include <string>

#include "calendar.h"
#include "command_line.h"
#include "slip_search.h"

// --search: what to look for and in which months, from the command line.
struct SearchRequest {
    YearMonth first;
    YearMonth last;
    SlipSearchConditions conditions;
};

struct ParsedSearch {
    SearchRequest request;
    std::string error;  // one line saying what is wrong; empty when none
};

// The search the options ask for. --from and --to are required months
// YYYY-MM, --to not before --from; --date is A..B with dates YYYY-MM-DD and
// --amount MIN..MAX in whole yen ("," allowed), either end of each left out
// or one value alone for exactly that, and an end not before the start;
// --department is 1 to 4; each --text is UTF-8 text, which a word of other
// bytes is not (its bytes would match pieces of other characters).
ParsedSearch ParseSearchOptions(const CommandLine& options);

// What is wrong with --search and its options; empty when nothing is. Its
// options without --search are wrong too.
std::string SearchOptionsError(const CommandLine& options);

// Runs the search under `basicPath` and prints one line per slip line found,
// in month order and then file order: YYYY-MM, the line's number in its slip
// file (from 1), date, debit account, debit amount, credit account, credit
// amount, 摘要, 補助 and department code, TAB between them, each as filed,
// trimmed, control characters shown as U+FFFD. Returns 0 when something was
// found and 1 when nothing was. A slip file of the months that is there but
// cannot be read prints nothing but its line on `err`, and returns 2. The
// options must have passed SearchOptionsError.
int RunSearchCommand(const CommandLine& options, const std::string& basicPath, std::ostream& out,
                     std::ostream& err);

// The printed line of a slip line found, without its line end.
std::string SearchHitLine(const SlipSearchHit& hit);
