// The month check's mark beside the month frame and the list of findings it
// opens.
#include <QLabel>
#include <QPushButton>

#include "account.h"
#include "account_buttons.h"
#include "cellbutton.h"
#include "check_window.h"
#include "consistency_check.h"
#include "month_books.h"
#include "mototyou.h"
#include "screen_font.h"
#include "slip_window.h"

namespace {

// The findings the list shows; the rest are counted. A month of absurd data
// could hold millions, and the window keeps only these.
constexpr std::size_t kListedFindings = 500;

}  // namespace

// In the free band between the month frame and the 印刷 button.
void Mototyou::CreateCheckMark() {
    CheckMark = new QPushButton(QStringLiteral("⚠"), content_);
    CheckMark->setObjectName(QStringLiteral("CheckMark"));
    CheckMark->setGeometry(700, 16, 28, 28);
    CheckMark->setFont(ScreenFont(QStringLiteral("DejaVu Sans"), 18));
    CheckMark->setFlat(true);
    CheckMark->setFocusPolicy(Qt::NoFocus);
    QPalette palette = CheckMark->palette();
    palette.setColor(QPalette::ButtonText, QColor(0xC0, 0x60, 0x00));
    CheckMark->setPalette(palette);
    CheckMark->setToolTip(QStringLiteral("この月のデータに不整合があります"));
    CheckMark->hide();
    connect(CheckMark, &QPushButton::clicked, this, &Mototyou::CheckMark_Action);
}

// An open list follows the month: it shows what the check finds now, and
// goes when nothing is found.
void Mototyou::CheckMonthInForce() {
    const KeptFindings& findings = state_.CheckMonth(kListedFindings);
    CheckMark->setVisible(findings.count > 0);
    if (checkWindow_ != nullptr) {
        checkWindow_->ShowFindings(findings);
        if (findings.count == 0) checkWindow_->hide();
    }
}

void Mototyou::CheckMark_Action() {
    if (checkWindow_ == nullptr) {
        checkWindow_ = new CheckWindow(this);
        connect(checkWindow_, &CheckWindow::SlipRequested, this, &Mototyou::ShowSlipOfFinding);
        connect(checkWindow_, &CheckWindow::LedgerRequested, this, &Mototyou::ShowLedgerOfFinding);
    }
    checkWindow_->ShowFindings(state_.findings());
    checkWindow_->show();
    checkWindow_->raise();
    checkWindow_->activateWindow();
}

// The check counts slips over the whole file, as the month's books group
// them for the whole company.
void Mototyou::ShowSlipOfFinding(SlipPlace place) {
    const MonthSlips& slips = *state_.monthBooks().slips;
    if (place.slip >= slips.SlipCount()) return;
    ShowSlip(slips.Lines(place.slip), place.line);
}

// The finding is about the month in force: the account's ledger of that
// month is shown, as a click on its button shows it.
void Mototyou::ShowLedgerOfFinding(const QString& account) {
    const ButtonTables& buttons = MainButton->Tables();
    for (const ButtonCell cell : AccountButtonsInOrder(buttons, ButtonWalk::Step)) {
        if (SameAccount(account.toStdString(), buttons.ButtonName[cell.column][cell.row])) {
            PressAccountButton(cell);
            return;
        }
    }
}
