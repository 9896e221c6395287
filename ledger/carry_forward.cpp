/*
 * Reads carry-forward files into records, writes a ledger's carry-forward row into its cell table,
 * and empties the account tables that a transfer fills.
 */
#include "carry_forward.h"

#include "data_records.h"
#include "ledger_columns.h"
#include "ledger_row_cells.h"

void ReadTransfer(CellTable& cells, const CarryForwardRow& row, int accountClass) {
    const LedgerRowCells rowCells = CarryForwardCells(row, accountClass);
    // Cell columns count from 1 while the row's vector counts from 0, so column 4 is element 3.
    const auto cell = [&rowCells](int column) { return rowCells[std::size_t(column - 1)]; };
    // Without a record only the label is written, so the amount cells keep whatever the table held
    // before.
    if (row.found) {
        for (const int column : {kDebitColumn, kCreditColumn, kBalanceColumn}) {
            cells.set(kCarryForwardRow, column, cell(column));
        }
    }
    cells.set(kCarryForwardRow, kDescriptionColumn, cell(kDescriptionColumn));
}

std::vector<CarryForwardRecord> ReadCarryForwardFile(const std::string& file) {
    // This form drops the reason a file could not be read; callers that need it use the overload
    // below.
    std::string error;
    return ReadCarryForwardFile(file, error);
}

std::vector<CarryForwardRecord> ReadCarryForwardFile(const std::string& file, std::string& error) {
    return ReadRecordsOf(file, ReadCarryForwardRecord, error);
}

void ClearTransfer(std::array<std::string, Grobal::kAccountSlots + 1>& kamoku,
                   std::array<std::array<double, 3>, Grobal::kAccountSlots + 1>& kingaku) {
    for (int slot = 1; slot <= Grobal::kAccountSlots; ++slot) {
        kamoku[static_cast<std::size_t>(slot)].clear();
        kingaku[static_cast<std::size_t>(slot)][1] = 0;
        kingaku[static_cast<std::size_t>(slot)][2] = 0;
    }
}
