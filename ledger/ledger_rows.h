#pragma once

#include <string>

#include "account_ledger.h"
#include "cell_table.h"

// Shown in the 摘要 column of a posting whose line has no description: a row
// is in use while its description is not empty, so the posting looks blank
// but stays in the ledger, its balance and its totals.
inline constexpr const char* kBlankDescription = "\u3000";

// The amount cell of a posting's amount as filed: the text right-aligned in
// 13 characters, or the overflow mark when its figure cannot be known.
std::string FiledCell(const std::string& filedText, Yen figure);

// Columns 1 to 7 of `row`, alike in the ledger grid and the ledger row table:
// the date, the counter-account, the department code, the description
// (kBlankDescription when it is empty), the supplement and the debit and
// credit cells (FiledCell).
void SetPostingCells(CellTable& table, int row, const LedgerPosting& posting);

// Writes the postings of `ledger` into the ledger row table `records` from
// row 1 on, in file order (SetPostingCells). Expects `records` emptied
// beforehand.
void ReadAccount(CellTable& records, const AccountLedger& ledger);

// The same for `accountName` in the month of `monthText` ("YYYY年MM月現在"),
// read from its slip file for `departmentIndex`. Creates the data and year
// folders when missing; a month without a slip file gives no rows.
void ReadAccount(CellTable& records, const std::string& basicPath, const std::string& monthText,
                 const std::string& accountName, int departmentIndex);
