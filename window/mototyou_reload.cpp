// The ledger following its files: when the companion program writes the
// month's slip or carry-forward file, the month is checked again and the
// ledger on show reloads where the user had scrolled it.
#include <QScrollBar>
#include <algorithm>

#include "alist.h"
#include "mototyou.h"

void Mototyou::ConnectBooksInForce() {
    booksInForce_ = new BooksInForce(this);
    connect(booksInForce_, &BooksInForce::MonthsChanged, this, &Mototyou::Months_Changed);
    connect(booksInForce_, &BooksInForce::Replaced, this, &Mototyou::ShowTitle);
}

void Mototyou::Months_Changed(const std::vector<BooksMonth>& months) {
    if (std::find(months.begin(), months.end(), state_.BooksMonthInForce()) == months.end()) {
        return;
    }
    state_.ReadMonthAgain();
    CheckMonthInForce();
    const std::optional<ButtonCell> button = state_.button();
    if (!button || !state_.ledger()) return;
    const int top = MainListScrollBar->value();
    LoadAccountOfButton(button->column, button->row);
    MainListScrollBar->setValue(top);
    MainList->aListRefresh();
}
