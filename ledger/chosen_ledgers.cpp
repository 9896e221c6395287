/*
 * Answers a job's questions either from a walk over the books or from ledgers already built,
 * whichever was given. The walk is checked first throughout. Built ledgers read no files, report
 * nothing unreadable and cannot change under a job.
 */
#include "chosen_ledgers.h"

#include <cassert>

#include "books.h"

ChosenLedgers::ChosenLedgers(Books& books, LedgerSelection selection, LedgerForm form)
    : walk_(std::in_place, books, std::move(selection)), form_(form), company_(books.Company()) {
    // The Month form lays out a single month, so it needs a period of one month.
    assert(form_ == LedgerForm::Period || period().first == period().last);
}

ChosenLedgers::ChosenLedgers(Ledger onShow, LedgerForm form, std::optional<CompanyNames> company)
    : ChosenLedgers(std::vector<Ledger>{std::move(onShow)}, form, std::move(company)) {
    onShow_ = true;
}

ChosenLedgers::ChosenLedgers(std::vector<Ledger> ledgers, LedgerForm form,
                             std::optional<CompanyNames> company)
    : built_(std::move(ledgers)), form_(form), company_(std::move(company)) {
    assert(!built_.empty());
    assert(form_ == LedgerForm::Period || period().first == period().last);
}

const Period& ChosenLedgers::period() const {
    // Built ledgers take the first ledger's period; the constructor asserts there is at least one.
    return walk_ ? walk_->selection().period : built_.front().period;
}

const std::vector<std::string>& ChosenLedgers::Unreadable() {
    static const std::vector<std::string> kNone;
    return walk_ ? walk_->Unreadable() : kNone;
}

bool ChosenLedgers::ForEach(const std::function<bool(const Ledger&)>& visit) {
    if (walk_) return walk_->ForEach(visit);
    for (const Ledger& ledger : built_) {
        if (!visit(ledger)) break;
    }
    // Built ledgers cannot change under the loop, so the result is true even when visit stops
    // early.
    return true;
}

bool ChosenLedgers::Any() {
    if (!walk_) return true;
    if (walk_->Accounts() == 0) return false;
    // Only a Posted choice over one month needs the books read; every other case is answered from
    // the account count alone.
    const bool lookForPostings =
        walk_->selection().accounts == AccountChoice::Posted && period().first == period().last;
    if (!lookForPostings) return true;
    bool found = false;
    (void)walk_->ForEach([&found](const Ledger&) {
        found = true;
        // Returning false stops the walk at the first ledger found.
        return false;
    });
    return found;
}
