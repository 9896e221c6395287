#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "amount_text.h"
#include "calendar.h"
#include "data_records.h"
#include "month_books.h"
#include "month_slips.h"
#include "posting_sources.h"
#include "yen.h"

class Books;

// A range with both ends included; an end left out is open.
template <typename T>
struct SearchRange {
    std::optional<T> first;
    std::optional<T> last;

    bool Holds(const T& value) const {
        return (!first || !(value < *first)) && (!last || !(*last < value));
    }
    bool operator==(const SearchRange&) const = default;
};

// What a slip line must be to be found; every condition given must hold.
struct SlipSearchConditions {
    // The line's date: its slip file's year and month with the day its date
    // field names (DayOfSlipDate). A line whose day cannot be read matches no
    // date condition.
    std::optional<SearchRange<CalendarDate>> date;
    // Whole yen: the debit or the credit amount lies in the range; with an
    // account given, the amount on the account's side. An amount is read as
    // the ledger counts it (SlipAmount::Counted: "5000円" is 5,000); an empty
    // field, or a figure the ledger cannot know, is no amount.
    std::optional<SearchRange<std::int64_t>> amount;
    // The debit or the credit account is this one (SameAccount).
    std::optional<std::string> account;
    // Each word occurs in 摘要 or in 補助, compared as FoldedForSearch folds
    // them. Words are trimmed; an empty word is no condition.
    std::vector<std::string> words;
    // The department code reads as this number, as the ledger reads it.
    std::optional<int> department;
};

// One line found.
struct SlipSearchHit {
    YearMonth month;
    std::size_t lineNumber = 0;  // in the slip file, from 1
    SlipLine line;               // the fields as filed, trimmed
    // The slips of the month and the line's place among them, for showing
    // the slip the line belongs to.
    std::shared_ptr<const MonthSlips> slips;
    PostingSource source;
};

// The slips of one month as the search reads them.
struct SearchMonth {
    YearMonth month;
    std::shared_ptr<const MonthSlips> slips;
    // The month's books, kept read while a search holds them.
    std::shared_ptr<const MonthBooks> books = nullptr;
};

// The sums of the debit and of the credit amounts of lines found, each
// amount as the ledger counts it (SlipAmount::Counted); unknown when one of
// them is, or beyond what 64 bits hold.
struct SearchSums {
    Yen debit = 0;
    Yen credit = 0;
};
SearchSums SumsOf(const std::vector<const SlipSearchHit*>& hits);

// What a search of the books found besides its lines.
struct BooksSearch {
    // "cannot read FILE: REASON" for each month's slip file that is there but
    // could not be read, in month order: the month's lines are missing.
    std::vector<std::string> unreadable;
    // The months that have a slip file, when they were few enough to be
    // held together (Books::ForEachMonth); else none. Held, they are not
    // read again by the next search while their files stay as they were.
    std::vector<SearchMonth> held;
};

// Searches the whole company's slips of the months of `books` from `first`
// to `last` (none when `last` comes before `first`), the months without a
// slip file left out: each line that meets `conditions` goes to `each`, in
// month order and then file order, once every month is searched. The months
// are read as Books::ForEachMonth reads them, each searched on the thread
// that read it: beyond its budget one at a time, each let go before the
// next unless a line found in it holds it.
BooksSearch SearchBooks(Books& books, YearMonth first, YearMonth last,
                        const SlipSearchConditions& conditions,
                        const std::function<void(SlipSearchHit&& hit)>& each);

// What a search of the books found, written as text.
struct BooksSearchText {
    std::vector<std::string> unreadable;  // as BooksSearch's
    // Each line found as `write` added it, in month order and then file order.
    std::string text;
};

// Searches as SearchBooks does, but holds nothing: each month is searched
// on the thread that read it (Books::EachMonthSideBySide), where `write`
// adds each line found to the month's text, and let go there. `write` runs
// side by side with itself, on the texts of different months.
BooksSearchText SearchBooksToText(
    Books& books, YearMonth first, YearMonth last, const SlipSearchConditions& conditions,
    const std::function<void(const SlipSearchHit& hit, std::string& text)>& write);

// The lines of `months`, in the order given and then file order, that meet
// `conditions`. The cheap conditions are tried on the stored bytes first; a
// line's text is decoded only when the rest of it has matched.
std::vector<SlipSearchHit> SearchSlips(const std::vector<SearchMonth>& months,
                                       const SlipSearchConditions& conditions);
