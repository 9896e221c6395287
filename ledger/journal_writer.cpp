/*
 * Writes the months' books as one plain-text journal through an OutputFile. WriteJournal makes a
 * JournalFile, writes the first month's opening balances as one transaction, then each month's
 * slips sorted by day, and commits the file only when no write failed. The JournalExport reports
 * what is not written as filed: accounts without an opening balance, slips left out for an unknown
 * amount, and slips evened by a difference posting. The name list ends with two difference
 * accounts: one past the listed accounts for openings, two past for slips.
 */
#include "journal_writer.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "account.h"
#include "month_books.h"
#include "month_slips.h"
#include "output_file.h"
#include "text_helpers.h"

namespace {

// "2026-05-07".
std::string DateText(YearMonth month, int day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", month.year, month.month, day);
    return text;
}

// The day of `month` a slip dated `filed` stands on in the journal, and
// whether that is another day than the filed date names.
std::pair<int, bool> JournalDay(const std::string& filed, YearMonth month) {
    const int last = DaysInMonth(month);
    // A filed date whose day exists in the month is kept as it is.
    if (const std::optional<int> day = DayOfSlipDate(filed); day && *day <= last) {
        return {*day, false};
    }
    // Otherwise the last two characters decide: a number below 1 puts the slip on the 1st, any
    // other on the month's last day, so a day of "32" in a 30-day month is written on the 30th.
    return {ParseLeadingNumber(RightCharacters(filed, 2)) < 1 ? 1 : last, true};
}

std::string PostingText(const std::string& account, std::int64_t amount) {
    // Two spaces end the account name, so a name holding one space is still read whole.
    return "    " + account + "  " + std::to_string(amount) + "\n";
}

std::string TagText(const char* tag, const std::string& value) {
    // An empty value writes no tag line at all.
    return value.empty() ? std::string()
                         : "    ; " + std::string(tag) + ": " + JournalText(value) + "\n";
}

// One transaction of a slip, keyed by its day for the month's order.
struct DatedText {
    int day = 0;
    std::string text;
};

class JournalFile {
  public:
    JournalFile(const std::string& path, const std::string& booksFolder,
                const std::vector<ListedAccount>& accounts)
        : accounts_(accounts),
          rows_(accounts),
          names_(NamesOf(accounts)),
          output_(path, OutputRules{booksFolder}) {
        journal_.renamed = names_.Changes();
    }

    void WriteOpenings(const MonthBooks& first) {
        std::string text = DateText(first.month, 1) + " " +
                           (OpensFiscalYear(first.month) ? "前期繰越" : "前月繰越") + "\n";
        // One row per listed account, in list order, as the loop below reads them by the same
        // index.
        const std::vector<CarryForwardRow> rows =
            ListedCarryForwards(first.carryForwards, first.month, accounts_);
        std::int64_t sum = 0;
        for (std::size_t i = 0; i < accounts_.size(); ++i) {
            // An account whose opening balance cannot be known gets no posting and is reported
            // instead.
            if (!rows[i].balance) {
                journal_.unknownOpenings.push_back(accounts_[i].name);
                continue;
            }
            // Credit-side balances are negated so that every opening is written as a debit.
            const std::int64_t debit = DebitPositive(*rows[i].balance, i);
            sum += debit;
            text += PostingText(names_[i], debit);
        }
        // The opening-difference account takes the negated sum so the transaction balances: debits
        // of 500 and -300 give it -200.
        if (sum != 0) text += PostingText(names_[accounts_.size()], -sum);
        Write(text + "\n");
        ++journal_.transactions;
    }

    void WriteMonth(const MonthBooks& books) {
        std::vector<DatedText> transactions;
        rows_.ForEachSlip(*books.slips, [&](const ListedSlip& slip) {
            if (std::optional<DatedText> text = SlipText(books, slip)) {
                transactions.push_back(std::move(*text));
            }
        });
        // The sort is stable, so slips of one day keep the order ForEachSlip gives them.
        std::stable_sort(transactions.begin(), transactions.end(),
                         [](const DatedText& a, const DatedText& b) { return a.day < b.day; });
        std::string text;
        for (const DatedText& transaction : transactions) text += transaction.text;
        Write(text);
        journal_.transactions += transactions.size();
    }

    JournalExport Finish() && {
        // Failure is read after commit, so a failing commit is reported as well.
        if (!output_.failure()) output_.commit();
        journal_.failure = output_.failure();
        return std::move(journal_);
    }

  private:
    static JournalNames NamesOf(const std::vector<ListedAccount>& accounts) {
        std::vector<std::string> names;
        for (const ListedAccount& account : accounts) names.push_back(account.name);
        names.push_back(kOpeningDifferenceAccount);
        names.push_back(kSlipDifferenceAccount);
        return JournalNames(names);
    }

    std::int64_t DebitPositive(std::int64_t balance, std::size_t account) const {
        return IsCreditSideClass(accounts_[account].accountClass) ? -balance : balance;
    }

    // The slip's transaction; nothing when it posts to no listed account or
    // an amount it posts cannot be known.
    std::optional<DatedText> SlipText(const MonthBooks& books, const ListedSlip& slip) {
        const std::vector<SlipLine> lines = books.slips->Lines(slip.slip);
        std::string postings;
        std::int64_t sum = 0;
        for (const ListedRow& row : slip.rows) {
            // A row that posts to no listed account adds nothing.
            if (row.accounts.empty()) continue;
            const Yen amount = YenOf(row.figure);
            // One unknown amount drops the whole slip, postings made so far included, and reports
            // it.
            if (!amount) {
                journal_.leftOut.push_back(UnbalancedSlipOf(books, slip));
                return std::nullopt;
            }
            const std::int64_t signedAmount = row.side == SlipSide::Debit ? *amount : -*amount;
            // A row posting to several accounts gives each of them the full amount, and each is
            // counted in the sum.
            for (const std::size_t account : row.accounts) {
                sum += signedAmount;
                postings += PostingText(names_[account], signedAmount) +
                            TagText("部門", lines[row.line].departmentCode) +
                            TagText("補助", lines[row.line].supplement);
            }
        }
        // A slip that reaches no listed account writes nothing and is not reported.
        if (postings.empty()) return std::nullopt;
        if (sum != 0) {
            // The slip-difference account, two past the listed ones, evens the slip, and the slip
            // is reported as evened.
            postings += PostingText(names_[accounts_.size() + 1], -sum);
            journal_.evened.push_back(UnbalancedSlipOf(books, slip));
        }
        // Needs at least one line; the day from the first line's date both keys the month's sort
        // and, through HeaderText, dates the header.
        return DatedText{JournalDay(lines.front().date, books.month).first,
                         HeaderText(books, slip, lines) + postings + "\n"};
    }

    // "2026-05-07 入金  ; 伝票: 振伝2026:05 4〜6行目", then the filed date
    // as a tag of its own where the journal dates the slip otherwise.
    static std::string HeaderText(const MonthBooks& books, const ListedSlip& slip,
                                  const std::vector<SlipLine>& lines) {
        const auto [day, moved] = JournalDay(lines.front().date, books.month);
        const std::size_t firstLine = books.slips->PlaceOf(slip.firstLine).fileLine;
        const std::string description = FirstDescription(lines);
        std::string text = DateText(books.month, day);
        if (!description.empty()) text += " " + JournalText(description);
        // The slip is named by its file's name alone and the file lines it takes, from its first
        // through lineCount of them.
        text += "  ; 伝票: " + std::filesystem::path(books.slipFile.path).filename().string() +
                " " + FileLinesText(firstLine, firstLine + slip.lineCount - 1) + "\n";
        if (moved) text += TagText("伝票の日付", lines.front().date);
        return text;
    }

    void Write(const std::string& text) {
        // After the first failure nothing more is written; Finish reports it.
        if (!output_.failure()) output_.write(text);
    }

    const std::vector<ListedAccount>& accounts_;
    ListedRows rows_;
    JournalNames names_;
    OutputFile output_;
    JournalExport journal_;
};

}  // namespace

JournalExport WriteJournal(const std::string& path, const std::string& booksFolder,
                           const std::vector<std::shared_ptr<const MonthBooks>>& months,
                           const std::vector<ListedAccount>& accounts) {
    // The openings are taken from the first month, so at least one month is needed.
    assert(!months.empty());
    JournalFile journal(path, booksFolder, accounts);
    journal.WriteOpenings(*months.front());
    for (const std::shared_ptr<const MonthBooks>& books : months) journal.WriteMonth(*books);
    return std::move(journal).Finish();
}
