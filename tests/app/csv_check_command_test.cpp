// --csv and --check run in process, their output read back.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "books_fixture.h"
#include "check_command.h"
#include "command_line.h"
#include "consistency_check.h"
#include "csv_command.h"
#include "data_paths.h"
#include "demo_books.h"
#include "file_size_limit.h"
#include "headless_commands.h"
#include "write_failure.h"

namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& file) {
    // Reading in binary keeps CRLF record ends and encoded bytes unchanged. A file that cannot be
    // opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// For tests whose arguments must be valid: a parse error fails the test, but the options are still
// returned and used.
CommandLine Options(const std::vector<std::string>& arguments) {
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    EXPECT_EQ(parsed.error, "");
    return parsed.options;
}

// status is the command's exit status. out holds whatever the command wrote to its error stream.
struct Outcome {
    int status;
    std::string out;
};

// Runs the CSV command in process against the books' basic path and collects only its error
// stream. The CSV itself goes to the file named by --csv.
Outcome RunCsv(const TempBooks& books, const std::vector<std::string>& arguments) {
    std::ostringstream err;
    const int status = RunCsvCommand(Options(arguments), books.basicPath(), err);
    return {status, err.str()};
}

// Splits a CSV text into records of fields, undoing RFC 4180 quoting.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    // Starts with one record holding one empty field, so characters can always be appended to
    // records.back().back().
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote is one literal quote and i skips the second one. For
            // example, "b""c" yields the field b"c.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                records.back().back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                records.back().back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            records.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            records.emplace_back(1);
            ++i;
        } else {
            records.back().back() += c;
        }
    }
    records.pop_back();  // after the last record end
    return records;
}

// The figures of --ledger's output: columns 6 to 8 of each row, then both
// totals, without padding or separators.
std::vector<std::string> LedgerFigures(const TempBooks& books, const std::string& month,
                                       const std::string& name) {
    std::ostringstream out;
    EXPECT_TRUE(PrintLedger(books.basicPath(), month, name, out));
    std::vector<std::string> figures;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells(1);
        for (const char c : line) {
            if (c == '\t') {
                cells.emplace_back();
            } else {
                cells.back() += c;
            }
        }
        // Total rows (当月合計, 累計) split into three cells: the label, the debit and the credit.
        // Carry-forward and posting rows split into eight cells, and cells 5 to 7 hold debit,
        // credit and balance. The carry-forward row's figures are therefore included.
        const bool total = cells.size() == 3;
        for (std::size_t i = total ? 1 : 5; i < cells.size(); ++i) {
            std::string figure;
            for (const char c : cells[i]) {
                // Removes the alignment spaces and thousands commas, so "      100,000" becomes
                // "100000", matching the CSV's plain figures.
                if (c != ' ' && c != ',') figure += c;
            }
            figures.push_back(figure);
        }
    }
    return figures;
}

std::map<std::string, std::vector<std::string>> CsvFigures(
    const std::vector<std::vector<std::string>>& records) {
    std::map<std::string, std::vector<std::string>> figures;
    for (std::size_t i = 1; i < records.size(); ++i) {
        const std::vector<std::string>& record = records[i];
        const bool total = record[4] == "当月合計" || record[4] == "累計";
        std::vector<std::string>& account = figures[record[0]];
        account.insert(account.end(), record.begin() + 6, record.end() - (total ? 1 : 0));
    }
    return figures;
}

// The names --accounts lists, placeholders left out.
std::vector<std::string> ButtonNames(const TempBooks& books) {
    std::ostringstream out;
    PrintAccounts(books.basicPath(), out);
    std::vector<std::string> names;
    std::istringstream lines(out.str());
    // Each line is column, row, name and a last field, separated by tabs. The loop stops at the
    // first line that lacks any of the four.
    for (std::string column, row, name, rest;
         std::getline(lines, column, '\t') && std::getline(lines, row, '\t') &&
         std::getline(lines, name, '\t') && std::getline(lines, rest);) {
        if (name != "***") names.push_back(name);
    }
    return names;
}

TEST(CsvCommand, FiguresEqualThoseOfTheLedgerCommandOverTheDemoBooks) {
    TempBooks books;
    // Demo books for May 2025 built from the default seed, so every run writes the same data.
    WriteDemoBooks(books.base(), BuildDemoBooks(2025, 5, kDefaultDemoSeed));
    const fs::path csv = books.base().parent_path() / "all.csv";
    const Outcome run =
        RunCsv(books, {"--month", "2025-05", "--csv", csv.string(), "--print", "all"});
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string text = ReadWhole(csv);
    // Three fixed bytes precede the CSV text. They are checked here and cut off before parsing.
    ASSERT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    const auto records = ParseCsv(text.substr(3));
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0], (std::vector<std::string>{"勘定科目", "日付", "科目", "部門", "摘要",
                                                    "補助", "借方", "貸方", "残高"}));
    // Every account button but the placeholder, in the order of the buttons.
    std::vector<std::string> csvAccounts;
    // Collapses runs of rows of the same account into one name. The file's account order must then
    // equal the order of the buttons.
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (csvAccounts.empty() || csvAccounts.back() != records[i][0]) {
            csvAccounts.push_back(records[i][0]);
        }
    }
    EXPECT_EQ(csvAccounts, ButtonNames(books));
    const auto figures = CsvFigures(records);
    // Every figure of an account, carry-forward included, must equal what the ledger command
    // prints for the same month.
    for (const auto& [name, csvFigures] : figures) {
        SCOPED_TRACE(name);
        EXPECT_EQ(csvFigures, LedgerFigures(books, "2025-05", name));
    }
    // The single report line counts the accounts written, which is the number of distinct names in
    // figures.
    EXPECT_EQ(run.out, "mototyou: 元帳 " + std::to_string(figures.size()) + " 件を " +
                           csv.string() + " に書き出しました\n");
}

// Books whose 現金 ledger holds the description `description`.
void WriteBooksDescribing(const TempBooks& books, const std::string& description) {
    // Two accounts and one May 2014 slip line of 1,000 between 現金 and 売上, so the 現金 ledger has a
    // single posting.
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}});
    books.slips("2014:05", {Line("2014/05/07", "1,000", "現金", description, "売上", "1,000")});
}

TEST(CsvCommand, QuotesADescriptionWithACommaAndADoubleQuote) {
    TempBooks books;
    WriteBooksDescribing(books, "特価品, \"限定\"");
    const fs::path csv = books.base().parent_path() / "cash.csv";
    ASSERT_EQ(
        RunCsv(books, {"--month", "2014-05", "--csv", csv.string(), "--print", "現金"}).status, 0);
    // The description contains a comma and quotes, so it is wrapped in quotes and each inner quote
    // is doubled. The posting's 1,000 appears as the plain 1000.
    EXPECT_NE(
        ReadWhole(csv).find("現金,2014/05/07,売上,,\"特価品, \"\"限定\"\"\",,1000,0,1000\r\n"),
        std::string::npos);
}

// A spreadsheet opening the file sees the posting's full date and the
// description as text, not as a formula to run.
TEST(CsvCommand, DatesCarryTheYearAndFormulaTextIsGuarded) {
    TempBooks books;
    WriteBooksDescribing(books, "=1+2");
    const fs::path csv = books.base().parent_path() / "cash.csv";
    ASSERT_EQ(
        RunCsv(books, {"--month", "2014-05", "--csv", csv.string(), "--print", "現金"}).status, 0);
    const std::string text = ReadWhole(csv);
    // The date keeps its year as 2014/05/07, and the description gains a leading apostrophe.
    EXPECT_NE(text.find("現金,2014/05/07,売上,,'=1+2,,1000,0,1000\r\n"), std::string::npos) << text;
    // The month's total row carries only the debit sum; its credit and balance fields are empty.
    EXPECT_NE(text.find("現金,,,,当月合計,,1000,,\r\n"), std::string::npos) << text;
}

TEST(CsvCommand, Cp932WritesTheDataBytesOfCharactersItNamesOtherwise) {
    TempBooks books;
    WriteBooksDescribing(books, "4月〜6月分 −5");
    const fs::path csv = books.base().parent_path() / "cash.csv";
    ASSERT_EQ(RunCsv(books, {"--month", "2014-05", "--csv", csv.string(), "--print", "現金",
                             "--encoding", "cp932"})
                  .status,
              0);
    // 〜 and − as the Shift_JIS codes 0x8160 and 0x817C, no "?" anywhere.
    const std::string bytes = ReadWhole(csv);
    EXPECT_NE(bytes.find("4\x8C\x8E\x81\x60"
                         "6\x8C\x8E\x95\xAA \x81\x7C"
                         "5"),
              std::string::npos);
    // No character fell back to a question mark.
    EXPECT_EQ(bytes.find('?'), std::string::npos);
}

TEST(CsvCommand, ACharacterCp932CannotHoldIsOneErrorAndNoFile) {
    TempBooks books;
    // ™ has no cp932 code, so this run must fail with exit status 2.
    WriteBooksDescribing(books, "ブランド™");
    const fs::path csv = books.base().parent_path() / "cash.csv";
    // An earlier file with known contents, to show that the failed run leaves it unchanged.
    std::ofstream(csv) << "earlier";
    const Outcome run = RunCsv(books, {"--month", "2014-05", "--csv", csv.string(), "--encoding",
                                       "cp932", "--print", "all"});
    EXPECT_EQ(run.status, 2);
    // The expected failure names the cause, the character as code point and glyph, and the account
    // 現金 where it occurs.
    const WriteFailure unencodable{WriteFailure::Cause::Unencodable, 0, "U+2122 '™'", "現金"};
    EXPECT_EQ(run.out, "mototyou: " + WriteFailureMessage(csv.string(), unencodable) + "\n");
    EXPECT_EQ(ReadWhole(csv), "earlier");
    // No temporary file with ".cash.csv" in its name is left in the folder.
    for (const auto& entry : fs::directory_iterator(csv.parent_path())) {
        EXPECT_EQ(entry.path().filename().string().find(".cash.csv"), std::string::npos);
    }
}

// The file is written under another name and takes the earlier file's place
// only once whole: a write the disk cuts short leaves the earlier file as it
// was and no temporary file beside it.
TEST(CsvCommand, AWriteCutShortKeepsTheEarlierFileWhole) {
    TempBooks books;
    WriteBooksDescribing(books, "入金");
    const fs::path csv = books.base().parent_path() / "cash.csv";
    std::ofstream(csv) << "earlier";
    Outcome run{};
    {
        // The size limit of 16 bytes holds only inside these braces, so the files are read back
        // afterwards without it. The expected message is the one for EFBIG.
        const FileSizeLimit limit(16);
        run = RunCsv(books, {"--month", "2014-05", "--csv", csv.string(), "--print", "all"});
    }
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out,
              "mototyou: " + WriteFailureMessage(csv.string(), SystemFailure(EFBIG)) + "\n");
    // One failure gives exactly one line.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
    EXPECT_EQ(ReadWhole(csv), "earlier");
    EXPECT_EQ(std::distance(fs::directory_iterator(csv.parent_path()), {}), 2)
        << "the books and the earlier file only";
}

TEST(CsvCommand, BadChoicesAndUnwritableFilesGiveOneLineAndExitTwo) {
    TempBooks books;
    WriteBooksDescribing(books, "入金");
    // A folder in the output file's place makes the write fail with the Folder cause.
    const fs::path folder = books.base().parent_path() / "a folder";
    fs::create_directories(folder);
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string err;
    };
    const Case cases[] = {
        {"an unknown account",
         {"--month", "2014-05", "--csv", "x.csv", "--print", "現"},
         "mototyou: 「現」という科目ボタンはありません\n"},
        {"the placeholder",
         {"--month", "2014-05", "--csv", "x.csv", "--print", "***"},
         "mototyou: 科目ボタン「***」は押せません\n"},
        {"a folder in the file's place",
         {"--month", "2014-05", "--csv", folder.string(), "--print", "all"},
         "mototyou: " +
             WriteFailureMessage(folder.string(), {WriteFailure::Cause::Folder, 0, {}, {}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = RunCsv(books, c.arguments);
        EXPECT_EQ(run.status, 2);
        // Only the start is compared: the first two expected texts include the newline, but the
        // folder case's expected text leaves it out. The line count is checked separately.
        EXPECT_EQ(run.out.substr(0, c.err.size()), c.err);
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
    }
}

TEST(CheckCommand, ListsFindingsOnePerLineAndExitsOneOrZero) {
    TempBooks books;
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}});
    books.slips("2014:05", {Line("2014/05/07", "1,000", "現金", "入金", "売上", "1,000")});
    std::ostringstream clean;
    // A balanced slip with known accounts gives exit 0 and no output.
    EXPECT_EQ(RunCheckCommand(Options({"--check", "--month", "2014-05"}), books.basicPath(), clean),
              0);
    EXPECT_EQ(clean.str(), "");

    // Rewrites May so the credit is 900 to 雑収入, an account not in the list. Two findings follow,
    // each as kind, slip and detail separated by tabs. The difference is 1,000 − 900 = 100.
    books.slips("2014:05", {Line("2014/05/07", "1,000", "現金", "入金", "雑収入", "900")});
    std::ostringstream found;
    EXPECT_EQ(RunCheckCommand(Options({"--check", "--month", "2014-05"}), books.basicPath(), found),
              1);
    EXPECT_EQ(found.str(),
              "unbalanced-slip\t振伝2014:05 2014/05/07「入金」借方 1,000 貸方 900（1行目）"
              "\t貸借差額 100\n"
              "unknown-account\t振伝2014:05 2014/05/07「入金」借方 1,000 貸方 900（1行目）"
              "\t雑収入（1箇所）\n");
}

// A month without books is one finding, not a difference per account from
// the month before; a carry-forward file without its slip file is a fault.
TEST(CheckCommand, AMonthWithoutItsFilesIsOneFinding) {
    struct Case {
        const char* name;
        void (*write)(const TempBooks&);
        std::string out;
    };
    // Both cases start from balanced May books and then write June's files, or none. A month
    // without books is checked on its own rather than against May.
    const Case cases[] = {
        {"neither file", [](const TempBooks&) {},
         "no-books\t2014年06月\tこの月の帳簿はありません\n"},
        {"a carry-forward file alone",
         [](const TempBooks& books) {
             // A June carry-forward file without June's slip file.
             books.carryForwards("2014:06", {{"現金", "1000", "0"}, {"売上", "0", "1000"}});
         },
         "no-slip-file\t振伝2014:06\t振替伝票のファイルがありません\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempBooks books;
        books.accounts({{"現金", "0", ""}, {"売上", "1", ""}});
        books.slips("2014:05", {Line("2014/05/07", "1,000", "現金", "入金", "売上", "1,000")});
        // The lambdas capture nothing, so they convert to the plain function pointer held in
        // write.
        c.write(books);
        std::ostringstream out;
        EXPECT_EQ(
            RunCheckCommand(Options({"--check", "--month", "2014-06"}), books.basicPath(), out), 1);
        EXPECT_EQ(out.str(), c.out);
    }
}

// A month of absurd data holds findings by the million: of each kind the
// first thousand are printed, the rest counted in one line of the same form.
TEST(CheckCommand, PrintsAThousandFindingsOfAKindAndCountsTheRest) {
    TempBooks books;
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}});
    std::vector<SlipLine> lines;
    // Each line is a slip of its own, of no day and an account of its own
    // that the list lacks; the last one does not balance.
    for (int i = 0; i < 1200; ++i) {
        lines.push_back(Line("", "1", "不明" + std::to_string(i), "", "売上", "1"));
    }
    // A dated, named slip of 5 against 4: it is the only unbalanced slip and the only extra
    // finding.
    lines.push_back(Line("2014/05/07", "5", "現金", "入金", "売上", "4"));
    books.slips("2014:05", lines);
    std::ostringstream out;
    EXPECT_EQ(RunCheckCommand(Options({"--check", "--month", "2014-05"}), books.basicPath(), out),
              1);
    std::map<std::string, int> printed;
    std::vector<std::string> last;
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);) {
        ++printed[line.substr(0, line.find('\t'))];
        last.push_back(line);
    }
    // 1200 undated lines with unknown accounts give 1200 findings of each of two kinds. Each kind
    // prints 1000 lines plus one count line, 1001 in all. The unbalanced slip is printed once.
    EXPECT_EQ(printed, (std::map<std::string, int>{
                           {kDayOutOfRange, 1001}, {kUnbalancedSlip, 1}, {kUnknownAccount, 1001}}));
    ASSERT_GE(last.size(), 2u);
    // 200 = 1200 − 1000. The count lines have an empty middle field and come last,
    // day-out-of-range before unknown-account.
    EXPECT_EQ(last[last.size() - 2], "day-out-of-range\t\t200 more");
    EXPECT_EQ(last.back(), "unknown-account\t\t200 more");
}

TEST(CheckCommand, TheDemoBooksAreClean) {
    TempBooks books;
    WriteDemoBooks(books.base(), BuildDemoBooks(2025, 5, kDefaultDemoSeed));
    std::ostringstream out;
    // The generated demo books must produce no findings and exit 0.
    EXPECT_EQ(RunCheckCommand(Options({"--check", "--month", "2025-05"}), books.basicPath(), out),
              0);
    EXPECT_EQ(out.str(), "");
}

}  // namespace
