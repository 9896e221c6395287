// The 印刷 button and what the print job reads and drives of the window.
#include <QComboBox>
#include <QLabel>

#include "alist.h"
#include "cellbutton.h"
#include "data_paths.h"
#include "grobal.h"
#include "ledger_load.h"
#include "ledger_walk.h"
#include "mototyou.h"
#include "printmenu.h"

void Mototyou::PushButton2_Action() { PrintMenu::Open(*this, environment_.print, this); }

const ButtonTables& Mototyou::AccountButtons() const { return MainButton->Tables(); }

std::string Mototyou::BadName() const { return MainButton->BadName; }

std::string Mototyou::KamokuNameText() const { return KamokuName->text().toStdString(); }

std::string Mototyou::DateFieldText() const { return DateField->text().toStdString(); }

// The label holds the month in force; it is read here, once, as a month.
std::optional<YearMonth> Mototyou::MonthInForce() const { return MonthOfText(DateFieldText()); }

BooksMonth Mototyou::LedgerMonthInForce() const {
    return {MonthInForce().value_or(YearMonth{}), DepartmentIndex()};
}

int Mototyou::DepartmentIndex() const { return PopupMenu1->currentIndex(); }

// The walk's ledgers load apart from the one on show: had they loaded into
// the grid, the window would show the last account printed, its totals and
// its slips under the name of the account shown before.
LedgerPageSource Mototyou::LoadAccountForPrint(const BooksMonth& month, const std::string& name,
                                               int accountClass) {
    return walkLedger_.Load(monthBooks_.Books(Grobal::gBasicPath, month), name, accountClass);
}

LedgerPageSource Mototyou::LedgerOnShow() const {
    return {MainList->Cell,
            kariTotal_,
            kasiTotal_,
            allKariTotal_,
            allKasiTotal_,
            DateFieldText(),
            ledgerOnShow_ ? &*ledgerOnShow_ : nullptr};
}

bool Mototyou::ShowsLedger() const { return HoldsLedger(LedgerOnShow()); }

void Mototyou::HoldMonthReading() { monthBooks_.Hold(); }

void Mototyou::ReleaseMonthReading() { monthBooks_.Release(); }
