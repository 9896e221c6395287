/*
 * Loads a one-month Ledger into the ledger window. The grid and row table are cleared first, then
 * the opening, the postings and the sorted rows are written in that order. Finally, when the view
 * asks for them, the slip source of each posting is recorded by grid row.
 */
#include "ledger_load.h"

#include "carry_forward.h"
#include "ledger_columns.h"
#include "ledger_rows.h"
#include "ledger_sort.h"
#include "month_books.h"

namespace {

// The sources of the postings by the grid rows they stand in.
void StoreSources(LedgerSources& sources, const LedgerMonth& month) {
    // Without kept books there are no slips to refer to, and the pointer becomes null.
    sources.slips = month.books ? month.books->slips : nullptr;
    sources.rows.clear();
    if (month.postings.empty()) return;
    // Entries up to and including kCarryForwardRow keep default sources, and posting i sits at
    // index i + kCarryForwardRow + 1.
    sources.rows.resize(month.postings.size() + kCarryForwardRow + 1);
    for (std::size_t i = 0; i < month.postings.size(); ++i) {
        sources.rows[i + kCarryForwardRow + 1] = month.postings[i].source;
    }
}

}  // namespace

void ShowLedger(LedgerView& view, CellTable& records, const Ledger& ledger) {
    MainListClear(view, records);
    ReadTransfer(view.cells, ledger.Opening(), ledger.accountClass);
    ReadAccount(records, ledger);
    DataSort(view, ledger);
    // Only the front month is used, since the view shows a one-month ledger.
    if (view.sources) StoreSources(*view.sources, ledger.months.front());
}
