#include "ledger_rows.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "ledger_columns.h"
#include "ledger_row_cells.h"

namespace {

// Postings in the order their lines stand in the slip file; the two postings
// of one line keep their order, debit first.
std::vector<const LedgerPosting*> InFileOrder(const LedgerMonth& month) {
    std::vector<const LedgerPosting*> postings;
    for (const LedgerPosting& posting : month.postings) postings.push_back(&posting);
    std::stable_sort(postings.begin(), postings.end(),
                     [](const LedgerPosting* a, const LedgerPosting* b) {
                         return std::pair(a->source.slip, a->source.line) <
                                std::pair(b->source.slip, b->source.line);
                     });
    return postings;
}

}  // namespace

void SetPostingCells(CellTable& table, int row, const LedgerPosting& posting) {
    // The balance column is the grid's own: the row table holds none.
    const LedgerRowCells cells = PostingCells(posting, 0);
    for (int column = kDateColumn; column < kBalanceColumn; ++column) {
        table.set(row, column, cells[static_cast<std::size_t>(column - 1)]);
    }
}

void ReadAccount(CellTable& records, const Ledger& ledger) {
    assert(ledger.months.size() == 1);
    int row = 1;
    for (const LedgerPosting* posting : InFileOrder(ledger.months.front()))
        SetPostingCells(records, row++, *posting);
}
