/*
 * Keeps the ledger window's state in step as the books, the month or the account change. UseBooks
 * and SetMonth each drop the ledger on show, and each ledger is built from the month's books read
 * again just before. UseBooks must run first, because every other step dereferences the books.
 */
#include "ledger_window_state.h"

#include "ledger_builder.h"

void LedgerWindowState::UseBooks(std::shared_ptr<Books> books) {
    books_ = std::move(books);
    ForgetLedger();
    findings_ = {};
    unreadableTold_ = false;
    // A month value of 0 reads no month's books, so monthBooks_ stays null until SetMonth is
    // called.
    monthBooks_ = month_.month == 0 ? nullptr : books_->Month(BooksMonthInForce());
}

void LedgerWindowState::SetMonth(YearMonth month) {
    month_ = month;
    ForgetLedger();
    monthBooks_ = books_->Month(BooksMonthInForce());
    unreadableTold_ = false;
}

void LedgerWindowState::ReadMonthAgain() { monthBooks_ = books_->Month(BooksMonthInForce()); }

const Ledger& LedgerWindowState::ShowAccount(ButtonCell button, const std::string& name,
                                             int accountClass) {
    // A chosen row survives only when the same button is shown again over a ledger that still
    // exists; after SetMonth, for example, the ledger is gone, so the row is unchosen.
    if (!ledger_ || button_ != button) rowChosen_ = false;
    account_ = name;
    button_ = button;
    monthBooks_ = books_->Month(BooksMonthInForce());
    ledger_ = BuildLedger({monthBooks_}, name, accountClass);
    return *ledger_;
}

void LedgerWindowState::ForgetLedger() {
    ledger_.reset();
    rowChosen_ = false;
}

const KeptFindings& LedgerWindowState::CheckMonth(std::size_t kept) {
    findings_ = CheckMonthKeeping(*books_, month_, kept);
    return findings_;
}

bool LedgerWindowState::TellUnreadableOnce() {
    if (unreadableTold_ || monthBooks_->Unreadable().empty()) return false;
    unreadableTold_ = true;
    return true;
}
