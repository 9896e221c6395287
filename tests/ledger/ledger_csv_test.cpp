#include "ledger_csv.h"

#include <gtest/gtest.h>

#include "books_fixture.h"
#include "grobal.h"
#include "ledger_load.h"
#include "search_csv.h"

namespace {

// 現金's May ledger of `books` as the window loads it: the grid's cells and
// totals, and the ledger.
struct CashOfMay {
    CellTable cells{Grobal::kRecordLastRow, Grobal::kRecordLastColumn};
    CellTable records{Grobal::kRecordLastRow, Grobal::kRecordLastColumn};
    std::string kari, kasi, allKari, allKasi;
    Ledger ledger;

    explicit CashOfMay(const TempBooks& books) {
        LedgerView view{cells, kari, kasi, allKari, allKasi};
        ledger = LoadLedger(view, records, books.basicPath(), BooksMonth{{2014, 5}, 0}, "現金", 1);
    }
};

TEST(CsvRecord, QuotesOnlyFieldsThatNeedIt) {
    struct Case {
        const char* name;
        std::vector<std::string> fields;
        std::string record;
    };
    const Case cases[] = {
        {"plain fields", {"現金", "05/07", "", "1000"}, "現金,05/07,,1000\r\n"},
        {"a comma", {"家賃, 5月分", "x"}, "\"家賃, 5月分\",x\r\n"},
        {"a double quote doubled", {"\"特\"価品"}, "\"\"\"特\"\"価品\"\r\n"},
        {"a comma and a double quote", {"a,\"b\""}, "\"a,\"\"b\"\"\"\r\n"},
        {"line ends", {"a\nb", "c\rd"}, "\"a\nb\",\"c\rd\"\r\n"},
        {"one empty field", {""}, "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CsvRecord(c.fields), c.record);
    }
}

TEST(PlainAmount, FiguresLoseTheirPaddingAndSeparators) {
    struct Case {
        const char* shown;
        const char* plain;
    };
    const Case cases[] = {
        {"        1,000", "1000"},
        {"      -12,345", "-12345"},
        {"             ", ""},
        {"", ""},
        {"            0", "0"},
        {"46970", "46970"},
        {"  1,234,567,890", "1234567890"},
        // Text that is not a whole figure is shown as the ledger shows it.
        {"  1.5", "1.5"},
        {" -", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(PlainAmount(c.shown), c.plain);
    }
}

TEST(CsvDate, APostingsDayInTheLedgersYearAndMonth) {
    struct Case {
        const char* name;
        std::string cell;
        YearMonth month;
        std::string date;
    };
    const Case cases[] = {
        {"a posting", "05/07", {2014, 5}, "2014/05/07"},
        {"the ledger's month, not the cell's", "04/30", {2015, 1}, "2015/01/30"},
        {"a one-digit day", "05/7", {2014, 5}, "2014/05/07"},
        {"the carry-forward row has none", "", {2014, 5}, ""},
        {"no day after the slash is kept", "05/xx", {2014, 5}, "05/xx"},
        {"a day of three digits is kept", "05/123", {2014, 5}, "05/123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CsvDate(c.cell, c.month), c.date);
    }
}

TEST(SpreadsheetText, FormulaLeadersGetAnApostrophe) {
    struct Case {
        const char* name;
        std::string field, written;
    };
    const Case cases[] = {
        {"equals", "=SUM(A1:A9)", "'=SUM(A1:A9)"},
        {"plus", "+81 3", "'+81 3"},
        {"minus", "-5 値引", "'-5 値引"},
        {"at", "@cmd", "'@cmd"},
        {"tab", "\tx", "'\tx"},
        {"carriage return", "\rx", "'\rx"},
        {"inside the text", "a=b-c", "a=b-c"},
        {"Japanese text", "現金売上", "現金売上"},
        {"empty", "", ""},
        {"full-width equals is text", "＝合計", "＝合計"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpreadsheetText(c.field), c.written);
    }
}

// Account names, 科目, 摘要 and 補助 are guarded; negative amounts stay numbers.
TEST(LedgerCsvRows, TextFieldsAreGuardedAndAmountsStayNumbers) {
    Ledger ledger;
    ledger.account = "+現金";
    ledger.accountClass = 1;
    ledger.period = {{2014, 5}, {2014, 5}};
    LedgerMonth& month = ledger.months.emplace_back();
    month.month = {2014, 5};
    month.carryForward = {"前　月　繰　越", true, -5000, 0, -5000};
    LedgerPosting posting;
    posting.date = "05/07";
    posting.day = 7;
    posting.counterAccount = "-仮";
    posting.description = "=HYPERLINK(\"x\")";
    posting.supplement = "@note";
    posting.debitText = "1,000";
    posting.debit = 1000;
    posting.credit = 0;
    posting.balance = -4000;
    month.postings = {posting};
    month.monthTotals = {1000, 0};
    month.cumulativeTotals = {-4000, 0};
    EXPECT_EQ(LedgerCsvRows(ledger, "+現金"),
              "'+現金,,,,前　月　繰　越,,-5000,,-5000\r\n"
              "'+現金,2014/05/07,'-仮,,\"'=HYPERLINK(\"\"x\"\")\",'@note,1000,,-4000\r\n"
              "'+現金,,,,当月合計,,1000,,\r\n"
              "'+現金,,,,累計,,-4000,,\r\n");
}

TEST(LedgerCsvRows, CarryForwardPostingsAndTotalsOfOneAccount) {
    TempBooks books;
    books.accounts({{"現金", "0", ""}});
    WriteMayPostings(books);
    const CashOfMay shown(books);
    const Ledger& ledger = shown.ledger;
    EXPECT_EQ(LedgerCsvHeader(), "勘定科目,日付,科目,部門,摘要,補助,借方,貸方,残高\r\n");
    EXPECT_EQ(LedgerCsvRows(ledger, "現金"),
              "現金,,,,前　月　繰　越,,100000,,100000\r\n"
              "現金,2014/05/07,諸口,,入金,,1000,0,101000\r\n"
              "現金,2014/05/12,売上,,売上入金,,10000,0,111000\r\n"
              "現金,2014/05/20,買掛金,01,買掛金支払,振込,0,8800,102200\r\n"
              "現金,,,,当月合計,,11000,8800,\r\n"
              "現金,,,,累計,,111000,8800,\r\n");
}

// The fields of the records of `csv`, whose fields hold no comma or quote.
std::vector<std::vector<std::string>> SplitRecords(const std::string& csv) {
    std::vector<std::vector<std::string>> records;
    for (std::size_t start = 0; start < csv.size();) {
        const std::size_t end = csv.find("\r\n", start);
        const std::string record = csv.substr(start, end - start);
        std::vector<std::string> fields;
        for (std::size_t from = 0;;) {
            const std::size_t comma = record.find(',', from);
            fields.push_back(record.substr(from, comma - from));
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        records.push_back(fields);
        start = end + 2;
    }
    return records;
}

// Whatever the books file, the CSV's figures are those the ledger shows: the
// grid's amount cells and the total labels, without padding or separators.
TEST(LedgerCsvRows, AmountsAreTheFiguresTheLedgerShows) {
    struct Case {
        const char* name;
        std::string carriedDebit;
        std::string amount;
    };
    const Case cases[] = {
        {"plain figures", "100000", "1,000"},
        {"a filed fraction", "0", "1.5"},
        {"an amount in exponent form", "0", "1e308"},
        {"an amount beyond 2^53", "0", "9,007,199,254,740,993"},
        {"an amount wider than its cell", "0", "1,234,567,890,123"},
        {"an amount wider than its cell that reads the same cut", "0", "00000000001,000"},
        {"minus zero", "0", "-0"},
        {"no number", "0", "nan"},
        {"a carry-forward wider than its cell, whole in the totals", "12345678901234", "1"},
        {"a carry-forward in exponent form", "1e5", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        books.carryForwards("2014:05", {{"現金", c.carriedDebit, "0"}});
        books.slips("2014:05", {Line("2014/05/07", c.amount, "現金", "入金", "売上", c.amount),
                                Line("2014/05/09", "-500", "売上", "返品", "現金", "-500")});
        const CashOfMay shown(books);
        const Ledger& ledger = shown.ledger;
        const auto csv = SplitRecords(LedgerCsvRows(ledger, "現金"));
        ASSERT_EQ(csv.size(), 5u);
        for (int row = 1; row <= 3; ++row) {
            SCOPED_TRACE(row);
            const std::vector<std::string>& fields = csv[static_cast<std::size_t>(row - 1)];
            ASSERT_EQ(fields.size(), 9u);
            for (int column = 6; column <= 8; ++column) {
                EXPECT_EQ(fields[static_cast<std::size_t>(column)],
                          PlainAmount(shown.cells.at(row, column)));
            }
        }
        EXPECT_EQ(csv[3][6], PlainAmount(shown.kari));
        EXPECT_EQ(csv[3][7], PlainAmount(shown.kasi));
        EXPECT_EQ(csv[4][6], PlainAmount(shown.allKari));
        EXPECT_EQ(csv[4][7], PlainAmount(shown.allKasi));
    }
}

// A filed amount the ledger shows as filed is a figure in the CSV when it is
// a whole number, and is kept from spreadsheet formulas when it is not: in
// the month's CSV, the period's and the search's alike.
TEST(CsvFields, FiledAmountsThatAreNoWholeNumberAreGuarded) {
    struct Case {
        const char* filed;
        std::string ledger;  // as the month's and the period's CSV write it
        std::string search;  // as the search's CSV writes it
    };
    const Case cases[] = {
        {"=2+5", "'=2+5", "'=2+5"},   {"@SUM(A1)", "'@SUM(A1)", "'@SUM(A1)"},
        {"+5", "'+5", "'+5"},         {"-2+3", "'-2+3", "'-2+3"},
        {"-1,000", "-1000", "-1000"}, {"1,000", "1000", "1000"},
        {"nan", "nan", "nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filed);
        TempBooks books;
        books.slips("2014:05", {Line("2014/05/07", c.filed, "現金", "入金", "売上", c.filed)});
        const CashOfMay shown(books);
        const Ledger& ledger = shown.ledger;
        const std::string posting = ",入金,," + c.ledger + ",";
        EXPECT_NE(LedgerCsvRows(ledger, "現金").find(posting), std::string::npos)
            << LedgerCsvRows(ledger, "現金");
        const std::string period = PeriodLedgerCsvRows(ledger, "現金");
        EXPECT_NE(period.find(posting), std::string::npos) << period;

        SlipSearchHit hit;
        hit.month = {2014, 5};
        hit.lineNumber = 1;
        hit.line = Line("2014/05/07", c.filed, "現金", "入金", "売上", c.filed);
        EXPECT_EQ(SearchCsvRecord(hit),
                  "2014-05,1,2014/05/07,現金," + c.search + ",売上," + c.search + ",入金,,\r\n");
    }
}

// A filed date the CSV cannot give its year and month (no day after its
// last "/") is kept as filed, and kept from formulas as any filed text.
TEST(LedgerCsvRows, ADateOfNoDayIsGuardedFromFormulas) {
    TempBooks books;
    books.slips("2014:05", {Line("=1+1", "1", "現金", "入金", "売上", "1"),
                            Line("-5", "2", "現金", "入金", "売上", "2")});
    const CashOfMay shown(books);
    const Ledger& ledger = shown.ledger;
    const std::string csv = LedgerCsvRows(ledger, "現金");
    EXPECT_NE(csv.find("現金,'=1+1,売上,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("現金,'-5,売上,"), std::string::npos) << csv;
}

// Every field of a line found is filed text: none reaches a spreadsheet as a
// formula, and only an amount is a figure; a text field that reads as a
// number is text all the same.
TEST(SearchCsv, FiledTextsAreGuardedFromFormulas) {
    SlipSearchHit hit;
    hit.month = {2014, 5};
    hit.lineNumber = 3;
    hit.line = Line("=1", "2", "+現金", "@入金", "=売上", "3", "-補助", "=4");
    EXPECT_EQ(SearchCsvHeader() + SearchCsvRecord(hit),
              "年月,行,日付,借方科目,借方金額,貸方科目,貸方金額,摘要,補助,部門\r\n"
              "2014-05,3,'=1,'+現金,2,'=売上,3,'@入金,'-補助,'=4\r\n");
    hit.line = Line("-5", "60,610", "現金", "-12", "売上", "43890", "-3", "-1");
    EXPECT_EQ(SearchCsvRecord(hit), "2014-05,3,'-5,現金,60610,売上,43890,'-12,'-3,'-1\r\n");
}

}  // namespace
