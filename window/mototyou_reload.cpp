// The ledger following its files: when the companion program writes the
// month's slip or carry-forward file, the month is checked again and the
// ledger on show reloads where the user had scrolled it.
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>

#include "alist.h"
#include "grobal.h"
#include "month_file_watch.h"
#include "mototyou.h"

void Mototyou::ConnectMonthFileWatch() {
    monthFileWatch_ = new MonthFileWatch(this);
    connect(monthFileWatch_, &MonthFileWatch::FilesChanged, this, &Mototyou::MonthFiles_Changed);
}

void Mototyou::WatchMonthInForce() {
    const Books::MonthFiles files = books_->FilesOf(LedgerMonthInForce());
    if (files.yearFolder.empty()) return;
    monthFileWatch_->Watch(
        {QString::fromStdString(files.slipFile), QString::fromStdString(files.carryForwardFile)},
        QString::fromStdString(files.yearFolder));
}

// The folder also changes for the other months' files; the books' file
// stamps tell whether this month's changed.
void Mototyou::MonthFiles_Changed() {
    const BooksMonth month = LedgerMonthInForce();
    const std::vector<BooksMonth> changed = books_->Refresh();
    if (std::find(changed.begin(), changed.end(), month) == changed.end()) return;
    monthInForce_ = books_->Month(month);
    CheckMonthInForce();
    const std::optional<ButtonCell> pressed = PressedAccountButton();
    if (!pressed || !ledgerOnShow_) return;
    const int top = MainListScrollBar->value();
    LoadAccountOfButton(pressed->column, pressed->row);
    MainListScrollBar->setValue(top);
    MainList->aListRefresh();
}
