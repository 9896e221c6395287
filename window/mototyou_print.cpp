// The 印刷 button and what the window shows, which printing reads.
#include <QComboBox>
#include <QLabel>

#include "cellbutton.h"
#include "data_paths.h"
#include "mototyou.h"
#include "printmenu.h"

void Mototyou::PushButton2_Action() {
    PrintMenu::Open(
        {books_, MonthInForce().value_or(YearMonth{}), DepartmentIndex(), ledgerOnShow_},
        environment_.print, this);
}

const ButtonTables& Mototyou::AccountButtons() const { return MainButton->Tables(); }

std::string Mototyou::KamokuNameText() const { return KamokuName->text().toStdString(); }

std::string Mototyou::DateFieldText() const { return DateField->text().toStdString(); }

// The label holds the month in force; it is read here, once, as a month.
std::optional<YearMonth> Mototyou::MonthInForce() const { return MonthOfText(DateFieldText()); }

BooksMonth Mototyou::LedgerMonthInForce() const {
    return {MonthInForce().value_or(YearMonth{}), DepartmentIndex()};
}

int Mototyou::DepartmentIndex() const { return PopupMenu1->currentIndex(); }

bool Mototyou::ShowsLedger() const { return ledgerOnShow_.has_value(); }
