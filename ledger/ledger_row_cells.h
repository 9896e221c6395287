#pragma once

#include <array>
#include <string>

#include "ledger.h"

// The texts of a ledger row's eight columns (日付, 科目, department, 摘要,
// 補助, 借方, 貸方, 残高) as the ledger grid holds them: the one place where
// the rows of a ledger become texts, for the grid, the printed pages, the
// CSV file, the command line and the period window alike. Amounts stand
// right-aligned in 13 characters; views that align them themselves trim
// them.
using LedgerRowCells = std::array<std::string, 8>;

// Shown in the 摘要 column of a posting whose line has no description: a row
// is in use while its description is not empty, so the posting looks blank
// but stays in the ledger, its balance and its totals.
inline constexpr const char* kBlankDescription = "\u3000";

// The carry-forward row of an account of class `accountClass`: its label,
// and its amounts and balance when the account has a carry-forward record.
LedgerRowCells CarryForwardCells(const CarryForwardRow& row, int accountClass);

// A posting row: its amounts as filed (FiledCell), its balance as the ledger
// shows it (ShownBalance).
LedgerRowCells PostingCells(const LedgerPosting& posting, int accountClass);

// `yen` as an amount cell shows it: "-,#" right-aligned in 13 characters,
// blanks for zero, the overflow mark when it does not fit the cell
// (FitsAmountCell).
std::string YenCell(Yen yen);

// The amount cell of a posting's amount as filed: the text right-aligned in
// 13 characters (a wider one cut to its last 13), or the overflow mark when
// its figure cannot be known.
std::string FiledCell(const std::string& filedText, Yen figure);
