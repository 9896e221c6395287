/*
 * Reads a period's monthly books and builds account ledgers from them, for one account or for many
 * in batches. Surveyed reads every month once and caches the unreadable files and per-account line
 * counts, which Unreadable and ForEachLedger's batching share. ForEachLedger groups accounts into
 * runs within a line budget. BuildRun rereads every month for each run and checks each reading
 * against the first run's, so all ledgers of one walk come from one state of the books.
 */
#include "period_ledger.h"

#include <cassert>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "account.h"
#include "data_paths.h"
#include "data_records.h"
#include "ledger_builder.h"
#include "text_helpers.h"

namespace {

// Adds to `counts` how many indexed lines of `slips` name each account, once
// for each side that names it, by the account's decoded, trimmed name.
void CountLinesByAccount(const MonthSlips& slips,
                         std::unordered_map<std::string, std::size_t>& counts) {
    // Counting by raw field first decodes each distinct account field once rather than once per
    // line; a line naming the same account on both sides counts twice.
    std::unordered_map<std::string_view, std::size_t> byField;
    for (std::size_t line = 0; line < slips.LineCount(); ++line) {
        const SlipLineBytes bytes = slips.LineBytes(line);
        ++byField[bytes.debitAccount];
        ++byField[bytes.creditAccount];
    }
    // Raw fields that decode to the same name add into one count.
    for (const auto& [field, count] : byField) counts[DecodedField(field)] += count;
}

}  // namespace

std::vector<std::shared_ptr<const MonthBooks>> ReadPeriodBooks(const std::string& basicPath,
                                                               const Period& period,
                                                               int departmentIndex) {
    std::vector<std::shared_ptr<const MonthBooks>> books;
    for (const YearMonth month : PeriodMonths(period)) {
        books.push_back(std::make_shared<const MonthBooks>(
            ReadMonthBooks(basicPath, BooksMonth{month, departmentIndex})));
    }
    return books;
}

std::vector<std::string> UnreadableFiles(
    const std::vector<std::shared_ptr<const MonthBooks>>& books) {
    std::vector<std::string> unreadable;
    for (const auto& month : books) {
        unreadable.insert(unreadable.end(), month->unreadable.begin(), month->unreadable.end());
    }
    return unreadable;
}

PeriodBooks::PeriodBooks(const std::string& basicPath, const Period& period, int departmentIndex)
    : basicPath_(basicPath), period_(period), departmentIndex_(departmentIndex) {}

const std::vector<std::string>& PeriodBooks::Unreadable() const { return Surveyed().unreadable; }

Ledger PeriodBooks::Ledger(const std::string& account, int accountClass) const {
    return BuildLedger(ReadPeriodBooks(basicPath_, period_, departmentIndex_), account,
                       accountClass);
}

bool PeriodBooks::ForEachLedger(const std::vector<PeriodAccount>& accounts,
                                const std::function<bool(const ::Ledger&)>& each,
                                std::size_t lineBudget) const {
    std::vector<MonthReading> readings;
    std::size_t first = 0;
    while (first < accounts.size()) {
        std::size_t last = first;
        std::size_t lines = 0;
        // The do-while always takes at least one account, so an account over the budget still
        // makes a run of its own. With budget 100 and counts 60, 30, 50, the first run is accounts
        // 0 and 1 (90 lines), because adding 50 would make 140; the next run is account 2 alone.
        do {
            lines += LinesNaming(accounts[last++]);
        } while (last < accounts.size() && lines + LinesNaming(accounts[last]) <= lineBudget);
        // readings starts empty, so the first run records every month and later runs compare
        // against it.
        const std::optional<std::vector<::Ledger>> run = BuildRun(accounts, first, last, readings);
        // When a changed month ends the walk, the ledgers of earlier runs have already gone to
        // each.
        if (!run) return false;
        for (const ::Ledger& ledger : *run) {
            // each asking to stop ends the walk early, which still returns true.
            if (!each(ledger)) return true;
        }
        first = last;
    }
    return true;
}

const PeriodBooks::Survey& PeriodBooks::Surveyed() const {
    // survey_ is mutable, so const callers fill it once; later calls return it without reading
    // again.
    if (survey_) return *survey_;
    Survey survey;
    for (const YearMonth month : PeriodMonths(period_)) {
        // Only the unreadable list and the line counts are kept; each month's books are let go
        // after counting.
        const MonthBooks books = ReadMonthBooks(basicPath_, BooksMonth{month, departmentIndex_});
        survey.unreadable.insert(survey.unreadable.end(), books.unreadable.begin(),
                                 books.unreadable.end());
        CountLinesByAccount(*books.slips, survey.linesByAccount);
    }
    survey_ = std::move(survey);
    return *survey_;
}

std::size_t PeriodBooks::LinesNaming(const PeriodAccount& account) const {
    const Survey& survey = Surveyed();
    // An account that no slip line names counts as zero lines and adds nothing to a run.
    const auto found = survey.linesByAccount.find(Trim(account.name));
    return found == survey.linesByAccount.end() ? 0 : found->second;
}

std::optional<std::vector<Ledger>> PeriodBooks::BuildRun(
    const std::vector<PeriodAccount>& accounts, std::size_t first, std::size_t last,
    std::vector<MonthReading>& readings) const {
    const bool firstRun = readings.empty();
    std::vector<LedgerBuilder> builders;
    for (std::size_t i = first; i < last; ++i) {
        builders.emplace_back(accounts[i].name, accounts[i].accountClass);
    }
    std::size_t monthIndex = 0;
    for (const YearMonth month : PeriodMonths(period_)) {
        const auto books = std::make_shared<const MonthBooks>(
            ReadMonthBooks(basicPath_, BooksMonth{month, departmentIndex_}));
        if (firstRun) {
            readings.push_back(ReadingOf(*books));
        } else if (!(ReadingOf(*books) == readings[monthIndex])) {
            return std::nullopt;
        }
        ++monthIndex;
        // The month's books go once its ledgers are built.
        for (LedgerBuilder& builder : builders) builder.AddMonth(books, false);
    }
    std::vector<::Ledger> ledgers;
    for (LedgerBuilder& builder : builders) ledgers.push_back(std::move(builder).Finish());
    return ledgers;
}
