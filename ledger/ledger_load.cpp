#include "ledger_load.h"

#include <vector>

#include "carry_forward.h"
#include "ledger_rows.h"
#include "ledger_sort.h"
#include "month_books.h"

namespace {

// The sources of the postings, given in the order of the ledger row table,
// by the grid rows the sort put them in.
void StoreSources(LedgerSources& sources, const MonthBooks& books,
                  const std::vector<PostingSource>& inFileOrder, const std::vector<int>& gridRows) {
    sources.slips = books.slips;
    sources.rows.clear();
    for (std::size_t i = 0; i < gridRows.size(); ++i) {
        const auto row = static_cast<std::size_t>(gridRows[i]);
        if (sources.rows.size() <= row) sources.rows.resize(row + 1);
        sources.rows[row] = inFileOrder[i];
    }
}

}  // namespace

void LoadLedger(LedgerView& view, CellTable& records, const std::string& basicPath,
                const LedgerMonth& month, const std::string& accountName, int accountClass) {
    LoadLedger(view, records, ReadMonthBooks(basicPath, month), month, accountName, accountClass);
}

void LoadLedger(LedgerView& view, CellTable& records, const MonthBooks& books,
                const LedgerMonth& month, const std::string& accountName, int accountClass) {
    MainListClear(view, records);
    ReadTransfer(view.cells, books.carryForwards, month.monthText, accountName, accountClass);
    std::vector<PostingSource> sources;
    ReadAccount(records, *books.slips, accountName, view.sources ? &sources : nullptr);
    const std::vector<int> gridRows = DataSort(view, records, accountClass);
    if (view.sources) StoreSources(*view.sources, books, sources, gridRows);
}
