// The ledger following its files: when the companion program writes the
// month's slip or carry-forward file, the month is checked again and the
// ledger on show reloads where the user had scrolled it.
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

#include "alist.h"
#include "data_paths.h"
#include "departments.h"
#include "grobal.h"
#include "ledger_walk.h"
#include "month_file_watch.h"
#include "mototyou.h"

void Mototyou::ConnectMonthFileWatch() {
    monthFileWatch_ = new MonthFileWatch(this);
    connect(monthFileWatch_, &MonthFileWatch::FilesChanged, this, &Mototyou::MonthFiles_Changed);
}

void Mototyou::WatchMonthInForce() {
    const std::string month = DateField->text().toStdString();
    const std::string folder = YearFolderPath(Grobal::gBasicPath, month);
    if (folder.empty()) return;
    const std::string prefix = CarryForwardPrefix(PopupMenu1->currentIndex());
    monthFileWatch_->Watch({QString::fromStdString(SlipFilePath(folder, month)),
                            QString::fromStdString(CarryForwardFilePath(folder, month, prefix))},
                           QString::fromStdString(folder));
}

// The folder also changes for the other months' files; the books' file
// stamps tell whether this month's changed.
void Mototyou::MonthFiles_Changed() {
    const BooksMonth month = LedgerMonthInForce();
    if (monthBooks_.IsCurrent(Grobal::gBasicPath, month)) return;
    monthBooks_.Books(Grobal::gBasicPath, month);
    CheckMonthInForce();
    const std::optional<ButtonCell> pressed = PressedAccountButton();
    if (!pressed || !HoldsLedger(LedgerOnShow())) return;
    const int top = MainListScrollBar->value();
    LoadAccountOfButton(pressed->column, pressed->row);
    MainListScrollBar->setValue(top);
    MainList->aListRefresh();
}
