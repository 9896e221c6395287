// The drill-down from a ledger posting to the slip behind it: a double-click
// on a posting row, or Return on the row the grid's cursor is on, shows that
// slip in the slip window.
#include <QKeyEvent>

#include "alist.h"
#include "month_slips.h"
#include "mototyou.h"
#include "slip_window.h"

void Mototyou::ConnectDrillDown() {
    connect(MainList, &aList::DoubleClick, this, &Mototyou::MainList_DoubleClick);
}

void Mototyou::MainList_DoubleClick(int row, int) { ShowSlipOfRow(row); }

// Return is taken here, where keys arrive that no control of the window
// used, rather than by a shortcut, which would come first: a menu bar opened
// from the keyboard keeps its Return, and the dialogs over this window are
// windows of their own whose Return never comes here.
void Mototyou::keyPressEvent(QKeyEvent* event) {
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (returnKey && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        ShowSlipOfRow(MainList->ClickPosY);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void Mototyou::CloseSlipWindow() {
    if (slipWindow_ != nullptr) slipWindow_->hide();
}

// One slip window serves every drill-down: the next one shows its slip in
// the same window, where the user left it, rather than piling windows up
// over the ledger.
void Mototyou::ShowSlipOfRow(int row) {
    const std::optional<PostingSource> source = ledgerSources_.At(row);
    if (!source || !ledgerSources_.slips) return;
    ShowSlip(*ledgerSources_.slips, *source);
}

void Mototyou::ShowSlip(const MonthSlips& slips, PostingSource source) {
    ShowSlip(slips.Lines(source.slip), source.line);
}

void Mototyou::ShowSlip(const std::vector<SlipLine>& lines, std::size_t highlighted) {
    if (slipWindow_ == nullptr) slipWindow_ = new SlipWindow(this);
    slipWindow_->ShowSlip(lines, highlighted);
    slipWindow_->show();
    slipWindow_->raise();
    slipWindow_->activateWindow();
}
