/*
 * Checks that LoadLedger, for one account in May 2014, orders the postings in the grid by day,
 * writes running balances and the month's and cumulative totals, and that MainListClear empties
 * what it filled. SortFixture writes an optional carry-forward record and one one-line slip per
 * posting against 相手 into temporary books; sort then loads the ledger with an account class into
 * the fixture's grid, record table and four total strings, all reached through one LedgerView.
 * Tests read grid row 1 for the carry-forward, rows 2 onward for postings, and the totals as shown
 * text.
 */
#include "ledger_sort.h"

#include <gtest/gtest.h>

#include "books_fixture.h"
#include "ledger_load.h"
#include "text_helpers.h"

namespace {

// One posting of 科目: a debit of "0" puts the account on the credit side of its slip, any other
// debit text on the debit side.
struct Posting {
    std::string date, debit, credit, description;
};

struct CarryForward {
    std::string debit, credit, balance;  // amounts as the carry-forward row shows them
};

// kari and kasi hold the month's debit and credit totals, allKari and allKasi the cumulative ones
// that include the carry-forward, as the expected values bear out.
struct Totals {
    std::string kari, kasi, allKari, allKasi;
    bool operator==(const Totals&) const = default;
};

// The ledger of the account 科目 in May 2014, loaded from books that hold
// `carryForward` (no record when both its amounts are empty) and one one-line
// slip per posting against the account 相手, in the order given.
class SortFixture {
  public:
    SortFixture(const CarryForward& carryForward, const std::vector<Posting>& postings) {
        // No carry-forward record is written when both amounts are empty; commas are removed from
        // the amounts before they are filed.
        if (!carryForward.debit.empty() || !carryForward.credit.empty()) {
            books.carryForwards("2014:05", {{"科目", RemoveString(carryForward.debit, ","),
                                             RemoveString(carryForward.credit, ",")}});
        }
        std::vector<SlipLine> lines;
        for (const Posting& posting : postings) {
            if (posting.debit != "0") {
                lines.push_back(Line(posting.date, posting.debit, "科目", posting.description,
                                     "相手", posting.debit));
            } else {
                lines.push_back(Line(posting.date, posting.credit, "相手", posting.description,
                                     "科目", posting.credit));
            }
        }
        // With no postings no slips are written at all, as in the "no postings" case.
        if (!lines.empty()) books.slips("2014:05", lines);
    }

    void sort(int accountClass) {
        // accountClass picks the side: in these tests class 1 gives debit-side balances, while
        // classes 2, 5 and 7 give credit-side ones.
        LoadLedger(view, records, books.basicPath(), {{2014, 5}, 0}, "科目", accountClass);
    }

    // Grid rows 2.. in use, as "date|description|balance cell".
    std::vector<std::string> placed() const {
        std::vector<std::string> rows;
        // Stops at the first row whose description column 4 is empty, which is why a posting
        // without a description must show as the full-width space U+3000 to stay counted.
        for (int row = 2; !cells.at(row, 4).empty(); ++row) {
            rows.push_back(cells.at(row, 1) + "|" + cells.at(row, 4) + "|" + cells.at(row, 8));
        }
        return rows;
    }

    Totals totals() const { return {kari, kasi, allKari, allKasi}; }

    TempBooks books;
    CellTable cells{2000, 8};
    CellTable records{2000, 8};
    std::string kari, kasi, allKari, allKasi;
    LedgerView view{cells, kari, kasi, allKari, allKasi};
};

// As the expected strings show, column 1 is the date, 2 the counter account, 4 the description,
// and 6 to 8 the debit, credit and balance, right-aligned in 13 characters.
std::string GridRow(const CellTable& cells, int row) {
    std::string text = cells.at(row, 1);
    for (int column = 2; column <= 8; ++column) text += "|" + cells.at(row, column);
    return text;
}

// Day 12 debit 5,000; day 3 credit 2,000; day 12 credit 1,000; day 3 debit 500.
const std::vector<Posting> kMixedDays = {{"05/12", "5,000", "0", "A"},
                                         {"05/03", "0", "2,000", "B"},
                                         {"05/12", "0", "1,000", "C"},
                                         {"05/03", "500", "0", "D"}};

}  // namespace

// The two day-3 postings come first in file order, B then D: 100,000 − 2,000 = 98,000, then + 500
// = 98,500; A gives 103,500 and C 102,500. Row 6, past the last posting, is all empty, and the
// cumulative debit is 100,000 + 5,500 = 105,500.
TEST(DataSort, DebitSideLedgerByDayWithBalancesAndTotals) {
    SortFixture ledger({"100,000", "", "100,000"}, kMixedDays);
    ledger.sort(1);
    const std::vector<std::string> expected = {
        "05/03|相手||B||            0|        2,000|       98,000",
        "05/03|相手||D||          500|            0|       98,500",
        "05/12|相手||A||        5,000|            0|      103,500",
        "05/12|相手||C||            0|        1,000|      102,500",
        "|||||||",
    };
    EXPECT_EQ(GridRow(ledger.cells, 1),
              "|||前　月　繰　越||      100,000|             |      100,000");
    for (int row = 2; row <= 6; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(GridRow(ledger.cells, row), expected[static_cast<std::size_t>(row - 2)]);
    }
    EXPECT_EQ(ledger.totals(), (Totals{"5,500", "3,000", "105,500", "3,000"}));
}

// On the credit side credits add and debits subtract: 100,000 + 2,000 = 102,000, − 500 = 101,500,
// − 5,000 = 96,500, + 1,000 = 97,500; the cumulative credit is 100,000 + 3,000 = 103,000.
TEST(DataSort, CreditSideLedgerShowsTheMagnitude) {
    SortFixture ledger({"", "100,000", "100,000"}, kMixedDays);
    ledger.sort(2);
    EXPECT_EQ(ledger.placed(),
              (std::vector<std::string>{"05/03|B|      102,000", "05/03|D|      101,500",
                                        "05/12|A|       96,500", "05/12|C|       97,500"}));
    EXPECT_EQ(ledger.totals(), (Totals{"5,500", "3,000", "5,500", "103,000"}));
}

TEST(DataSort, BalancesAndPlacement) {
    struct Case {
        const char* name;
        CarryForward carryForward;
        int accountClass;
        std::vector<Posting> postings;
        std::vector<std::string> placed;
        Totals totals;
    };
    // In the crossing-zero case the signed balance runs 100 − 300 = −200, + 50 = −150, + 400 =
    // 250, and only the shown figure drops the sign. In the class 7 case it starts at 200 − 500 =
    // −300, and a credit of 100 gives −200, shown as 200.
    const Case cases[] = {
        {"a balance of zero shows empty and the next row goes on from 0",
         {"1,000", "", "1,000"},
         1,
         {{"05/02", "0", "1,000", "a"}, {"05/03", "200", "0", "b"}},
         {"05/02|a|             ", "05/03|b|          200"},
         {"200", "1,000", "1,200", "1,000"}},
        {"debit side below zero",
         {"1,000", "", "1,000"},
         1,
         {{"05/02", "0", "2,500", "a"}},
         {"05/02|a|       -1,500"},
         {"", "2,500", "1,000", "2,500"}},
        {"credit side never below zero",
         {"", "1,000", "1,000"},
         5,
         {{"05/02", "2,500", "0", "a"}},
         {"05/02|a|        1,500"},
         {"2,500", "", "2,500", "1,000"}},
        {"credit side crossing zero goes on from the signed balance",
         {"", "100", "100"},
         2,
         {{"05/02", "300", "0", "a"}, {"05/03", "0", "50", "b"}, {"05/04", "0", "400", "c"}},
         {"05/02|a|          200", "05/03|b|          150", "05/04|c|          250"},
         {"300", "450", "300", "550"}},
        {"credit side starting from a debit carry-forward",
         {"500", "200", "300"},
         7,
         {{"05/02", "0", "100", "a"}},
         {"05/02|a|          200"},
         {"", "100", "500", "300"}},
        {"no postings: cumulative totals are the carry-forward",
         {"300", "100", "200"},
         1,
         {},
         {},
         {"", "", "300", "100"}},
        {"no carry-forward: balance starts from 0",
         {"", "", ""},
         1,
         {{"05/02", "700", "0", "a"}},
         {"05/02|a|          700"},
         {"700", "", "700", ""}},
        {"one day keeps file order",
         {"", "", ""},
         1,
         {{"05/09", "1", "0", "a"}, {"05/09", "2", "0", "b"}, {"05/09", "3", "0", "c"}},
         {"05/09|a|            1", "05/09|b|            3", "05/09|c|            6"},
         {"6", "", "6", ""}},
        {"an empty description keeps its posting, shown blank",
         {"", "", ""},
         1,
         {{"05/01", "1", "0", "a"}, {"05/02", "2", "0", ""}, {"05/03", "4", "0", "c"}},
         {"05/01|a|            1", "05/02|\u3000|            3", "05/03|c|            7"},
         {"7", "", "7", ""}},
        {"days without a usable number follow day 31 in file order",
         {"", "", ""},
         1,
         {{"05/00", "1", "0", "zero"},
          {"05/31", "2", "0", "last"},
          {"05/ab", "4", "0", "letters"},
          {"05/01", "8", "0", "first"},
          {"05/32", "16", "0", "too big"},
          {"", "32", "0", "no date"}},
         {"05/01|first|            8", "05/31|last|           10", "05/00|zero|           11",
          "05/ab|letters|           15", "05/32|too big|           31", "|no date|           63"},
         {"63", "", "63", ""}},
        {"a date ending in one digit has no usable day",
         {"", "", ""},
         1,
         {{"5/2", "2", "0", "two"}, {"5/10", "1", "0", "ten"}},
         {"5/10|ten|            1", "5/2|two|            3"},
         {"3", "", "3", ""}},
    };
    // Days 01 to 31 are placed by day; 05/00, 05/ab, 05/32, an empty date and a one-digit day such
    // as 5/2 follow in file order, so the balances run 8, 10, 11, 15, 31, 63.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SortFixture ledger(c.carryForward, c.postings);
        ledger.sort(c.accountClass);
        EXPECT_EQ(ledger.placed(), c.placed);
        EXPECT_EQ(ledger.totals(), c.totals);
        // Row 1 holds the carry-forward label even when no carry-forward record was written.
        EXPECT_EQ(ledger.cells.at(1, 4), "前　月　繰　越");
    }
}

// Cut to the cell, -1,000,000,000 would show as 1,000,000,000.
TEST(DataSort, BalanceTooWideForItsCellShowsTheMarkButIsCarriedWhole) {
    // The balance runs −999,999,000 − 1,000 = −1,000,000,000, fourteen characters, so the cell
    // shows thirteen # marks; the next row adds 500 to the whole figure and shows −999,999,500.
    SortFixture ledger({"", "999,999,000", "-999,999,000"},
                       {{"05/01", "0", "1,000", "a"}, {"05/02", "500", "0", "b"}});
    ledger.sort(1);
    EXPECT_EQ(ledger.placed(),
              (std::vector<std::string>{"05/01|a|#############", "05/02|b| -999,999,500"}));
}

// The 1250 odd-numbered postings, dated 05/10, are placed first in file order, so row 1249 is
// posting 2499 with balance 1,250, and posting 0 on 05/20 follows at 1,251. All 2500 are placed
// although the grid starts with 2000 rows.
TEST(DataSort, MonthWithMorePostingsThanTheGridHasRowsIsPlacedWhole) {
    std::vector<Posting> postings;
    for (int i = 0; i < 2500; ++i) {
        postings.push_back({i % 2 == 0 ? "05/20" : "05/10", "1", "0", std::to_string(i)});
    }
    SortFixture ledger({"", "", ""}, postings);
    ledger.sort(1);
    const std::vector<std::string> placed = ledger.placed();
    ASSERT_EQ(placed.size(), 2500u);
    EXPECT_EQ(placed[0], "05/10|1|            1");
    EXPECT_EQ(placed[1249], "05/10|2499|        1,250");
    EXPECT_EQ(placed[1250], "05/20|0|        1,251");
    EXPECT_EQ(placed[2499], "05/20|2498|        2,500");
    EXPECT_EQ(ledger.totals(), (Totals{"2,500", "", "2,500", ""}));
}

// Row 0 and column 0 are set after loading and must survive the clear. Records row 2500 lies
// beyond the 2000 rows the table starts with, and the loops check both tables up to it.
TEST(MainListClear, EmptiesBothTablesAndTheTotalsButKeepsRowAndColumnZero) {
    SortFixture ledger({"1", "2", "3"}, kMixedDays);
    ledger.sort(1);
    ledger.cells.set(0, 3, "見出し");
    ledger.cells.set(2, 0, "行0");
    ledger.records.set(2500, 4, "遠い行");
    MainListClear(ledger.view, ledger.records);
    EXPECT_EQ(ledger.cells.at(0, 3), "見出し");
    EXPECT_EQ(ledger.cells.at(2, 0), "行0");
    for (int row = 1; row <= 2500; ++row) {
        for (int column = 1; column <= 8; ++column) {
            ASSERT_EQ(ledger.cells.at(row, column), "") << row << "," << column;
            ASSERT_EQ(ledger.records.at(row, column), "") << row << "," << column;
        }
    }
    EXPECT_EQ(ledger.totals(), (Totals{"", "", "", ""}));
}
