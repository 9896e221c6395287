#include "ledger_rows.h"

#include <algorithm>
#include <vector>

#include "amount_text.h"
#include "data_paths.h"
#include "ledger_columns.h"
#include "month_books.h"
#include "text_helpers.h"

namespace {

// Postings in the order their lines stand in the slip file; the two postings
// of one line keep their order, debit first.
std::vector<const LedgerPosting*> InFileOrder(const AccountLedger& ledger) {
    std::vector<const LedgerPosting*> postings;
    for (const LedgerPosting& posting : ledger.postings) postings.push_back(&posting);
    std::stable_sort(postings.begin(), postings.end(),
                     [](const LedgerPosting* a, const LedgerPosting* b) {
                         return std::pair(a->source.slip, a->source.line) <
                                std::pair(b->source.slip, b->source.line);
                     });
    return postings;
}

}  // namespace

std::string FiledCell(const std::string& filedText, Yen figure) {
    return figure ? SpaceSup(filedText, kAmountCellWidth) : kAmountOverflowMark;
}

void SetPostingCells(CellTable& table, int row, const LedgerPosting& posting) {
    table.set(row, kDateColumn, posting.date);
    table.set(row, kCounterAccountColumn, posting.counterAccount);
    table.set(row, kDepartmentColumn, posting.departmentCode);
    table.set(row, kDescriptionColumn,
              posting.description.empty() ? kBlankDescription : posting.description);
    table.set(row, kSupplementColumn, posting.supplement);
    table.set(row, kDebitColumn, FiledCell(posting.debitText, posting.debit));
    table.set(row, kCreditColumn, FiledCell(posting.creditText, posting.credit));
}

void ReadAccount(CellTable& records, const AccountLedger& ledger) {
    int row = 1;
    for (const LedgerPosting* posting : InFileOrder(ledger))
        SetPostingCells(records, row++, *posting);
}

void ReadAccount(CellTable& records, const std::string& basicPath, const std::string& monthText,
                 const std::string& accountName, int departmentIndex) {
    const LedgerMonth month{MonthOfText(monthText).value_or(YearMonth{}), departmentIndex};
    ReadAccount(records, BuildAccountLedger(ReadMonthBooks(basicPath, month), month.month,
                                            departmentIndex, accountName, 0));
}
