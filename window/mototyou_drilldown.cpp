// The drill-down from a ledger posting to the slip behind it: a double-click
// on a posting row, or Return on the row the grid's cursor is on, shows that
// slip in the slip window. Return opens a slip only once a row of the ledger
// on show was clicked or reached with the arrow keys: before that the cursor
// stands where it was left in another ledger, on a row nobody chose.
#include <QKeyEvent>

#include "alist.h"
#include "ledger_columns.h"
#include "month_slips.h"
#include "mototyou.h"
#include "slip_window.h"

void Mototyou::ConnectDrillDown() {
    connect(MainList, &aList::DoubleClick, this, &Mototyou::MainList_DoubleClick);
    connect(MainList, &aList::CellChange, this, [this] { state_.ChooseRow(); });
}

void Mototyou::MainList_DoubleClick(int row, int) { ShowSlipOfRow(row); }

// Return is taken here, where keys arrive that no control of the window
// used, rather than by a shortcut, which would come first: a menu bar opened
// from the keyboard keeps its Return, and the dialogs over this window are
// windows of their own whose Return never comes here.
// The arrow keys come the same way, so that the buttons' and menus' own
// keys stay theirs.
void Mototyou::keyPressEvent(QKeyEvent* event) {
    const bool unmodified = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool arrowKey = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (unmodified && returnKey) {
        if (state_.RowChosen()) ShowSlipOfRow(MainList->ClickPosY);
        return;
    }
    if (unmodified && arrowKey) {
        if (CursorMayMove(event->key() == Qt::Key_Up ? -1 : +1)) {
            MainList->KeyPress(aList::KeyText(*event));
        }
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// The cursor moves over the ledger's rows, from the carry-forward row to the
// last posting, as the grid moves it (it scrolls to keep the cursor in
// view); the grid's own limits are those of its whole table.
bool Mototyou::CursorMayMove(int step) const {
    if (!ShowsLedger()) return false;
    const int row = MainList->ClickPosY;
    return step < 0 ? row > kCarryForwardRow : row < LastLedgerRow();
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
