#pragma once

#include <QComboBox>
#include <optional>
#include <string>

#include "button_tables.h"

// The accounts of the account buttons in their order (down each column,
// then across), to choose one from: picked from the list, or found by
// typing part of its name and taking it from the names offered.
class AccountChooser : public QComboBox {
    Q_OBJECT
  public:
    struct Account {
        std::string name;
        int accountClass = 0;
    };

    explicit AccountChooser(QWidget* parent);

    // The accounts the buttons hold, the empty ones and the placeholders
    // passed over as the account keys pass them.
    void SetAccounts(const ButtonTables& buttons);

    // The account of that name, chosen; no account is chosen when none has it.
    void Choose(const std::string& name);
    // The account `steps` after (or before) the one chosen; from none, the
    // first or the last. Nothing changes at the ends.
    void Step(int steps);
    // The account chosen; nothing when none is.
    std::optional<Account> Chosen() const;

  private:
    // Text typed that names no account gives way to the account chosen.
    void Editing_Finished();
};
