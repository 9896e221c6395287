/*
 * Loads the account list into the ledger window's button grid and finds an account's button there.
 * ReadKamoku visits cells down each column with NextCell until CanTake refuses a cell, the stream
 * ends or a record fails to read. StoreAccount writes one cell across three parallel tables at the
 * same column and row. ReadAccountRecords reads the same file as a plain list, and
 * FindAccountButton searches the grid in the same column-major order.
 */
#include "account_list.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "account.h"
#include "data_file.h"
#include "data_paths.h"
#include "data_records.h"
#include "record_stream.h"
#include "text_helpers.h"

namespace {

// The class code plus 1, truncated towards zero; codes beyond an int's range
// saturate rather than overflow.
int AccountClass(const std::string& classCode) {
    // For example "3" gives 4 and "2.7" gives trunc(3.7) = 3; the clamp keeps the conversion to
    // int defined for codes far outside its range.
    const double value = std::trunc(ParseLeadingNumber(classCode) + 1);
    return static_cast<int>(std::clamp(value, double{INT_MIN}, double{INT_MAX}));
}

void StoreAccount(const AccountRecord& account, const ButtonCell& cell, ButtonTables& buttons) {
    buttons.ButtonName[cell.column][cell.row] = account.name;
    buttons.ButtonColor[cell.column][cell.row] = AccountClass(account.classCode);
    buttons.ButtonData1[cell.column][cell.row] = account.third;
}

// Down the column, then to the top of the next one.
ButtonCell NextCell(ButtonCell cell, int rowCount) {
    // With rowCount 15, row 15 steps to 16, which wraps to row 1 of the next column; columns are
    // never checked here, so CanTake must stop the walk.
    if (++cell.row == rowCount + 1) {
        ++cell.column;
        cell.row = 1;
    }
    return cell;
}

// The last cell stays free; a grid too small for any account takes none.
bool CanTake(const ButtonCell& cell, const ButtonTables& buttons) {
    // The `last` test rejects the final cell even when the table could hold it, and contains keeps
    // the walk inside the tables' bounds.
    const bool last = cell.column == buttons.ColCount && cell.row == buttons.RowCount;
    return !last && cell.column <= buttons.ColCount && cell.row <= buttons.RowCount &&
           ButtonTables::contains(cell.column, cell.row);
}

}  // namespace

std::string ReadKamoku(const std::string& basicPath, ButtonTables& buttons) {
    const std::string file = AccountListPath(basicPath);
    RecordStream stream(file);
    if (!stream.error().empty()) return CannotReadText(file, stream.error());
    for (ButtonCell cell{1, 1}; CanTake(cell, buttons) && !stream.atEnd();
         cell = NextCell(cell, buttons.RowCount)) {
        const std::optional<AccountRecord> account = ReadAccountRecord(stream);
        // A record that cannot be read ends the loading, so every later cell keeps its old
        // contents.
        if (!account) break;
        StoreAccount(*account, cell, buttons);
    }
    return {};
}

std::vector<AccountRecord> ReadAccountRecords(const std::string& basicPath, std::string& error) {
    return ReadRecordsOf(AccountListPath(basicPath), ReadAccountRecord, error);
}

std::optional<ButtonCell> FindAccountButton(const ButtonTables& buttons,
                                            const std::string& accountName) {
    for (int column = 1; column <= buttons.ColCount; ++column) {
        for (int row = 1; row <= buttons.RowCount; ++row) {
            // A cell outside the tables ends the whole search rather than skipping ahead, because
            // every later cell in this order lies further out.
            if (!ButtonTables::contains(column, row)) return std::nullopt;
            if (SameAccount(accountName, buttons.ButtonName[column][row])) {
                return ButtonCell{column, row};
            }
        }
    }
    return std::nullopt;
}
