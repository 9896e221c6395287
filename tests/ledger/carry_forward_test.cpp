/*
 * Tests how a month's opening carry-forward row is laid into an account ledger's grid. ReadRow1
 * builds a MonthLedger for one account, month and department, hands its Opening() to ReadTransfer,
 * and returns row 1's label, debit, credit and balance cells. The cases cover right-aligned,
 * comma-grouped amounts and the balance's sign by account class. They also cover the label of the
 * fiscal year's first month against other months, lookup of the first record by trimmed name,
 * per-year and per-department files, and ClearTransfer's reset of account slots.
 */
#include "carry_forward.h"

#include <gtest/gtest.h>

#include "books_fixture.h"
#include "month_titles.h"

namespace {

struct Row1 {
    std::string label, debit, credit, balance;
};

// Row 1 of the account's ledger as the window's grid shows it.
Row1 ReadRow1(const TempBooks& books, YearMonth month, const std::string& account, int accountClass,
              int departmentIndex = 0) {
    // 2000 rows by 8 columns gives ReadTransfer a full grid, though only row 1 and one cell of row
    // 2 are inspected.
    CellTable cells(2000, 8);
    Books read(books.basicPath());
    ReadTransfer(cells,
                 MonthLedger(read, {month, departmentIndex}, account, accountClass).Opening(),
                 accountClass);
    // Row 1's columns 1, 2, 3 and 5 and row 2's column 4 must stay empty, so ReadTransfer writes
    // nothing beyond the label in column 4 and the amounts in columns 6 to 8.
    for (const int column : {1, 2, 3, 5}) EXPECT_EQ(cells.at(1, column), "");
    EXPECT_EQ(cells.at(2, 4), "");
    return {cells.at(1, 4), cells.at(1, 6), cells.at(1, 7), cells.at(1, 8)};
}

// A cell with no amount holds thirteen spaces, the width every amount is right-aligned to, e.g. "
// 1,000,000".
const std::string kBlank(13, ' ');

}  // namespace

TEST(ReadTransfer, AmountsAndBalanceByClass) {
    struct Case {
        const char* name;
        std::string debit, credit;
        int accountClass;
        std::string debitCell, creditCell, balanceCell;
    };
    // For class 1 the balance is debit less credit, so 200 against 300 shows -100. For classes 2
    // and 7 it shows the size of the difference, 100 or 600. Class 3 with a debit of -1,200 shows
    // 1,200. Equal sides leave the balance blank. In "1,000" the comma ends the number, so it
    // reads as 1.
    const Case cases[] = {
        {"debit side", "1000000", "0", 1, "    1,000,000", kBlank, "    1,000,000"},
        {"credit side", "0", "500000", 2, kBlank, "      500,000", "      500,000"},
        {"debit side below zero", "200", "300", 1, "          200", "          300",
         "         -100"},
        {"credit side shows the magnitude", "200", "300", 2, "          200", "          300",
         "          100"},
        {"credit class 7 with a debit excess", "900", "300", 7, "          900", "          300",
         "          600"},
        {"equal amounts leave the balance empty", "4500", "4500", 1, "        4,500",
         "        4,500", kBlank},
        {"padded and negative amounts", " -1200 ", "", 3, "       -1,200", kBlank, "        1,200"},
        {"a separator ends the number", "1,000", "", 1, "            1", kBlank, "            1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        // The 他科目 record comes first, so the lookup must pass over another account before it
        // reaches 現金.
        books.carryForwards("2014:05", {{"他科目", "7", "7"}, {"現金", c.debit, c.credit}});
        const Row1 row = ReadRow1(books, YearMonth{2014, 5}, "現金", c.accountClass);
        EXPECT_EQ(row.debit, c.debitCell);
        EXPECT_EQ(row.credit, c.creditCell);
        EXPECT_EQ(row.balance, c.balanceCell);
    }
}

TEST(ReadTransfer, LabelIsWrittenForEveryMonthWithOrWithoutData) {
    struct Case {
        YearMonth month;
        std::string label;
    };
    const Case cases[] = {
        {YearMonth{2014, 4}, "前　期　繰　越"},
        {YearMonth{2014, 5}, "前　月　繰　越"},
        {YearMonth{2015, 3}, "前　月　繰　越"},
        {YearMonth{2015, 1}, "前　月　繰　越"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MonthInForceText(c.month));
        TempBooks books;
        const Row1 row = ReadRow1(books, c.month, "現金", 1);
        EXPECT_EQ(row.label, c.label);
        // Without a carry-forward file every amount cell stays empty, but the label is still
        // written.
        EXPECT_EQ(row.debit + row.credit + row.balance, "");
        // Reading makes no folder; the window makes them when it loads a ledger.
        EXPECT_FALSE(std::filesystem::exists(books.base() / "振替伝票データ"));
    }
}

TEST(ReadTransfer, FindsTheFirstRecordOfTheTrimmedName) {
    TempBooks books;
    // The padded name matches once it is trimmed, and being first it wins over the exact name
    // later in the file. An account with no record leaves the debit empty.
    books.carryForwards("2014:05", {{"現金  ", "100", ""}, {"現金", "999", ""}});
    EXPECT_EQ(ReadRow1(books, YearMonth{2014, 5}, "現金", 1).debit, "          100");
    EXPECT_EQ(ReadRow1(books, YearMonth{2014, 5}, "売上", 2).debit, "");
}

TEST(ReadTransfer, JanuaryIsReadFromItsOwnYearFolder) {
    TempBooks books;
    books.carryForwards("2014:01", {{"現金", "1", ""}});
    books.carryForwards("2015:01", {{"現金", "2", ""}});
    // January 2015 must be read from the 2015 folder, not from the folder of the fiscal year that
    // opened in April 2014.
    EXPECT_EQ(ReadRow1(books, YearMonth{2015, 1}, "現金", 1).debit, "            2");
}

TEST(ReadTransfer, DepartmentReadsItsOwnFile) {
    TempBooks books;
    books.carryForwards("2014:05", {{"現金", "1", ""}});
    books.carryForwards("2014:05", {{"現金", "2", ""}}, "第二部門");
    // Index 0 reads the main file and index 2 the 第二部門 file. Index 3 has no file and yields an
    // empty cell.
    EXPECT_EQ(ReadRow1(books, YearMonth{2014, 5}, "現金", 1, 0).debit, "            1");
    EXPECT_EQ(ReadRow1(books, YearMonth{2014, 5}, "現金", 1, 2).debit, "            2");
    EXPECT_EQ(ReadRow1(books, YearMonth{2014, 5}, "現金", 1, 3).debit, "");
}

TEST(ClearTransfer, EmptiesSlotsOneTo135AndKeepsSlotZero) {
    std::array<std::string, Grobal::kAccountSlots + 1> kamoku;
    std::array<std::array<double, 3>, Grobal::kAccountSlots + 1> kingaku;
    kamoku.fill("名");
    kingaku.fill({5, 6, 7});
    // Slot 0 is left whole. In each slot from 1 to kAccountSlots the name and amount columns 1 and
    // 2 are cleared, while column 0 keeps its value.
    ClearTransfer(kamoku, kingaku);
    EXPECT_EQ(kamoku[0], "名");
    EXPECT_EQ(kingaku[0][1], 6);
    for (int slot = 1; slot <= Grobal::kAccountSlots; ++slot) {
        EXPECT_EQ(kamoku[slot], "");
        EXPECT_EQ(kingaku[slot][0], 5);
        EXPECT_EQ(kingaku[slot][1], 0);
        EXPECT_EQ(kingaku[slot][2], 0);
    }
}
