#pragma once

#include <array>
#include <string>
#include <vector>

#include "cell_table.h"
#include "data_records.h"
#include "grobal.h"
#include "ledger.h"

// Writes row 1 of `cells`, the carry-forward row of a ledger as
// CarryForwardCells makes it: its label in column 4; when the month's
// carry-forward file holds a record of the account, the debit and credit
// carry-forwards in columns 6 and 7 and the balance in column 8 (its
// magnitude for credit-side classes), each as an amount cell (YenCell).
// Without a record columns 6 to 8 stay as they were. Reads no other row.
void ReadTransfer(CellTable& cells, const CarryForwardRow& row, int accountClass);

// The records of the carry-forward file at `file`, up to the first one cut
// off by the end of the file; none without a file.
std::vector<CarryForwardRecord> ReadCarryForwardFile(const std::string& file);
// The same; `error` says why a file that is there could not be read.
std::vector<CarryForwardRecord> ReadCarryForwardFile(const std::string& file, std::string& error);

// Empties account slots 1..135 of the account tables: names to empty text,
// both amounts to 0. Slot 0 and amount column 0 are left as they are.
void ClearTransfer(std::array<std::string, Grobal::kAccountSlots + 1>& kamoku,
                   std::array<std::array<double, 3>, Grobal::kAccountSlots + 1>& kingaku);
