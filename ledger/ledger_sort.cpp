#include "ledger_sort.h"

#include "ledger_columns.h"
#include "ledger_rows.h"

void MainListClear(LedgerView& view, CellTable& records) {
    view.cells.clear(1, 1, kLastLedgerColumn);
    records.clear(1, 1, kLastLedgerColumn);
    view.KariTotal.clear();
    view.KasiTotal.clear();
    view.AllKariTotal.clear();
    view.AllKasiTotal.clear();
    if (view.sources) *view.sources = {};
}

void DataSort(LedgerView& view, const AccountLedger& ledger) {
    int row = kCarryForwardRow + 1;
    for (const LedgerPosting& posting : ledger.postings) {
        SetPostingCells(view.cells, row, posting);
        view.cells.set(row, kBalanceColumn,
                       YenCell(ShownBalance(posting.balance, ledger.accountClass)));
        ++row;
    }
    view.KariTotal = YenTotal(ledger.monthTotals.debit);
    view.KasiTotal = YenTotal(ledger.monthTotals.credit);
    view.AllKariTotal = YenTotal(ledger.cumulativeTotals.debit);
    view.AllKasiTotal = YenTotal(ledger.cumulativeTotals.credit);
}
