#include "ledger_load.h"

#include "carry_forward.h"
#include "data_paths.h"
#include "ledger_columns.h"
#include "ledger_rows.h"
#include "ledger_sort.h"
#include "month_books.h"

namespace {

// The sources of the postings by the grid rows they stand in.
void StoreSources(LedgerSources& sources, const AccountLedger& ledger) {
    sources.slips = ledger.slips;
    sources.rows.clear();
    if (ledger.postings.empty()) return;
    sources.rows.resize(ledger.postings.size() + kCarryForwardRow + 1);
    for (std::size_t i = 0; i < ledger.postings.size(); ++i) {
        sources.rows[i + kCarryForwardRow + 1] = ledger.postings[i].source;
    }
}

}  // namespace

AccountLedger LoadLedger(LedgerView& view, CellTable& records, const std::string& basicPath,
                         const LedgerMonth& month, const std::string& accountName,
                         int accountClass) {
    return LoadLedger(view, records, ReadMonthBooks(basicPath, month), month, accountName,
                      accountClass);
}

AccountLedger LoadLedger(LedgerView& view, CellTable& records, const MonthBooks& books,
                         const LedgerMonth& month, const std::string& accountName,
                         int accountClass) {
    MainListClear(view, records);
    AccountLedger ledger =
        BuildAccountLedger(books, month.month, month.departmentIndex, accountName, accountClass);
    ReadTransfer(view.cells, ledger.carryForward, accountClass);
    ReadAccount(records, ledger);
    DataSort(view, ledger);
    if (view.sources) StoreSources(*view.sources, ledger);
    return ledger;
}
