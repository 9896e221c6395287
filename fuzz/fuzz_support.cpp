/*
 * Gives the harnesses a temporary books folder of their own that the writer methods fill with
 * input bytes, and the checks they run on what the ledger window shows. FuzzBooks makes its folder
 * with mkdtemp when constructed and removes it in its destructor. Each writer overwrites one file,
 * so a harness writes before ShowMonthLedger reads the books back through basicPath.
 * CheckLedgerCells walks the grid that ShowLedger filled and aborts through Check on the first
 * rule broken.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "account.h"
#include "account_list.h"
#include "amount_text.h"
#include "books.h"
#include "cell_table.h"
#include "data_paths.h"
#include "ledger_builder.h"
#include "ledger_bundle.h"
#include "ledger_columns.h"
#include "ledger_load.h"
#include "text_helpers.h"

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& file, std::string_view bytes) {
    // A fresh temporary folder has no year folder yet, so the open would fail without creating the
    // parents; trunc keeps a shorter input from leaving older bytes behind.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

fs::path YearFolder(const fs::path& base) { return base / "振替伝票データ" / "2014"; }

}  // namespace

FuzzBooks::FuzzBooks() {
    std::string pattern = (fs::temp_directory_path() / "mototyou-fuzz-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so base_ is taken from pattern only after the call.
    Check(mkdtemp(pattern.data()) != nullptr, "cannot make a temporary folder");
    base_ = pattern;
}

FuzzBooks::~FuzzBooks() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    fs::remove_all(base_, ignored);
}

void FuzzBooks::accountList(std::string_view bytes) const {
    WriteFile(AccountListPath(basicPath()), bytes);
}

void FuzzBooks::carryForwards(std::string_view bytes) const {
    WriteFile(YearFolder(base_) / "繰越2014:05", bytes);
}

void FuzzBooks::slips(std::string_view bytes) const {
    WriteFile(YearFolder(base_) / "振伝2014:05", bytes);
}

void FuzzBooks::write(std::string_view input) const {
    const LedgerBundle bundle = SplitLedgerBundle(input);
    accountList(bundle.accountList);
    carryForwards(bundle.carryForwards);
    slips(bundle.slips);
}

void EmptyButtons(ButtonTables& buttons) {
    buttons.ColCount = kAccountColumns;
    buttons.RowCount = kAccountRows;
    // One-based, as AccountButtonsInOrder walks the same tables.
    for (int column = 1; column <= kAccountColumns; ++column) {
        for (int row = 1; row <= kAccountRows; ++row) {
            buttons.ButtonName[column][row].clear();
            buttons.ButtonColor[column][row] = 0;
            buttons.ButtonData1[column][row].clear();
        }
    }
}

void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

namespace {

void CheckWidths(const CellTable& cells, int row) {
    for (int column = kDebitColumn; column <= kBalanceColumn; ++column) {
        Check(CharacterCount(cells.at(row, column)) <= std::size_t{kAmountCellWidth},
              "an amount cell is wider than 13 characters");
    }
}

// The balance of `row` from the one above and the row's amounts, NaN when
// any of them shows the mark.
double ExpectedBalance(const CellTable& cells, int row) {
    const double previous = row == kCarryForwardRow ? 0 : CellAmount(cells.at(row - 1, 8));
    return WholeYen(previous + CellAmount(cells.at(row, kDebitColumn)) -
                    CellAmount(cells.at(row, kCreditColumn)));
}

}  // namespace

void CheckLedgerCells(const CellTable& cells, int accountClass) {
    // Row 1 is always checked, even with an empty description; after it the walk stops at the
    // first row whose description is empty.
    for (int row = 1; row == 1 || !cells.at(row, kDescriptionColumn).empty(); ++row) {
        CheckWidths(cells, row);
        // Row 1 takes part only when it shows a debit or credit amount; every later row always
        // does.
        const bool carriedForward = row > 1 || !cells.at(row, kDebitColumn).empty() ||
                                    !cells.at(row, kCreditColumn).empty();
        // A credit-side ledger shows magnitudes, so its shown balances cannot be summed back to
        // the row above.
        if (IsCreditSideClass(accountClass) || !carriedForward) continue;
        const double expected = ExpectedBalance(cells, row);
        const double shown = CellAmount(cells.at(row, kBalanceColumn));
        // NaN compares unequal to every value, so rows with an unknown figure are skipped.
        if (std::isnan(expected) || std::isnan(shown)) continue;
        Check(shown == expected, "a balance disagrees with the amounts above it");
    }
}

Ledger ShowMonthLedger(LedgerView& view, CellTable& records, const FuzzBooks& books,
                       const std::string& account, int accountClass) {
    Books read(books.basicPath());
    Ledger ledger = MonthLedger(read, {kFuzzMonth, 0}, account, accountClass);
    ShowLedger(view, records, ledger);
    return ledger;
}
