/*
 * Makes an editable combo box of account names that finds entries by any part of their text and
 * never adds typed text as an item. SetAccounts fills it from the button tables, keeping each
 * button's ButtonColor as item data, which Chosen reads back as the account class, and leaves
 * nothing chosen. Choose, Step and Chosen all work on the current index, where -1 means no account
 * is chosen.
 */
#include "account_chooser.h"

#include <QCompleter>
#include <QLineEdit>

#include "account_buttons.h"

AccountChooser::AccountChooser(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Any part of a name finds it: 預金 offers 当座預金 and 普通預金.
    auto* finder = new QCompleter(model(), this);
    finder->setCompletionMode(QCompleter::PopupCompletion);
    finder->setFilterMode(Qt::MatchContains);
    finder->setCaseSensitivity(Qt::CaseInsensitive);
    setCompleter(finder);
    connect(lineEdit(), &QLineEdit::editingFinished, this, &AccountChooser::Editing_Finished);
}

void AccountChooser::SetAccounts(const ButtonTables& buttons) {
    // Signals are blocked so that clearing and refilling the list does not announce each change of
    // index.
    const QSignalBlocker quiet(this);
    clear();
    for (const ButtonCell cell : AccountButtonsInOrder(buttons, ButtonWalk::Step)) {
        addItem(QString::fromStdString(buttons.ButtonName[cell.column][cell.row]),
                buttons.ButtonColor[cell.column][cell.row]);
    }
    setCurrentIndex(-1);
}

void AccountChooser::Choose(const std::string& name) {
    setCurrentIndex(findText(QString::fromStdString(name), Qt::MatchExactly));
}

void AccountChooser::Step(int steps) {
    if (count() == 0) return;
    const int from = currentIndex();
    // From no choice, a forward step lands on the first item and a backward or zero step on the
    // last; with 3 items, index -1 and steps -1 gives index 2.
    const int to = from >= 0 ? from + steps : (steps > 0 ? 0 : count() - 1);
    // A step past either end leaves the choice as it is.
    if (to >= 0 && to < count()) setCurrentIndex(to);
}

std::optional<AccountChooser::Account> AccountChooser::Chosen() const {
    if (currentIndex() < 0) return std::nullopt;
    return Account{itemText(currentIndex()).toStdString(), currentData().toInt()};
}

void AccountChooser::Editing_Finished() {
    const int named = findText(currentText(), Qt::MatchExactly);
    if (named >= 0) {
        setCurrentIndex(named);
    } else {
        // Text that names no account goes back to the chosen name, or is cleared when nothing is
        // chosen.
        setEditText(currentIndex() >= 0 ? itemText(currentIndex()) : QString());
    }
}
