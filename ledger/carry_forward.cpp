#include "carry_forward.h"

#include <cmath>
#include <optional>

#include "account.h"
#include "amount_text.h"
#include "data_paths.h"
#include "data_records.h"
#include "departments.h"
#include "ledger_columns.h"
#include "record_stream.h"

namespace {

// The first record of the account; nothing when there is none.
const CarryForwardRecord* FindCarryForward(const std::vector<CarryForwardRecord>& records,
                                           const std::string& accountName) {
    for (const CarryForwardRecord& record : records) {
        if (SameAccount(accountName, record.name)) return &record;
    }
    return nullptr;
}

// The balance is worked out from the cells as shown, so that the row's three
// amounts always agree with each other.
void WriteAmounts(CellTable& cells, const CarryForwardRecord& record, int accountClass) {
    cells.set(kCarryForwardRow, kDebitColumn, AmountCell(CarryForwardAmount(record.debit)));
    cells.set(kCarryForwardRow, kCreditColumn, AmountCell(CarryForwardAmount(record.credit)));
    const double debit = CellAmount(cells.at(kCarryForwardRow, kDebitColumn));
    const double credit = CellAmount(cells.at(kCarryForwardRow, kCreditColumn));
    const double balance =
        IsCreditSideClass(accountClass) ? std::fabs(debit - credit) : debit - credit;
    cells.set(kCarryForwardRow, kBalanceColumn, AmountCell(balance));
}

std::string CarryForwardLabel(const std::string& monthText) {
    return MonthTextMonth(monthText) == "04" ? kPeriodCarryForwardLabel : kMonthCarryForwardLabel;
}

}  // namespace

void ReadTransfer(CellTable& cells, const std::string& basicPath, const std::string& monthText,
                  const std::string& accountName, int accountClass, int departmentIndex) {
    const std::optional<std::string> yearFolder = MakeYearFolder(basicPath, monthText);
    const std::vector<CarryForwardRecord> records =
        yearFolder ? ReadCarryForwardFile(CarryForwardFilePath(*yearFolder, monthText,
                                                               CarryForwardPrefix(departmentIndex)))
                   : std::vector<CarryForwardRecord>{};
    ReadTransfer(cells, records, monthText, accountName, accountClass);
}

void ReadTransfer(CellTable& cells, const std::vector<CarryForwardRecord>& records,
                  const std::string& monthText, const std::string& accountName, int accountClass) {
    if (const CarryForwardRecord* record = FindCarryForward(records, accountName)) {
        WriteAmounts(cells, *record, accountClass);
    }
    cells.set(kCarryForwardRow, kDescriptionColumn, CarryForwardLabel(monthText));
}

std::vector<CarryForwardRecord> ReadCarryForwardFile(const std::string& file) {
    std::string error;
    return ReadCarryForwardFile(file, error);
}

std::vector<CarryForwardRecord> ReadCarryForwardFile(const std::string& file, std::string& error) {
    RecordStream stream(file);
    error = stream.error();
    std::vector<CarryForwardRecord> records;
    while (!stream.atEnd()) {
        std::optional<CarryForwardRecord> record = ReadCarryForwardRecord(stream);
        if (!record) break;
        records.push_back(std::move(*record));
    }
    return records;
}

void ClearTransfer(std::array<std::string, Grobal::kAccountSlots + 1>& kamoku,
                   std::array<std::array<double, 3>, Grobal::kAccountSlots + 1>& kingaku) {
    for (int slot = 1; slot <= Grobal::kAccountSlots; ++slot) {
        kamoku[static_cast<std::size_t>(slot)].clear();
        kingaku[static_cast<std::size_t>(slot)][1] = 0;
        kingaku[static_cast<std::size_t>(slot)][2] = 0;
    }
}
