/*
 * Searches slip lines month by month: each line an account picks, or every line, is tested on its
 * filed bytes against the department, amount, date and word conditions, and only a line that
 * passes is decoded into a hit carrying its month, its line in the file and the slips that hold
 * it. SearchSlips runs over months already read; SearchBooks and SearchBooksToText have Books read
 * the months and search each one in its own slot, joining the slots in month order afterwards.
 * Unreadable slip files are gathered as messages, one slot per month, with the empty slots
 * dropped.
 */
#include "slip_search.h"

#include <algorithm>

#include "account.h"
#include "books.h"
#include "data_file.h"
#include "search_folding.h"
#include "slip_reader.h"
#include "text_helpers.h"

namespace {

// The conditions made ready for testing line after line.
class LineFilter {
  public:
    explicit LineFilter(const SlipSearchConditions& conditions) : conditions_(conditions) {
        for (const std::string& word : conditions.words) {
            // Words are trimmed and folded as the fields they are matched against are, and a word
            // that folds to nothing is dropped.
            std::string folded = FoldedForSearch(Trim(word));
            if (!folded.empty()) words_.push_back(std::move(folded));
        }
    }

    // Whether the line of `month` meets every condition but the account,
    // which picks the lines before they come here.
    bool Matches(YearMonth month, const SlipLineBytes& line) const {
        // The words, which decode and fold two fields per line, are tested last; && stops at the
        // first test that fails.
        return DepartmentMatches(line) && AmountMatches(line) && DateMatches(month, line) &&
               WordsMatch(line);
    }

  private:
    bool DepartmentMatches(const SlipLineBytes& line) const {
        if (!conditions_.department) return true;
        std::string decoded;
        // The code is read with ParseLeadingNumber, as when slips are read, so "01" matches
        // department 1.
        const std::string_view code = DecodedFieldView(line.departmentCode, decoded);
        return ParseLeadingNumber(std::string(code)) == *conditions_.department;
    }

    // With an account given, only the amounts on its side count: a line of
    // it whose other side alone lies in the range is not what was asked for.
    bool AmountMatches(const SlipLineBytes& line) const {
        if (!conditions_.amount) return true;
        // With 現金 asked for and a range of 1000 to 2000, a line debiting 現金 500 and crediting
        // another account 1500 is not found, since only the debit side is 現金's; with no account
        // asked, either side can match.
        return (OnAccountsSide(line.debitAccount) && AmountInRange(line.DebitCounted())) ||
               (OnAccountsSide(line.creditAccount) && AmountInRange(line.CreditCounted()));
    }

    bool OnAccountsSide(std::string_view accountField) const {
        return !conditions_.account ||
               SameAccount(*conditions_.account, DecodedField(accountField));
    }

    bool AmountInRange(const std::optional<std::int64_t>& amount) const {
        // A side whose counted amount is unknown never lies in the range.
        return amount && conditions_.amount->Holds(*amount);
    }

    bool DateMatches(YearMonth month, const SlipLineBytes& line) const {
        if (!conditions_.date) return true;
        std::string decoded;
        const std::optional<int> day = DayOfSlipDate(DecodedFieldView(line.date, decoded));
        // The date is the month being searched with the day the slip's date field gives; a field
        // without a readable day never matches.
        return day && conditions_.date->Holds({month.year, month.month, *day});
    }

    bool WordsMatch(const SlipLineBytes& line) const {
        // Each word must appear in the 摘要 or in the 補助; different words may be found in different
        // fields.
        if (words_.empty()) return true;
        const std::string description = FoldedForSearch(DecodedField(line.description));
        const std::string supplement = FoldedForSearch(DecodedField(line.supplement));
        return std::all_of(words_.begin(), words_.end(), [&](const std::string& word) {
            return description.find(word) != std::string::npos ||
                   supplement.find(word) != std::string::npos;
        });
    }

    // Held by reference: the conditions must outlive the filter, as they do in each search that
    // builds one.
    const SlipSearchConditions& conditions_;
    std::vector<std::string> words_;
};

// Every line of the month, or those that name the account.
std::vector<std::uint32_t> CandidateLines(const MonthSlips& slips,
                                          const std::optional<std::string>& account) {
    // With an account, the month's list of lines naming it replaces the scan of every line.
    if (account) return slips.LinesNaming(*account);
    std::vector<std::uint32_t> lines(slips.LineCount());
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = static_cast<std::uint32_t>(i);
    return lines;
}

void SearchMonthInto(const SearchMonth& month, const std::optional<std::string>& account,
                     const LineFilter& filter, const std::function<void(SlipSearchHit&&)>& each) {
    // A month without slips adds no hits.
    if (!month.slips) return;
    for (const std::uint32_t line : CandidateLines(*month.slips, account)) {
        const SlipLineBytes bytes = month.slips->LineBytes(line);
        // Only a line that passes is decoded and placed, so a line that fails costs only the byte
        // tests.
        if (!filter.Matches(month.month, bytes)) continue;
        const MonthSlips::LinePlace place = month.slips->PlaceOf(line);
        // The hit keeps a share of the month's slips along with its place in them.
        each({month.month, place.fileLine, DecodeSlipLine(bytes), month.slips, place.source});
    }
}

std::vector<BooksMonth> MonthsAsked(YearMonth first, YearMonth last) {
    std::vector<BooksMonth> asked;
    // Every month from first to last, both included; none when last comes before first.
    for (YearMonth month = first; month <= last; month = AddMonths(month, 1)) {
        asked.push_back({month, 0});
    }
    return asked;
}

// Searches one month's books: "cannot read FILE: REASON" into `unreadable`
// when its slip file is there but cannot be read, each line found to `each`.
void SearchMonthBooks(const std::shared_ptr<const MonthBooks>& month,
                      const std::optional<std::string>& account, const LineFilter& filter,
                      std::string& unreadable, const std::function<void(SlipSearchHit&&)>& each) {
    const MonthFile& file = month->slipFile;
    // The message and the search do not exclude each other: a file present with an error is still
    // searched.
    if (!file.error.empty()) unreadable = CannotReadText(file.path, file.error);
    if (file.present) SearchMonthInto({month->month, month->slips, month}, account, filter, each);
}

std::vector<std::string> Named(std::vector<std::string> unreadable) {
    // Months read without trouble leave an empty slot; dropping those leaves the messages in month
    // order.
    std::erase_if(unreadable, [](const std::string& file) { return file.empty(); });
    return unreadable;
}

}  // namespace

SearchSums SumsOf(const std::vector<const SlipSearchHit*>& hits) {
    SearchSums sums;
    for (const SlipSearchHit* hit : hits) {
        sums.debit = YenSum(sums.debit, hit->line.debitAmount.Counted());
        sums.credit = YenSum(sums.credit, hit->line.creditAmount.Counted());
    }
    return sums;
}

std::vector<SlipSearchHit> SearchSlips(const std::vector<SearchMonth>& months,
                                       const SlipSearchConditions& conditions) {
    const LineFilter filter(conditions);
    std::vector<SlipSearchHit> hits;
    const auto keep = [&hits](SlipSearchHit&& hit) { hits.push_back(std::move(hit)); };
    for (const SearchMonth& month : months)
        SearchMonthInto(month, conditions.account, filter, keep);
    return hits;
}

// Each month is searched on the thread that read it; its lines are gathered
// there and given in month order once all are searched.
BooksSearch SearchBooks(Books& books, YearMonth first, YearMonth last,
                        const SlipSearchConditions& conditions,
                        const std::function<void(SlipSearchHit&& hit)>& each) {
    const std::vector<BooksMonth> asked = MonthsAsked(first, last);
    const LineFilter filter(conditions);
    // One slot per asked month, indexed like `asked`, so each month's search writes only its own
    // slot.
    std::vector<std::string> unreadable(asked.size());
    std::vector<std::vector<SlipSearchHit>> found(asked.size());
    const auto searchMonth = [&](std::size_t i, const std::shared_ptr<const MonthBooks>& month) {
        SearchMonthBooks(month, conditions.account, filter, unreadable[i],
                         [&found, i](SlipSearchHit&& hit) { found[i].push_back(std::move(hit)); });
    };
    BooksSearch search;
    // The months ForEachMonth returns are kept as held only when their slip file is present, with
    // their slips and the books holding them.
    for (const std::shared_ptr<const MonthBooks>& month : books.ForEachMonth(asked, searchMonth)) {
        if (month->slipFile.present) search.held.push_back({month->month, month->slips, month});
    }
    // Hits reach `each` only after every month is searched, in month order, on the calling thread.
    for (std::vector<SlipSearchHit>& month : found) {
        for (SlipSearchHit& hit : month) each(std::move(hit));
    }
    search.unreadable = Named(std::move(unreadable));
    return search;
}

BooksSearchText SearchBooksToText(
    Books& books, YearMonth first, YearMonth last, const SlipSearchConditions& conditions,
    const std::function<void(const SlipSearchHit& hit, std::string& text)>& write) {
    const std::vector<BooksMonth> asked = MonthsAsked(first, last);
    const LineFilter filter(conditions);
    std::vector<std::string> unreadable(asked.size());
    std::vector<std::string> texts(asked.size());
    // Each hit is written at once into its month's text by `write`, so no hit is kept.
    const auto searchMonth = [&](std::size_t i, const std::shared_ptr<const MonthBooks>& month) {
        SearchMonthBooks(month, conditions.account, filter, unreadable[i],
                         [&texts, &write, i](SlipSearchHit&& hit) { write(hit, texts[i]); });
    };
    books.EachMonthSideBySide(asked, searchMonth);
    BooksSearchText search{Named(std::move(unreadable)), {}};
    // Joining the month texts in asked order gives the month order the hits would have taken one
    // by one.
    for (const std::string& text : texts) search.text += text;
    return search;
}
