/*
 * Holds a separate grid, record table, totals and ledger that a print job loads accounts into one
 * after another. Load fills these members and returns a source referring to them, so each load
 * overwrites the previous one.
 */
#include "walk_ledger.h"

#include "data_paths.h"
#include "grobal.h"
#include "ledger_columns.h"
#include "month_books.h"
#include "month_titles.h"

WalkLedger::WalkLedger()
    : cells_(Grobal::kRecordLastRow, kLastLedgerColumn),
      records_(Grobal::kRecordLastRow, kLastLedgerColumn) {}

LedgerPageSource WalkLedger::Load(const std::shared_ptr<const MonthBooks>& books,
                                  const std::string& name, int accountClass) {
    LedgerView view{cells_, kari_, kasi_, allKari_, allKasi_};
    ledger_ = LoadLedger(view, records_, books, name, accountClass);
    monthText_ = MonthInForceText(books->month);
    return {cells_, kari_, kasi_, allKari_, allKasi_, monthText_, &ledger_};
}
