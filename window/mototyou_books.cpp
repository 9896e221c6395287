// Turning the ledger window to another books folder.
#include <QLabel>

#include "account_list.h"
#include "cellbutton.h"
#include "grobal.h"
#include "mototyou.h"
#include "slip_window.h"
#include "text_helpers.h"

namespace {

// Every button back to empty and raised, so that accounts of the books left
// behind do not linger where the new list is shorter.
void ClearAccountButtons(ButtonTables& tables) {
    for (int column = 1; column <= tables.ColCount; ++column) {
        for (int row = 1; row <= tables.RowCount; ++row) {
            tables.ButtonName[column][row].clear();
            tables.ButtonColor[column][row] = 0;
            tables.ButtonData1[column][row].clear();
            tables.ButtonData2[column][row].clear();
            tables.ButtonStatus[column][row] = 0;
        }
    }
}

}  // namespace

void Mototyou::OpenBooks(const std::string& basicPath) {
    Grobal::gBasicPath = basicPath;
    MakeFolder(Grobal::gBasicPath + "設定");
    emit BooksOpened();
    if (slipWindow_ != nullptr) slipWindow_->close();
    KamokuName->clear();
    MainListClear();
    ClearAccountButtons(MainButton->Tables());
    booksInForce_->Open(Grobal::gBasicPath);
    state_.UseBooks(booksInForce_->books());
    ReadKamoku();
    MainButton->update();
    RefreshMainList();
    ScrollToFirstRow();
    ShowMonthPicker();
}

// The buttons take the account list of the books in force.
void Mototyou::ReadKamoku() {
    const ButtonTables& list = state_.books()->AccountButtons();
    ButtonTables& buttons = MainButton->Tables();
    for (int column = 1; column <= buttons.ColCount; ++column) {
        for (int row = 1; row <= buttons.RowCount; ++row) {
            buttons.ButtonName[column][row] = list.ButtonName[column][row];
            buttons.ButtonColor[column][row] = list.ButtonColor[column][row];
            buttons.ButtonData1[column][row] = list.ButtonData1[column][row];
        }
    }
}

bool Mototyou::CanOpenBooks() const { return static_cast<bool>(environment_.chooseBooksFolder); }

void Mototyou::_FileOpenBooks_Action() {
    if (!environment_.chooseBooksFolder) return;
    if (const std::optional<std::string> folder = environment_.chooseBooksFolder(this)) {
        OpenBooks(*folder);
    }
}
