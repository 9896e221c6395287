#include "account_ledger.h"

#include <cmath>

#include "amount_text.h"
#include "cell_table.h"
#include "data_paths.h"
#include "ledger_columns.h"
#include "ledger_load.h"
#include "text_helpers.h"

namespace {

Yen YenOf(double amount) {
    if (std::isnan(amount)) return std::nullopt;
    return static_cast<std::int64_t>(amount);
}

Yen CellYen(const CellTable& cells, int row, int column) {
    return YenOf(CellAmount(cells.at(row, column)));
}

std::optional<int> DayOf(const std::string& date) {
    const double day = ParseLeadingNumber(RightCharacters(date, 2));
    if (day >= 1 && day <= 31 && day == std::floor(day)) return static_cast<int>(day);
    return std::nullopt;
}

Yen Sum(Yen a, Yen b) {
    std::int64_t sum = 0;
    if (!a || !b || __builtin_add_overflow(*a, *b, &sum)) return std::nullopt;
    return sum;
}

CarryForwardRow CarryForwardOf(const CellTable& cells) {
    CarryForwardRow row;
    row.label = cells.at(kCarryForwardRow, kDescriptionColumn);
    row.found = !cells.at(kCarryForwardRow, kDebitColumn).empty();
    row.debit = CellYen(cells, kCarryForwardRow, kDebitColumn);
    row.credit = CellYen(cells, kCarryForwardRow, kCreditColumn);
    row.balance = CellYen(cells, kCarryForwardRow, kBalanceColumn);
    return row;
}

LedgerPosting PostingOf(const CellTable& cells, int row, const LedgerSources& sources) {
    LedgerPosting posting;
    posting.date = cells.at(row, kDateColumn);
    posting.day = DayOf(posting.date);
    posting.counterAccount = cells.at(row, kCounterAccountColumn);
    posting.departmentCode = cells.at(row, kDepartmentColumn);
    posting.description = cells.at(row, kDescriptionColumn);
    posting.supplement = cells.at(row, kSupplementColumn);
    posting.debitText = Trim(cells.at(row, kDebitColumn));
    posting.creditText = Trim(cells.at(row, kCreditColumn));
    posting.debit = CellYen(cells, row, kDebitColumn);
    posting.credit = CellYen(cells, row, kCreditColumn);
    posting.balance = CellYen(cells, row, kBalanceColumn);
    posting.source = sources.At(row).value_or(PostingSource{});
    return posting;
}

}  // namespace

AccountLedger BuildAccountLedger(const MonthBooks& books, YearMonth month, int departmentIndex,
                                 const std::string& account, int accountClass) {
    CellTable cells(kCarryForwardRow, kLastLedgerColumn);
    CellTable records(kCarryForwardRow, kLastLedgerColumn);
    std::string kari, kasi, allKari, allKasi;
    LedgerSources sources;
    LedgerView view{cells, kari, kasi, allKari, allKasi, &sources};
    const LedgerMonth ledgerMonth{MonthInForceText(month.year, month.month), departmentIndex};
    LoadLedger(view, records, books, ledgerMonth, account, accountClass);

    AccountLedger ledger{account, accountClass, month, departmentIndex, CarryForwardOf(cells),
                         {},      {},           {},    books.slips};
    for (int row = kCarryForwardRow + 1; !cells.at(row, kDescriptionColumn).empty(); ++row) {
        ledger.postings.push_back(PostingOf(cells, row, sources));
        ledger.monthTotals.debit = Sum(ledger.monthTotals.debit, ledger.postings.back().debit);
        ledger.monthTotals.credit = Sum(ledger.monthTotals.credit, ledger.postings.back().credit);
    }
    ledger.cumulativeTotals = {Sum(ledger.carryForward.debit, ledger.monthTotals.debit),
                               Sum(ledger.carryForward.credit, ledger.monthTotals.credit)};
    return ledger;
}
