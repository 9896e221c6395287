// The ledger window's event handlers and what the month picker does to it.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>

#include "alist.h"
#include "cellbutton.h"
#include "data_paths.h"
#include "grobal.h"
#include "layout_fonts.h"
#include "ledger_columns.h"
#include "ledger_load.h"
#include "ledger_sort.h"
#include "month_titles.h"
#include "mototyou.h"
#include "screen_font.h"
#include "whole_figure_label.h"

LedgerView Mototyou::Ledger() {
    return LedgerView{MainList->Cell, kariTotal_,    kasiTotal_,
                      allKariTotal_,  allKasiTotal_, &ledgerSources_};
}

// A figure of up to 13 characters, as the grid's amount cells hold, is wider
// than the debit labels in the ledger's face; it shows in a smaller size.
void Mototyou::ShowTotals() {
    const QFont font = ScreenFont(kAnitoL, kTotalTextSize);
    ShowWholeFigure(*KariTotal, QString::fromStdString(kariTotal_), font);
    ShowWholeFigure(*KasiTotal, QString::fromStdString(kasiTotal_), font);
    ShowWholeFigure(*AllKariTotal, QString::fromStdString(allKariTotal_), font);
    ShowWholeFigure(*AllKasiTotal, QString::fromStdString(allKasiTotal_), font);
}

// Clicking the account on show loads it again, from the data files as they
// are now.
void Mototyou::MainButton_MouseClick(int column, int row) {
    if (!ButtonTables::contains(column, row)) return;
    LoadAccountOfButton(column, row);
    ScrollToFirstRow();
}

void Mototyou::LoadAccountOfButton(int column, int row) {
    CloseSlipWindow();
    const ButtonTables& buttons = MainButton->Tables();
    const std::string& name = buttons.ButtonName[column][row];
    // The name shows before the loading starts.
    KamokuName->setText(QString::fromStdString(name));
    KamokuName->show();
    KamokuName->repaint();
    // Loading a ledger makes the data folder and the month's year folder.
    MakeYearFolder(Grobal::gBasicPath, state_.month());
    state_.ShowAccount({column, row}, name, buttons.ButtonColor[column][row]);
    ShowLedgerOnShow();
    TellUnreadable();
}

void Mototyou::ShowLedgerOnShow() {
    LedgerView view = Ledger();
    ShowLedger(view, Grobal::gFileReadRecord, *state_.ledger());
    ShowTotals();
    FitScrollRangeToLedger();
    MainList->aListRefresh();
}

void Mototyou::Tell(const QString& message) { ShowMessage(environment_.print, this, message); }

// A file that is there but cannot be read shows as an empty ledger, which
// the month is not: that is said once for the month on show, not at every
// click.
void Mototyou::TellUnreadable() {
    if (!state_.TellUnreadableOnce()) return;
    QString text = QStringLiteral("この月のデータファイルを読めませんでした。");
    for (const std::string& line : state_.monthBooks().Unreadable())
        text += QStringLiteral("\n") + QString::fromStdString(line);
    ShowMessage(environment_.print, this, text);
}

// The bar's range is that of the grid's own rows; a month with more postings
// than those rows hold widens it, so that every posting can be scrolled into
// view, and the next smaller ledger narrows it again.
void Mototyou::FitScrollRangeToLedger() {
    MainListScrollBar->setMaximum(
        std::max(readyScrollMaximum_, LastLedgerRow() - MainList->RowCount));
}

// The bar keeps its value within its range, so turning the wheel past either
// end leaves it there.
void Mototyou::MainList_MouseWheel(int, int, int, int deltaY) {
    MainListScrollBar->setValue(MainListScrollBar->value() + deltaY);
}

void Mototyou::MainListScrollBar_ValueChanged(int value) {
    MainList->TopIndex = value;
    MainListField->setEnabled(false);
    MainList->aListRefresh();
}

void Mototyou::Rectangle10_MouseDown(int, int) { ShowMonthPicker(); }

void Mototyou::PushButton1_Action() { QApplication::quit(); }

void Mototyou::SetMonth(YearMonth month) {
    state_.SetMonth(month);
    ShowMonth();
    CheckMonthInForce();
    booksInForce_->WatchHeldMonths();
}

void Mototyou::ShowMonth() {
    DateField->setText(QString::fromStdString(MonthInForceText(state_.month())));
}

// The account last shown is kept, for the month keys and the next click,
// but its name is not shown above a grid that holds none of its ledger.
void Mototyou::MainListClear() {
    CloseSlipWindow();
    LedgerView view = Ledger();
    ::MainListClear(view, Grobal::gFileReadRecord);
    state_.ForgetLedger();
    ShowTotals();
    KamokuName->hide();
}

void Mototyou::RefreshMainList() { MainList->aListRefresh(); }

// The bar's minimum is 1 once the grid is ready; its value-changed handler
// moves the grid.
void Mototyou::ScrollToFirstRow() { MainListScrollBar->setValue(1); }

void Mototyou::RepaintNow() { repaint(); }
