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
    ReadKamoku(Grobal::gBasicPath, MainButton->Tables());
    MainButton->update();
    RefreshMainList();
    ScrollToFirstRow();
    ShowMonthPicker();
}

bool Mototyou::CanOpenBooks() const { return static_cast<bool>(environment_.chooseBooksFolder); }

void Mototyou::_FileOpenBooks_Action() {
    if (!environment_.chooseBooksFolder) return;
    if (const std::optional<std::string> folder = environment_.chooseBooksFolder(this)) {
        OpenBooks(*folder);
    }
}
