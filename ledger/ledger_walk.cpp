/*
 * Turns a ledger selection into ledgers, one for each account it visits. The constructor fixes the
 * account list from the buttons. Surveyed reads every month once, on first need, and caches what
 * Unreadable and the run sizing in ForEach use. Over one month, the month the survey read is kept
 * and each ledger is built as it is visited. Over several months, BuildRun builds runs side by
 * side and checks every month against the reading the first run recorded.
 */
#include "ledger_walk.h"

#include <string_view>

#include "account_buttons.h"
#include "account_list.h"
#include "books.h"
#include "data_records.h"
#include "ledger_builder.h"
#include "month_books.h"
#include "text_helpers.h"

namespace {

// Adds to `counts` how many indexed lines of `slips` name each account, once
// for each side that names it, by the account's decoded, trimmed name.
void CountLinesByAccount(const MonthSlips& slips,
                         std::unordered_map<std::string, std::size_t>& counts) {
    // Counting by the raw field bytes first means each distinct field is decoded once, not once
    // per line. A line whose two sides name one account adds two.
    std::unordered_map<std::string_view, std::size_t> byField;
    for (std::size_t line = 0; line < slips.LineCount(); ++line) {
        const SlipLineBytes bytes = slips.LineBytes(line);
        ++byField[bytes.debitAccount];
        ++byField[bytes.creditAccount];
    }
    for (const auto& [field, count] : byField) counts[DecodedField(field)] += count;
}

std::vector<BooksMonth> MonthsOf(const LedgerSelection& selection) {
    std::vector<BooksMonth> months;
    for (const YearMonth month : PeriodMonths(selection.period)) {
        months.push_back({month, selection.departmentIndex});
    }
    return months;
}

}  // namespace

LedgerWalk::LedgerWalk(Books& books, LedgerSelection selection)
    : books_(books), selection_(std::move(selection)) {
    // Each visited account takes its button's name, and the ButtonColor entry of that cell as its
    // class.
    const ButtonTables& buttons = books_.AccountButtons();
    const auto take = [&](ButtonCell cell) {
        accounts_.push_back({buttons.ButtonName[cell.column][cell.row],
                             buttons.ButtonColor[cell.column][cell.row]});
    };
    // A name that no button carries leaves accounts_ empty, so the walk visits nothing. The early
    // return keeps the button-order walk from adding the other accounts.
    if (selection_.accounts == AccountChoice::One) {
        if (const std::optional<ButtonCell> cell = FindAccountButton(buttons, selection_.account)) {
            take(*cell);
        }
        return;
    }
    for (const ButtonCell cell :
         AccountButtonsInOrder(buttons, ButtonWalk::Print, kInertAccountName)) {
        take(cell);
    }
}

const std::vector<std::string>& LedgerWalk::Unreadable() { return Surveyed().unreadable; }

// Over one month the month is kept from the survey to the walk, so that it
// is read once; over several, each is read and let go in turn.
const LedgerWalk::Survey& LedgerWalk::Surveyed() {
    // Later calls return the cached survey, so between them Unreadable and LinesNaming read the
    // months only once.
    if (survey_) return *survey_;
    Survey survey;
    const std::vector<BooksMonth> months = MonthsOf(selection_);
    // Over one month linesByAccount stays empty: only the several-month path of ForEach sizes runs
    // by it.
    if (months.size() == 1) {
        oneMonth_ = books_.Month(months.front());
        survey.unreadable = oneMonth_->Unreadable();
    } else {
        for (const BooksMonth& month : months) {
            const std::shared_ptr<const MonthBooks> books = books_.Month(month);
            const std::vector<std::string> unreadable = books->Unreadable();
            survey.unreadable.insert(survey.unreadable.end(), unreadable.begin(), unreadable.end());
            CountLinesByAccount(*books->slips, survey.linesByAccount);
        }
    }
    survey_ = std::move(survey);
    return *survey_;
}

std::size_t LedgerWalk::LinesNaming(const Account& account) {
    const Survey& survey = Surveyed();
    const auto found = survey.linesByAccount.find(Trim(account.name));
    return found == survey.linesByAccount.end() ? 0 : found->second;
}

bool LedgerWalk::Chosen(const Ledger& ledger) const {
    // Under All and One, every visited account's ledger is given, even one with no postings.
    return selection_.accounts != AccountChoice::Posted || HasPostings(ledger);
}

bool LedgerWalk::ForEach(const std::function<bool(const Ledger&)>& visit, std::size_t lineBudget) {
    if (selection_.period.first == selection_.period.last) return ForEachInOneMonth(visit);
    std::vector<MonthReading> readings;
    std::size_t first = 0;
    // Runs are cut greedily: the do-while takes at least one account, then adds accounts while the
    // total stays within lineBudget. With a budget of 60,000 and accounts of 40,000, 30,000 and
    // 10,000 lines, the runs are [0,1), since 70,000 is over, and then [1,3) at 40,000.
    while (first < accounts_.size()) {
        std::size_t last = first;
        std::size_t lines = 0;
        do {
            lines += LinesNaming(accounts_[last++]);
        } while (last < accounts_.size() && lines + LinesNaming(accounts_[last]) <= lineBudget);
        const std::optional<std::vector<Ledger>> run = BuildRun(first, last, readings);
        if (!run) return false;
        for (const Ledger& ledger : *run) {
            // A visit that returns false ends the walk with true; only a changed month gives
            // false.
            if (Chosen(ledger) && !visit(ledger)) return true;
        }
        first = last;
    }
    return true;
}

bool LedgerWalk::ForEachInOneMonth(const std::function<bool(const Ledger&)>& visit) {
    // Called to load oneMonth_, which every builder below shares. There is no reading check, since
    // the month is read only once.
    Surveyed();
    for (const Account& account : accounts_) {
        LedgerBuilder builder(account.name, account.accountClass);
        builder.AddMonth(oneMonth_, false);
        const Ledger ledger = std::move(builder).Finish();
        if (Chosen(ledger) && !visit(ledger)) break;
    }
    return true;
}

std::optional<std::vector<Ledger>> LedgerWalk::BuildRun(std::size_t first, std::size_t last,
                                                        std::vector<MonthReading>& readings) {
    // The first run records each month's reading. Every later run compares against it and gives up
    // before returning any ledger.
    const bool firstRun = readings.empty();
    std::vector<LedgerBuilder> builders;
    for (std::size_t i = first; i < last; ++i) {
        builders.emplace_back(accounts_[i].name, accounts_[i].accountClass);
    }
    std::size_t monthIndex = 0;
    for (const BooksMonth& month : MonthsOf(selection_)) {
        const std::shared_ptr<const MonthBooks> books = books_.Month(month);
        if (firstRun) {
            readings.push_back(ReadingOf(*books));
        } else if (!(ReadingOf(*books) == readings[monthIndex])) {
            return std::nullopt;
        }
        ++monthIndex;
        // The month goes once its ledgers are built, unless something holds it.
        for (LedgerBuilder& builder : builders) builder.AddMonth(books, false);
    }
    std::vector<Ledger> ledgers;
    for (LedgerBuilder& builder : builders) ledgers.push_back(std::move(builder).Finish());
    return ledgers;
}

bool ForEachLedger(Books& books, const LedgerSelection& selection,
                   const std::function<bool(const Ledger&)>& visit) {
    return LedgerWalk(books, selection).ForEach(visit);
}
