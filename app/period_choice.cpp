/*
 * Turns the print choice into the period ledgers to print. With no choice it is "posted"; "posted"
 * and "all" select accounts by kind. Any other text must name an account button in the tables
 * loaded from the books under basicPath. A refused or unknown name is reported on err and gives no
 * choice.
 */
#include "period_choice.h"

#include "account.h"
#include "account_list.h"
#include "headless_commands.h"
#include "visible_text.h"

std::optional<PeriodChoice> ChoosePeriodLedgers(const std::optional<std::string>& print,
                                                const std::string& basicPath, std::ostream& err) {
    const std::string which = print.value_or("posted");
    const ButtonTables buttons = LoadAccountButtons(basicPath);
    if (which == "posted" || which == "all") {
        return ChoosePeriodAccounts(
            which == "posted" ? PrintChoice::PostedAccounts : PrintChoice::AllAccounts, buttons,
            kInertAccountName, {});
    }
    // The inert account's name is refused before any lookup, whatever the button tables hold.
    if (SameAccount(which, kInertAccountName)) {
        err << "mototyou: the account button \"" << VisibleText(which) << "\" cannot be clicked\n";
        return std::nullopt;
    }
    const std::optional<ButtonCell> button = FindAccountButton(buttons, which);
    if (!button) {
        err << "mototyou: no account button is named \"" << VisibleText(which) << "\"\n";
        return std::nullopt;
    }
    // The button's own name and colour are taken from the tables, not the text the user typed.
    return ChoosePeriodAccounts(PrintChoice::AccountOnShow, buttons, kInertAccountName,
                                {buttons.ButtonName[button->column][button->row],
                                 buttons.ButtonColor[button->column][button->row]});
}
