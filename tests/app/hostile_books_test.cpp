// Hostile data files (cut short, corrupt, huge, of the wrong kind) through each
// way the program shows a ledger: the ledger build that the window and the
// print walk run, and the --ledger command line. Each shows what it can read,
// exits 0 and never crashes or hangs.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "account_list.h"
#include "amount_text.h"
#include "books_fixture.h"
#include "headless_commands.h"
#include "ledger_load.h"
#include "reader_fixture.h"
#include "text_helpers.h"

namespace {

namespace fs = std::filesystem;

// The month in the form used in file names. The command line takes it as "2014-05", and the ledger
// build takes it as {2014, 5}.
const std::string kMonth = "2014:05";
// The mark the ledger shows where an amount or any figure computed from it cannot be shown.
const std::string kOverflow = kAmountOverflowMark;
// An amount cell with no figure, padded as Cell13 pads it. The expected ledgers use it for zero
// balances and unreadable carry-forwards.
const std::string kBlank = Cell13("");

fs::path AccountListFile(const TempBooks& books) { return books.base() / "設定" / "勘定科目"; }
// The slip and carry-forward files are named by a prefix plus kMonth inside the month's year
// folder.
fs::path SlipFile(const TempBooks& books) { return books.yearFolder(kMonth) / ("振伝" + kMonth); }
fs::path CarryForwardFile(const TempBooks& books) {
    return books.yearFolder(kMonth) / ("繰越" + kMonth);
}

// Parent folders are created first, and binary mode writes the bytes untranslated, so the tests
// can place data that the fixture writers would not produce.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string MacJapanese(const std::string& utf8) { return EncodeMacJapanese(utf8); }

// A slip line from raw Mac Japanese fields in file order: date, debit amount,
// debit account, description, supplement, credit account, credit amount, with
// an empty department code.
std::string RawSlipLine(const std::vector<std::string>& fields) {
    // The bytes are built straight from Mac Japanese fields, so invalid byte pairs reach the
    // reader unchanged. fields must hold at least seven entries, and the Gap counts fill the
    // spaces between field groups.
    return Field(fields[0]) + Field(fields[1]) + Gap(5) + Field(fields[2]) + Field(fields[3]) +
           Field(fields[4]) + Gap(5) + Field(fields[5]) + Field(fields[6]) + Field("") + Gap(2);
}

std::string Row(const std::vector<std::string>& cells) {
    std::string row;
    // Cells are joined with tabs, with none before the first cell, and the row ends in a newline.
    for (std::size_t i = 0; i < cells.size(); ++i) row += (i == 0 ? "" : "\t") + cells[i];
    return row + "\n";
}

std::string CarryForwardRowText(const std::string& debit = "", const std::string& credit = "",
                                const std::string& balance = "") {
    // The first ledger row. The label is in column 4, and columns 6 to 8 hold the carry-forward
    // debit, credit and balance, each empty by default.
    return Row({"", "", "", "前　月　繰　越", "", debit, credit, balance});
}

std::string Totals(const std::string& kari, const std::string& kasi, const std::string& allKari,
                   const std::string& allKasi) {
    // Two lines follow the rows: the month's debit and credit totals, then the running totals,
    // each given as the text the ledger holds.
    return "当月合計\t" + kari + "\t" + kasi + "\n累計\t" + allKari + "\t" + allKasi + "\n";
}

// The ledger of `view` in the --ledger format.
std::string LedgerText(const LedgerView& view) {
    std::string text;
    // Row 1, the carry-forward row, is always emitted. Later rows are read until the first one
    // whose column 4 is empty. cells.at is indexed from 1 for both rows and columns.
    for (int row = 1; row == 1 || !view.cells.at(row, 4).empty(); ++row) {
        std::vector<std::string> cells;
        for (int column = 1; column <= 8; ++column) cells.push_back(view.cells.at(row, column));
        text += Row(cells);
    }
    return text + Totals(view.KariTotal, view.KasiTotal, view.AllKariTotal, view.AllKasiTotal);
}

// The account's May ledger as the ledger build gives it to the window and the
// print walk, in the --ledger format.
std::string ThroughLedgerBuild(const TempBooks& books, const std::string& account,
                               int accountClass) {
    // Both tables grow as the ledger needs; starting small keeps the many
    // loads of the cut files quick.
    CellTable cells(1, 8);
    CellTable records(1, 8);
    std::string kari, kasi, allKari, allKasi;
    LedgerView view{cells, kari, kasi, allKari, allKasi};
    // This builds the May 2014 ledger of the named account, given its class, from the books' data
    // folder.
    LoadLedger(view, records, books.basicPath(), {{2014, 5}, 0}, account, accountClass);
    return LedgerText(view);
}

struct Outcome {
    int status;
    std::string out, err;
};

// arguments are the command-line words after the program name. A parse error fails the test but
// still runs, and both output streams are captured as strings.
Outcome RunOptions(const TempBooks& books, const std::vector<std::string>& arguments) {
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    EXPECT_EQ(parsed.error, "");
    std::ostringstream out, err;
    const int status = RunHeadless(parsed.options, books.basicPath(), out, err);
    return {status, out.str(), err.str()};
}

// The account's May ledger printed by --ledger, which must succeed.
std::string ThroughCommandLine(const TempBooks& books, const std::string& account) {
    // Status 0 and an empty error stream are required, so only cases that the command line treats
    // as readable can pass through here.
    const Outcome run = RunOptions(books, {"--month", "2014-05", "--ledger", account});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    return run.out;
}

std::string AccountsThroughCommandLine(const TempBooks& books) {
    const Outcome run = RunOptions(books, {"--accounts"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    return run.out;
}

void WriteCashAndSales(const TempBooks& books) {
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}});
}

// A sale of 10,000 on 05/12, with 現金 debited against 売上.
SlipLine Sale() { return Line("2014/05/12", "10,000", "現金", "売上入金", "売上", "10,000"); }

std::string SaleRow(const std::string& balance) {
    // The sale as 現金's ledger shows it: 売上 as the counter account, a debit of 10,000 and a credit
    // of 0. The balance comes from the caller, because cases differ in what comes before the sale.
    return Row({"05/12", "売上", "", "売上入金", "", Cell13("10,000"), Cell13("0"), balance});
}

// 現金's ledger when the month holds the sale alone.
const std::string kCashOfTheSale =
    CarryForwardRowText() + SaleRow(Cell13("10,000")) + Totals("10,000", "", "10,000", "");

// A slip line for 現金 and 売上 on 05/05 with the same amount text on both sides.
SlipLine BothSides(const std::string& amount, const std::string& description) {
    // Both sides carry the same text, so one hostile value reaches both accounts. 05/05 sorts the
    // line before Sale.
    return Line("2014/05/05", amount, "現金", description, "売上", amount);
}

std::string Repeat(const std::string& text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

// The command line gets only the account name, so matching the same ledger through both paths also
// shows that the class it finds agrees with accountClass.
struct Case {
    const char* name;
    std::function<void(const TempBooks&)> write;
    std::string account;
    int accountClass;
    std::string ledger;  // in the --ledger format
};

std::vector<Case> HostileCases() {
    // name255 is 127 kanji of two bytes each in Mac Japanese plus one ASCII letter: 255 bytes, the
    // most that one length byte can count.
    const std::string ellipses255 = Repeat("…", 255);
    const std::string name255 = Repeat("長", 127) + "x";
    return {
        {"slip line whose length byte runs past the end",
         [](const TempBooks& books) {
             WriteCashAndSales(books);
             // A second record whose stated length outruns the bytes left follows a whole sale
             // line. The ledger shows only the sale, so the partial record adds nothing.
             WriteBytes(SlipFile(books), SlipLineBytes(Sale()) +
                                             "\x0A"
                                             "2014/05/13\xC8"
                                             "12");
         },
         "現金", 1, kCashOfTheSale},
        {"account record whose length byte runs past the end",
         [](const TempBooks& books) {
             // The first account record is whole, and the trailing partial record is dropped. 売上
             // still shows as the counter account because the slip names it.
             WriteBytes(AccountListFile(books), AccountRecordBytes({"現金", "0", ""}) +
                                                    "\x40"
                                                    "ab");
             books.slips(kMonth, {Sale()});
         },
         "現金", 1, kCashOfTheSale},
        {"carry-forward record cut inside its remainder",
         [](const TempBooks& books) {
             WriteCashAndSales(books);
             // The record is cut after its first 12 bytes. The carry-forward row stays empty, so
             // 現金's opening amount is not taken from a partial record.
             WriteBytes(CarryForwardFile(books),
                        CarryForwardRecordBytes({"現金", "100", "0"}).substr(0, 12));
             books.slips(kMonth, {Sale()});
         },
         "現金", 1, kCashOfTheSale},
        {"every field empty",
         [](const TempBooks& books) {
             // An empty account record, an empty carry-forward record and an all-empty slip line
             // are each passed over without changing the sale's ledger.
             books.accounts({{"現金", "0", ""}, {"", "", ""}, {"売上", "1", ""}});
             books.carryForwards(kMonth, {{"", "", ""}});
             books.slips(kMonth, {Line("", "", "", "", "", ""), Sale()});
         },
         "現金", 1, kCashOfTheSale},
        // A length byte of 0xFF takes 255 bytes of 0xFF, each an ellipsis: every
        // field names the same account, and no amount is a number.
        {"files of 0xFF bytes",
         [](const TempBooks& books) {
             // The expected rows show fields cut to their cells: dates to 5 characters, and the
             // non-numeric amounts to 13. One row has the account on the debit side and the other
             // on the credit side. Every balance and total stays empty because no amount is a
             // number.
             const std::string bytes(4096, '\xFF');
             for (const fs::path& file :
                  {AccountListFile(books), SlipFile(books), CarryForwardFile(books)}) {
                 WriteBytes(file, bytes);
             }
         },
         ellipses255, 1,
         CarryForwardRowText(kBlank, kBlank, kBlank) +
             Row({Repeat("…", 5), ellipses255, ellipses255, ellipses255, ellipses255,
                  Repeat("…", 13), Cell13("0"), kBlank}) +
             Row({Repeat("…", 5), ellipses255, ellipses255, ellipses255, ellipses255, Cell13("0"),
                  Repeat("…", 13), kBlank}) +
             Totals("", "", "", "")},
        // 0x81 before a byte that cannot trail it, and a lead byte that ends
        // its field, each decode to U+FFFD.
        {"invalid Mac Japanese byte pairs",
         [](const TempBooks& books) {
             // The account is named as the reader decodes it, replacement character and the kept
             // "9" included. The description shows "\x82\xFF" as a replacement character followed
             // by the ellipsis that 0xFF reads as.
             const std::string cash = "\x81\x39" + MacJapanese("現金");
             const std::string sales = MacJapanese("売上") + "\x8B";
             WriteBytes(AccountListFile(books), Field(cash) + Field("0") + Field("") + Gap(27));
             WriteBytes(SlipFile(books), RawSlipLine({"2014/05/12", "10,000", cash, "\x82\xFF", "",
                                                      sales, "10,000"}));
         },
         "\uFFFD9現金", 1,
         CarryForwardRowText() +
             Row({"05/12", "売上\uFFFD", "", "\uFFFD…", "", Cell13("10,000"), Cell13("0"),
                  Cell13("10,000")}) +
             Totals("10,000", "", "10,000", "")},
        // Days outside 1 to 31, or none, follow the others in file order.
        {"dates empty, without digits, day 0, day 32 and of another form",
         [](const TempBooks& books) {
             WriteCashAndSales(books);
             const char* dates[] = {"",      "2014/05/03", "ab",        "05/00",
                                    "05/32", "12/31/99",   "2014/05/01"};
             std::vector<SlipLine> lines;
             // Amount i + 1 and description "d" plus i tie each expected row to its slip index.
             // The running balance traces 7, 9, 10, 13, 17, 22, 28.
             for (int i = 0; i < 7; ++i) {
                 const std::string amount = std::to_string(i + 1);
                 lines.push_back(
                     Line(dates[i], amount, "現金", "d" + std::to_string(i), "売上", amount));
             }
             books.slips(kMonth, lines);
         },
         "現金", 1,
         CarryForwardRowText() +
             Row({"05/01", "売上", "", "d6", "", Cell13("7"), Cell13("0"), Cell13("7")}) +
             Row({"05/03", "売上", "", "d1", "", Cell13("2"), Cell13("0"), Cell13("9")}) +
             Row({"", "売上", "", "d0", "", Cell13("1"), Cell13("0"), Cell13("10")}) +
             Row({"ab", "売上", "", "d2", "", Cell13("3"), Cell13("0"), Cell13("13")}) +
             Row({"05/00", "売上", "", "d3", "", Cell13("4"), Cell13("0"), Cell13("17")}) +
             Row({"05/32", "売上", "", "d4", "", Cell13("5"), Cell13("0"), Cell13("22")}) +
             Row({"31/99", "売上", "", "d5", "", Cell13("6"), Cell13("0"), Cell13("28")}) +
             Totals("28", "", "28", "")},
        // The class saturates; anything but 2, 3, 5 and 7 is a debit-side class.
        {"class code of 30 digits",
         [](const TempBooks& books) {
             // The negative code saturates to INT_MIN, which is not a credit-side class, so 売上's
             // credit of 10,000 gives a balance of -10,000.
             books.accounts(
                 {{"現金", std::string(30, '9'), ""}, {"売上", "-" + std::string(30, '9'), ""}});
             books.slips(kMonth, {Sale()});
         },
         "売上", INT_MIN,
         CarryForwardRowText() +
             Row({"05/12", "現金", "", "売上入金", "", Cell13("0"), Cell13("10,000"),
                  Cell13("-10,000")}) +
             Totals("", "10,000", "", "10,000")},
        {"names of 255 bytes",
         [name255](const TempBooks& books) {
             // The seventh Line argument lands in column 5. Names of 255 bytes show in full,
             // unlike dates and amounts, which are cut to their cells.
             books.accounts({{name255, "0", ""}, {"売上", "1", ""}});
             books.slips(kMonth, {Line("2014/05/12", "10,000", name255, name255, "売上", "10,000",
                                       name255)});
         },
         name255, 1,
         CarryForwardRowText() +
             Row({"05/12", "売上", "", name255, name255, Cell13("10,000"), Cell13("0"),
                  Cell13("10,000")}) +
             Totals("10,000", "", "10,000", "")},
        // The longest number a field holds: 255 digits, far beyond exact whole
        // yen. The mark replaces it and every figure computed from it.
        {"amount of 255 digits in a slip line",
         [](const TempBooks& books) {
             WriteCashAndSales(books);
             // The mark replaces the row's debit and balance, the later sale's balance, and both
             // debit totals. The credit side stays 0 or empty because only 現金's debit is shown.
             books.slips(kMonth, {BothSides(std::string(255, '9'), "巨額"), Sale()});
         },
         "現金", 1,
         CarryForwardRowText() +
             Row({"05/05", "売上", "", "巨額", "", kOverflow, Cell13("0"), kOverflow}) +
             SaleRow(kOverflow) + Totals(kOverflow, "", kOverflow, "")},
        {"the first amount past exact whole yen in a slip line",
         [](const TempBooks& books) {
             WriteCashAndSales(books);
             // This value is 2^53, the first whole number that a double can no longer follow
             // exactly in steps of 1.
             books.slips(kMonth, {BothSides("9,007,199,254,740,992", "巨額"), Sale()});
         },
         "現金", 1,
         CarryForwardRowText() +
             Row({"05/05", "売上", "", "巨額", "", kOverflow, Cell13("0"), kOverflow}) +
             SaleRow(kOverflow) + Totals(kOverflow, "", kOverflow, "")},
        // Cut to its cell an amount would read as another; the labels are not cut.
        {"amount wider than its cell in a slip line",
         [](const TempBooks& books) {
             WriteCashAndSales(books);
             // With commas "12,345,678,901" is 14 characters, one more than the 13 a cell holds.
             books.slips(kMonth, {BothSides("12,345,678,901", "大口"), Sale()});
         },
         "現金", 1,
         CarryForwardRowText() +
             Row({"05/05", "売上", "", "大口", "", kOverflow, Cell13("0"), kOverflow}) +
             SaleRow(kOverflow) + Totals(kOverflow, "", kOverflow, "")},
        {"carry-forward wider than its cell",
         [](const TempBooks& books) {
             WriteCashAndSales(books);
             // "-1,234,567,890" is 14 characters. The mark fills the carry-forward debit and
             // balance, the sale's balance and the running debit total. The month's debit total of
             // 10,000 does not depend on it.
             books.carryForwards(kMonth, {{"現金", "-1234567890", "0"}});
             books.slips(kMonth, {Sale()});
         },
         "現金", 1,
         CarryForwardRowText(kOverflow, kBlank, kOverflow) + SaleRow(kOverflow) +
             Totals("10,000", "", kOverflow, "")},
        {"balance wider than its cell",
         [](const TempBooks& books) {
             WriteCashAndSales(books);
             // 9,999,999,999 fits in 13 characters. The sale lifts the balance to 10,000,009,999,
             // which does not fit and shows the mark. The 20,000 credit brings it back to
             // 9,999,989,999, which shows again. Totals are not cut to a cell, so the running
             // total shows in full.
             books.carryForwards(kMonth, {{"現金", "9999999999", "0"}});
             books.slips(kMonth,
                         {Sale(), Line("2014/05/13", "20,000", "売上", "戻り", "現金", "20,000")});
         },
         "現金", 1,
         CarryForwardRowText(Cell13("9,999,999,999"), kBlank, Cell13("9,999,999,999")) +
             SaleRow(kOverflow) +
             Row({"05/13", "売上", "", "戻り", "", Cell13("0"), Cell13("20,000"),
                  Cell13("9,999,989,999")}) +
             Totals("10,000", "20,000", "10,000,009,999", "20,000")},
        {"amount of 64 digits in the carry-forward",
         [](const TempBooks& books) {
             WriteCashAndSales(books);
             // 64 digits lie far past exact whole yen, so the carry-forward shows the mark, as
             // does every figure computed from it.
             books.carryForwards(kMonth, {{"現金", std::string(64, '9'), "0"}});
             books.slips(kMonth, {Sale()});
         },
         "現金", 1,
         CarryForwardRowText(kOverflow, kBlank, kOverflow) + SaleRow(kOverflow) +
             Totals("10,000", "", kOverflow, "")},
        // The number parse reads no exponent and would count 1e308 as 1.
        {"amount 1e308 in a slip line",
         [](const TempBooks& books) {
             WriteCashAndSales(books);
             books.slips(kMonth, {BothSides("1e308", "指数"), Sale()});
         },
         "現金", 1,
         CarryForwardRowText() +
             Row({"05/05", "売上", "", "指数", "", kOverflow, Cell13("0"), kOverflow}) +
             SaleRow(kOverflow) + Totals(kOverflow, "", kOverflow, "")},
        {"amount 1e308 in the carry-forward",
         [](const TempBooks& books) {
             WriteCashAndSales(books);
             books.carryForwards(kMonth, {{"現金", "1e308", "0"}});
             books.slips(kMonth, {Sale()});
         },
         "現金", 1,
         CarryForwardRowText(kOverflow, kBlank, kOverflow) + SaleRow(kOverflow) +
             Totals("10,000", "", kOverflow, "")},
        // Not a number: shown as filed and counted as 0, as any such text.
        {"amount nan in a slip line",
         [](const TempBooks& books) {
             WriteCashAndSales(books);
             // The nan row's balance is blank because the running balance is still 0, and a zero
             // balance shows as kBlank. The sale's balance of 10,000 confirms that nan added
             // nothing.
             books.slips(kMonth, {BothSides("nan", "非数"), Sale()});
         },
         "現金", 1,
         CarryForwardRowText() +
             Row({"05/05", "売上", "", "非数", "", Cell13("nan"), Cell13("0"), kBlank}) +
             SaleRow(Cell13("10,000")) + Totals("10,000", "", "10,000", "")},
        {"amount nan in the carry-forward",
         [](const TempBooks& books) {
             WriteCashAndSales(books);
             // Both carry-forward amounts count as 0, so the whole carry-forward row is blank.
             books.carryForwards(kMonth, {{"現金", "nan", "nan"}});
             books.slips(kMonth, {Sale()});
         },
         "現金", 1,
         CarryForwardRowText(kBlank, kBlank, kBlank) + SaleRow(Cell13("10,000")) +
             Totals("10,000", "", "10,000", "")},
        // Negative zero is zero: no figure computed from it shows a sign.
        {"amount -0 in a slip line",
         [](const TempBooks& books) {
             WriteCashAndSales(books);
             // "-0" shows in the debit cell as filed, while the balance, being zero, is blank.
             books.slips(kMonth, {BothSides("-0", "零"), Sale()});
         },
         "現金", 1,
         CarryForwardRowText() +
             Row({"05/05", "売上", "", "零", "", Cell13("-0"), Cell13("0"), kBlank}) +
             SaleRow(Cell13("10,000")) + Totals("10,000", "", "10,000", "")},
        {"amount -0 in the carry-forward",
         [](const TempBooks& books) {
             WriteCashAndSales(books);
             books.carryForwards(kMonth, {{"現金", "-0", "-0"}});
             books.slips(kMonth, {Sale()});
         },
         "現金", 1,
         CarryForwardRowText(kBlank, kBlank, kBlank) + SaleRow(Cell13("10,000")) +
             Totals("10,000", "", "10,000", "")},
        {"a file where the data folder should be",
         [](const TempBooks& books) {
             WriteCashAndSales(books);
             // Here, unlike with folders in place of the month's files, the command line still
             // exits 0 and prints the empty ledger.
             WriteBytes(books.base() / "振替伝票データ", "not a folder");
         },
         "現金", 1, CarryForwardRowText() + Totals("", "", "", "")},
    };
}

}  // namespace

TEST(HostileBooks, EachWayOfShowingALedgerShowsWhatItCanRead) {
    // Each case writes into its own fresh TempBooks, and both ways of showing the ledger must give
    // the same text.
    for (const Case& c : HostileCases()) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        c.write(books);
        EXPECT_EQ(ThroughLedgerBuild(books, c.account, c.accountClass), c.ledger);
        EXPECT_EQ(ThroughCommandLine(books, c.account), c.ledger);
    }
}

// Folders where the data files should be are files that cannot be read: the
// ledger build shows what it can (nothing), and the command line, which
// would print that as a complete ledger, says why and fails.
TEST(HostileBooks, FoldersInPlaceOfTheMonthsFilesAreReported) {
    TempBooks books;
    WriteCashAndSales(books);
    fs::create_directories(SlipFile(books));
    fs::create_directories(CarryForwardFile(books));
    EXPECT_EQ(ThroughLedgerBuild(books, "現金", 1), CarryForwardRowText() + Totals("", "", "", ""));
    const Outcome run = RunOptions(books, {"--month", "2014-05", "--ledger", "現金"});
    // Status 2 with nothing on standard output. One error line per unreadable file, the slip file
    // before the carry-forward file, each prefixed "mototyou: ".
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "mototyou: " + SlipFile(books).string() +
                           " を読めません: フォルダです\nmototyou: " +
                           CarryForwardFile(books).string() + " を読めません: フォルダです\n");
}

TEST(HostileBooks, FolderInPlaceOfTheAccountListGivesNoButtons) {
    TempBooks books;
    fs::create_directories(AccountListFile(books));
    // The tables are sized to the account grid before reading. ReadKamoku returns the error text
    // and leaves the button at [1][1] without a name.
    ButtonTables buttons;
    buttons.ColCount = kAccountColumns;
    buttons.RowCount = kAccountRows;
    EXPECT_EQ(ReadKamoku(books.basicPath(), buttons),
              AccountListFile(books).string() + " を読めません: フォルダです");
    EXPECT_EQ(buttons.ButtonName[1][1], "");
    const Outcome run = RunOptions(books, {"--accounts"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "mototyou: " + AccountListFile(books).string() + " を読めません: フォルダです\n");
}

// A file cut at any byte reads as the records that lie whole before the cut
// (and a slip cut short as the lines it has).
TEST(HostileBooks, SlipFileCutAtEveryByte) {
    // Four lines: the second has no credit account or amount, and the fourth fills the two
    // optional trailing fields.
    std::vector<SlipLine> lines = {
        Line("2014/05/03", "8,000", "仕入", "商品仕入", "買掛金", "8,800"),
        Line("2014/05/03", "800", "仮払消費税", "消費税", "", ""), Sale(),
        Line("2014/05/20", "8,800", "買掛金", "支払", "現金", "8,800", "振込", "01")};
    std::string bytes;
    std::vector<std::size_t> ends;
    // ends[i] is the byte length of the file up to and including line i.
    for (const SlipLine& line : lines) ends.push_back((bytes += SlipLineBytes(line)).size());
    // The cuts run from 0 to the full length inclusive, so both the empty file and the whole file
    // are covered.
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        TempBooks books, expected;
        books.accounts({{"現金", "0", ""}, {"買掛金", "1", ""}});
        expected.accounts({{"現金", "0", ""}, {"買掛金", "1", ""}});
        WriteBytes(SlipFile(books), bytes.substr(0, cut));
        // upper_bound counts the ends at or below cut, which is the number of whole lines before
        // the cut. A cut exactly at ends[0] gives 1, and one byte earlier gives 0.
        const auto whole = std::upper_bound(ends.begin(), ends.end(), cut) - ends.begin();
        // The expected books hold just the whole lines, written normally, so each cut is checked
        // against a ledger built the same way rather than against fixed text.
        expected.slips(kMonth, std::vector<SlipLine>(lines.begin(), lines.begin() + whole));
        // ASSERT stops at the first cut that fails instead of reporting every later cut as well.
        for (const auto& [account, accountClass] : {std::pair{"現金", 1}, {"買掛金", 2}}) {
            const std::string ledger = ThroughLedgerBuild(expected, account, accountClass);
            ASSERT_EQ(ThroughLedgerBuild(books, account, accountClass), ledger) << account;
            ASSERT_EQ(ThroughCommandLine(books, account), ledger) << account;
        }
    }
}

TEST(HostileBooks, CarryForwardFileCutAtEveryByte) {
    const std::vector<CarryForwardRecord> records = {{"売上", "0", "500000"},
                                                     {"現金", "100000", "0"}};
    std::string bytes;
    std::vector<std::size_t> ends;
    for (const auto& record : records) {
        ends.push_back((bytes += CarryForwardRecordBytes(record)).size());
    }
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        TempBooks books, expected;
        WriteCashAndSales(books);
        WriteCashAndSales(expected);
        WriteBytes(CarryForwardFile(books), bytes.substr(0, cut));
        // Same count as in the slip test: with two records, any cut below the first record's end
        // keeps none of them.
        const auto whole = std::upper_bound(ends.begin(), ends.end(), cut) - ends.begin();
        expected.carryForwards(
            kMonth, std::vector<CarryForwardRecord>(records.begin(), records.begin() + whole));
        for (const auto& [account, accountClass] : {std::pair{"現金", 1}, {"売上", 2}}) {
            const std::string ledger = ThroughLedgerBuild(expected, account, accountClass);
            ASSERT_EQ(ThroughLedgerBuild(books, account, accountClass), ledger) << account;
            ASSERT_EQ(ThroughCommandLine(books, account), ledger) << account;
        }
    }
}

TEST(HostileBooks, AccountListCutAtEveryByte) {
    const std::vector<AccountRecord> records = {
        {"現金", "0", ""}, {"売上", "1", "第三"}, {"仕入", "5", ""}};
    std::string bytes;
    std::vector<std::size_t> ends;
    for (const auto& record : records) ends.push_back((bytes += AccountRecordBytes(record)).size());
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        TempBooks books, expected;
        WriteBytes(AccountListFile(books), bytes.substr(0, cut));
        const auto whole = std::upper_bound(ends.begin(), ends.end(), cut) - ends.begin();
        expected.accounts(std::vector<AccountRecord>(records.begin(), records.begin() + whole));
        // Only the command line's account list is compared here, with no ledger build.
        ASSERT_EQ(AccountsThroughCommandLine(books), AccountsThroughCommandLine(expected));
    }
}

TEST(HostileBooks, TenMegabytesOfOneSlipThatNeverBalances) {
    TempBooks books;
    WriteCashAndSales(books);
    // Debits of 1 against a credit account without amounts: the sums never meet.
    const std::string line = SlipLineBytes(
        Line("2014/05/12", "1", "現金", std::string(240, 'd'), "売上", "", std::string(240, 's')));
    // Integer division keeps the file at or just under 10,000,000 bytes.
    const int lines = static_cast<int>(10'000'000 / line.size());
    std::string bytes;
    // Reserving once avoids growing the string again and again across many thousands of appends.
    bytes.reserve(static_cast<std::size_t>(lines) * line.size());
    for (int i = 0; i < lines; ++i) bytes += line;
    WriteBytes(SlipFile(books), bytes);

    const std::string ledger = ThroughLedgerBuild(books, "現金", 1);
    // Compared without a printed diff, which for texts this long would not fit in memory.
    EXPECT_TRUE(ThroughCommandLine(books, "現金") == ledger);
    // One row per slip line, plus the carry-forward row and the two total lines.
    EXPECT_EQ(std::count(ledger.begin(), ledger.end(), '\n'), lines + 3);
    EXPECT_TRUE(
        ledger.starts_with(CarryForwardRowText() +
                           Row({"05/12", "諸口", "", std::string(240, 'd'), std::string(240, 's'),
                                Cell13("1"), Cell13("0"), Cell13("1")})));
    // Each debit is 1, so the final balance and every total equal the number of lines.
    const std::string total = FormatAmount(lines);
    EXPECT_TRUE(ledger.ends_with(Cell13(total) + "\n" + Totals(total, "", total, "")));
}

TEST(HostileBooks, HundredThousandPostingsOfOneAccount) {
    TempBooks books;
    WriteCashAndSales(books);
    std::vector<SlipLine> lines;
    for (int i = 0; i < 100'000; ++i) {
        // Days cycle from 28 down to 1, so postings arrive in reverse date order. The expected
        // first row (05/01, balance 1) and last row (05/28, balance 100,000) show that the rows
        // are sorted by date.
        const int day = 28 - i % 28;
        // Days below 10 get a leading zero, so every date keeps the two-digit form.
        const std::string dd = (day < 10 ? "0" : "") + std::to_string(day);
        lines.push_back(Line("2014/05/" + dd, "1", "現金", "p", "売上", "1"));
    }
    books.slips(kMonth, lines);

    const std::string ledger = ThroughLedgerBuild(books, "現金", 1);
    // Compared without a printed diff, which for texts this long would not fit in memory.
    EXPECT_TRUE(ThroughCommandLine(books, "現金") == ledger);
    EXPECT_EQ(std::count(ledger.begin(), ledger.end(), '\n'), 100'000 + 3);
    EXPECT_TRUE(ledger.starts_with(
        CarryForwardRowText() +
        Row({"05/01", "売上", "", "p", "", Cell13("1"), Cell13("0"), Cell13("1")})));
    EXPECT_TRUE(ledger.ends_with(
        Row({"05/28", "売上", "", "p", "", Cell13("1"), Cell13("0"), Cell13("100,000")}) +
        Totals("100,000", "", "100,000", "")));
}
