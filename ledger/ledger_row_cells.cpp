/*
 * Builds the eight display cells of the grid's ledger rows, namely the date, the texts, debit,
 * credit and balance. Amounts are padded to kAmountCellWidth, or shown as the overflow mark.
 */
#include "ledger_row_cells.h"

#include "amount_text.h"
#include "text_helpers.h"

std::string YenCell(Yen yen) {
    // A figure that FitsAmountCell rejects becomes the mark; any other figure is formatted with
    // separators and padded.
    if (!FitsAmountCell(yen)) return kAmountOverflowMark;
    return SpaceSup(FormatAmount(static_cast<double>(*yen)), kAmountCellWidth);
}

std::string FiledCell(const std::string& filedText, Yen figure) {
    // The filed text is shown as filed, fraction included; the mark appears only when its figure
    // is unknown.
    return figure ? SpaceSup(filedText, kAmountCellWidth) : kAmountOverflowMark;
}

LedgerRowCells CarryForwardCells(const CarryForwardRow& row, int accountClass) {
    LedgerRowCells cells;
    cells[3] = row.label;
    // Without a record the row shows only its label, and its amount cells stay empty.
    if (row.found) {
        cells[5] = YenCell(row.debit);
        cells[6] = YenCell(row.credit);
        cells[7] = YenCell(ShownBalance(row.balance, accountClass));
    }
    return cells;
}

LedgerRowCells PostingCells(const LedgerPosting& posting, int accountClass) {
    // An empty description is shown as kBlankDescription.
    return {posting.date,
            posting.counterAccount,
            posting.departmentCode,
            posting.description.empty() ? kBlankDescription : posting.description,
            posting.supplement,
            FiledCell(posting.debitText, posting.debit),
            FiledCell(posting.creditText, posting.credit),
            YenCell(ShownBalance(posting.balance, accountClass))};
}
