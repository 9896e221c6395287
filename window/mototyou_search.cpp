// The search window opened from the ledger window: it searches the books the
// window shows and opens its results' slips in the window's slip window.
#include "mototyou.h"
#include "search_window.h"

void Mototyou::_ViewSearch_Action() {
    if (searchWindow_ == nullptr) {
        searchWindow_ = new SearchWindow(
            *booksInForce_, state_.month(),
            [this](const MonthSlips& slips, PostingSource source) { ShowSlip(slips, source); },
            this);
    }
    searchWindow_->show();
    searchWindow_->raise();
    searchWindow_->activateWindow();
}
