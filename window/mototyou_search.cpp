// The search window opened from the ledger window: it searches the books the
// window shows and opens its results' slips in the window's slip window.
#include "account.h"
#include "account_list.h"
#include "cellbutton.h"
#include "grobal.h"
#include "mototyou.h"
#include "search_window.h"

namespace {

// The names on the account buttons, down each column and then across, the
// placeholder and empty buttons left out.
std::vector<std::string> AccountNames(const ButtonTables& buttons) {
    std::vector<std::string> names;
    for (int column = 1; column <= buttons.ColCount; ++column) {
        for (int row = 1; row <= buttons.RowCount; ++row) {
            const std::string& name = buttons.ButtonName[column][row];
            if (!name.empty() && !SameAccount(name, kInertAccountName)) names.push_back(name);
        }
    }
    return names;
}

}  // namespace

void Mototyou::_ViewSearch_Action() {
    if (searchWindow_ == nullptr) {
        const YearMonth shown = MonthInForce().value_or(YearMonth{});
        searchWindow_ = new SearchWindow(
            books_, shown, AccountNames(MainButton->Tables()),
            [this](const MonthSlips& slips, PostingSource source) { ShowSlip(slips, source); },
            this);
    }
    searchWindow_->show();
    searchWindow_->raise();
    searchWindow_->activateWindow();
}
