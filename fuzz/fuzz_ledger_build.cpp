// The whole ledger build: an account list, a carry-forward file and a slip
// file (ledger_bundle.h), and every account's ledger loaded from them as a
// click on its button or the print walk loads it: read from the files for
// each account, and from the month read once, which must give the same
// ledger, each posting row knowing a slip line that names the account.

#include <algorithm>

#include "account.h"
#include "account_list.h"
#include "books.h"
#include "fuzz_support.h"
#include "ledger_builder.h"
#include "ledger_columns.h"
#include "ledger_load.h"
#include "month_books.h"

namespace {

struct ShownGrid {
    CellTable cells{1, kLastLedgerColumn};
    CellTable records{1, kLastLedgerColumn};
    std::string kari, kasi, allKari, allKasi;
    LedgerSources sources;
    LedgerView view{cells, kari, kasi, allKari, allKasi, &sources};
};

bool SameLedger(const ShownGrid& a, const ShownGrid& b) {
    if (a.kari != b.kari || a.kasi != b.kasi || a.allKari != b.allKari || a.allKasi != b.allKasi) {
        return false;
    }
    const int rows = std::max(a.cells.lastRow(), b.cells.lastRow());
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= kLastLedgerColumn; ++column) {
            if (a.cells.at(row, column) != b.cells.at(row, column)) return false;
        }
    }
    return true;
}

// Every posting row's source is a line of its slip that names the account,
// and no other row has one.
void CheckSources(const ShownGrid& ledger, const std::string& name) {
    for (int row = 0; row <= ledger.cells.lastRow() + 1; ++row) {
        const std::optional<PostingSource> source = ledger.sources.At(row);
        const bool posting = row >= 2 && !ledger.cells.at(row, kDescriptionColumn).empty();
        Check(source.has_value() == posting, "a row's source does not match its being a posting");
        if (!source) continue;
        const std::vector<SlipLine> lines = ledger.sources.slips->Lines(source->slip);
        Check(source->line < lines.size(), "a row's source line lies outside its slip");
        const SlipLine& line = lines[source->line];
        Check(SameAccount(name, line.debitAccount) || SameAccount(name, line.creditAccount),
              "a row's source line does not name the account");
    }
}

void LoadEveryAccount(const FuzzBooks& books, const ButtonTables& buttons) {
    Books read(books.basicPath());
    const std::shared_ptr<const MonthBooks> kept = read.Month({kFuzzMonth, 0});
    ShownGrid fromFiles, fromKept;
    for (int column = 1; column <= buttons.ColCount; ++column) {
        for (int row = 1; row <= buttons.RowCount; ++row) {
            const std::string& name = buttons.ButtonName[column][row];
            if (name.empty()) continue;
            const int accountClass = buttons.ButtonColor[column][row];
            ShowMonthLedger(fromFiles.view, fromFiles.records, books, name, accountClass);
            CheckLedgerCells(fromFiles.cells, accountClass);
            ShowLedger(fromKept.view, fromKept.records, BuildLedger({kept}, name, accountClass));
            Check(SameLedger(fromFiles, fromKept), "the month read once gives another ledger");
            CheckSources(fromKept, name);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzBooks books;
    books.write(InputBytes(data, size));
    static ButtonTables buttons;  // large: made once, its buttons emptied per run
    EmptyButtons(buttons);
    ReadKamoku(books.basicPath(), buttons);
    LoadEveryAccount(books, buttons);
    return 0;
}
