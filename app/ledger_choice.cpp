/*
 * Turns --print into a LedgerSelection over the period. The mark forces a name, the words posted
 * and all choose groups of accounts, and anything else is looked up as an account name, refusing
 * the placeholder and names no button carries.
 */
#include "ledger_choice.h"

#include "account.h"
#include "account_list.h"
#include "messages.h"
#include "visible_text.h"

std::optional<LedgerSelection> ChooseLedgers(const std::optional<std::string>& print,
                                             const ButtonTables& buttons, const Period& period,
                                             std::ostream& err) {
    std::string which = print.value_or("posted");
    // Only the first mark is removed, and the rest skips the word checks: "=posted" names the
    // account posted, and "==x" the account =x.
    if (which.starts_with(kAccountNameMark)) {
        which.erase(0, 1);
    } else if (which == "posted") {
        return LedgerSelection{period, AccountChoice::Posted, {}, 0};
    } else if (which == "all") {
        return LedgerSelection{period, AccountChoice::All, {}, 0};
    }
    // The placeholder is checked before the button lookup, so it gets its own message even though
    // a button carries its name.
    if (SameAccount(which, kInertAccountName)) {
        err << "mototyou: " << Say(Message::ButtonCannotBeClicked, {VisibleText(which)}) << '\n';
        return std::nullopt;
    }
    if (!FindAccountButton(buttons, which)) {
        err << "mototyou: " << Say(Message::NoButtonNamed, {VisibleText(which)}) << '\n';
        return std::nullopt;
    }
    return LedgerSelection{period, AccountChoice::One, which, 0};
}
