#pragma once

#include <string>
#include <vector>

#include "button_tables.h"

// The walks over the account buttons, down each column and then across
// (column 1 rows 1..RowCount, then column 2, ...), within the button tables.
// Each walk keeps its own rule for the cells that hold no account:
enum class ButtonWalk {
    // Printing every account and --csv --print: an empty name ends the walk,
    // a button named exactly as the placeholder is passed over, and the
    // grid's last cell, which the account list never fills, is not visited.
    Print,
    // The account keys: empty names and placeholders (SameAccount) are
    // passed over.
    Step,
    // --accounts: empty names are passed over; placeholders are listed.
    List,
    // The month check: names blank once trimmed and placeholders
    // (SameAccount) are passed over.
    Check,
};

// The buttons `walk` visits, in button order. `placeholder` is the name of
// the buttons that are not accounts ("***").
std::vector<ButtonCell> AccountButtonsInOrder(const ButtonTables& buttons, ButtonWalk walk,
                                              const std::string& placeholder = "***");
