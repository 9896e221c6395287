/*
 * Checks the journal export. Account names are rewritten wherever ledger or hledger would read
 * them differently, and names that then clash get （2） appended. WriteJournal turns carry-forwards
 * and slip lines into dated transactions and reports the slips it evened and the slips it left
 * out. The later tests run both command-line tools with bal on the written file and compare each
 * account's balance with the trial balance built from the same months. Those tests therefore need
 * both tools to run with status 0.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "account.h"
#include "books.h"
#include "books_fixture.h"
#include "demo_books.h"
#include "journal_names.h"
#include "journal_writer.h"
#include "month_books.h"
#include "shell_command.h"
#include "trial_balance.h"
#include "trial_balance_fixture.h"

namespace fs = std::filesystem;

namespace {

// Only a leading bracket or mark turns full-width, since the same marks inside a name stay as they
// are. Colons turn full-width wherever they stand. Any run of whitespace, whether tabs, line
// breaks or ideographic spaces, collapses to one ASCII space. A name with nothing printable left
// becomes （無名）.
TEST(JournalAccountName, ChangesOnlyWhatTheToolsWouldReadOtherwise) {
    struct Case {
        const char* name;
        std::string listed, written;
    };
    const Case cases[] = {
        {"a plain name", "現金", "現金"},
        {"one ASCII space inside", "売上 高", "売上 高"},
        {"a colon parts an account from its parent", "仮払:出張", "仮払：出張"},
        {"two spaces end a name", "売上  高", "売上 高"},
        {"a tab ends a name", "売上\t高", "売上 高"},
        {"hledger reads an ideographic space as an ASCII one", "売上　高", "売上 高"},
        {"a run of mixed spaces", "売上 　 高", "売上 高"},
        {"a line break", "売上\r\n高", "売上 高"},
        {"a virtual posting's bracket", "(株)取引", "（株)取引"},
        {"a balanced virtual posting's bracket", "[仮]", "［仮]"},
        {"a cleared mark", "*印", "＊印"},
        {"a pending mark", "!注", "！注"},
        {"a comment", ";注", "；注"},
        {"marks inside stay", "A(*)!;B", "A(*)!;B"},
        {"nothing but control characters", "\x01", "（無名）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JournalAccountName(c.listed), c.written);
    }
}

// 仮払:出張 rewrites to 仮払：出張, which the next entry already is, so that entry becomes 仮払：出張（2）. The
// last entry is already 仮払：出張（2） and so becomes 仮払：出張（2）（2）. Changes lists the four entries whose
// written name differs from the listed one.
TEST(JournalNames, TwoAccountsNeverShareAName) {
    const JournalNames names({"仮払:出張", "仮払：出張", "現金", "現金", "仮払：出張（2）"});
    EXPECT_EQ(names[0], "仮払：出張");
    EXPECT_EQ(names[1], "仮払：出張（2）");
    EXPECT_EQ(names[2], "現金");
    EXPECT_EQ(names[3], "現金（2）");
    EXPECT_EQ(names[4], "仮払：出張（2）（2）");
    ASSERT_EQ(names.Changes().size(), 4u);
    EXPECT_EQ(names.Changes()[0].listed, "仮払:出張");
    EXPECT_EQ(names.Changes()[0].written, "仮払：出張");
}

std::string ReadWhole(const fs::path& file) {
    // Binary mode, so the file's bytes and line endings are compared exactly as written.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::shared_ptr<const MonthBooks>> MonthsOf(Books& books, const Period& period) {
    std::vector<BooksMonth> months;
    for (const YearMonth month : PeriodMonths(period)) months.push_back({month, 0});
    return books.Months(months);
}

// The journal of `period` written beside the books.
struct Written {
    fs::path file;
    JournalExport journal;
    TrialBalance trial;
};

// The journal goes into the parent of the books' base folder. The trial balance is built from the
// same months and accounts, so the tool checks compare like with like.
Written WriteBesideTheBooks(const TempBooks& books, const Period& period) {
    Books read(books.basicPath());
    const auto months = MonthsOf(read, period);
    const std::vector<ListedAccount> accounts = ListedAccounts(read.AccountButtons());
    const fs::path file = books.base().parent_path() / "books.journal";
    return {file, WriteJournal(file.string(), books.basicPath(), months, accounts),
            BuildTrialBalance(months, accounts)};
}

// The opening transaction is dated the first of the period, lists every account with credits
// negative and zero where nothing was carried, and evens with 繰越差額: 1000 - 300 = 700, so 繰越差額 is
// -700. Transactions run by date, not file order. Impossible days move into the month, so 04/00
// becomes 04-01 and 04/31 becomes 04-30, and the filed date is kept as a comment. The unlisted 雑収入
// is evened by 貸借差額. The 1e5 slip is left out.
TEST(Journal, WritesOpeningsAndSlipsAsTheLedgersCountThem) {
    TempBooks books;
    books.accounts(
        {{"現金", "0", ""}, {"売上", "4", ""}, {"雑費", "3", ""}, {"仮払:出張", "0", ""}});
    books.carryForwards("2014:04", {{"現金", "1000", "0"}, {"売上", "0", "300"}});
    books.slips("2014:04",
                {Line("2014/04/31", "500", "現金", "(株)北海 売上", "売上", "500", "伝No.1", "01"),
                 Line("2014/04/00", "20", "雑費", "切手", "現金", "20"),
                 Line("2014/04/03", "1e5", "現金", "読めない", "売上", "1e5"),
                 Line("2014/04/02", "40", "仮払:出張", "出張", "雑収入", "40")});
    const Written written = WriteBesideTheBooks(books, {{2014, 4}, {2014, 4}});
    ASSERT_FALSE(written.journal.failure);
    EXPECT_EQ(ReadWhole(written.file),
              "2014-04-01 前期繰越\n"
              "    現金  1000\n"
              "    売上  -300\n"
              "    雑費  0\n"
              "    仮払：出張  0\n"
              "    繰越差額  -700\n"
              "\n"
              "2014-04-01 切手  ; 伝票: 振伝2014:04 2行目\n"
              "    ; 伝票の日付: 2014/04/00\n"
              "    雑費  20\n"
              "    現金  -20\n"
              "\n"
              "2014-04-02 出張  ; 伝票: 振伝2014:04 4行目\n"
              "    仮払：出張  40\n"
              "    貸借差額  -40\n"
              "\n"
              "2014-04-30 （株)北海 売上  ; 伝票: 振伝2014:04 1行目\n"
              "    ; 伝票の日付: 2014/04/31\n"
              "    現金  500\n"
              "    ; 部門: 01\n"
              "    ; 補助: 伝No.1\n"
              "    売上  -500\n"
              "    ; 部門: 01\n"
              "    ; 補助: 伝No.1\n"
              "\n");
    // Four transactions: the opening one and the three slips that were written.
    EXPECT_EQ(written.journal.transactions, 4u);
    ASSERT_EQ(written.journal.renamed.size(), 1u);
    EXPECT_EQ(written.journal.renamed[0].written, "仮払：出張");
    ASSERT_EQ(written.journal.evened.size(), 1u);
    EXPECT_EQ(SlipNameText(written.journal.evened[0]), "振伝2014:04 2014/04/02「出張」（4行目）");
    ASSERT_EQ(written.journal.leftOut.size(), 1u);
    EXPECT_EQ(SlipNameText(written.journal.leftOut[0]),
              "振伝2014:04 2014/04/03「読めない」（3行目）");
}

// What `tool` (ledger or hledger) gives each account with `bal`; accounts it
// leaves out stand at zero.
std::map<std::string, std::int64_t> Balances(const std::string& tool, const fs::path& journal) {
    // Lines are matched as an integer, two spaces and a name. Lines of any other shape, such as
    // the total, are skipped, and a repeated name keeps its last amount.
    const ShellRun run = RunShell(tool + " -f " + Quoted(journal.string()) + " bal");
    EXPECT_EQ(run.status, 0) << tool;
    std::map<std::string, std::int64_t> balances;
    const std::regex line(R"(^\s*(-?\d+)  (\S.*?)\s*$)");
    std::istringstream lines(run.out);
    std::smatch match;
    for (std::string text; std::getline(lines, text);) {
        if (std::regex_match(text, match, line)) balances[match[2]] = std::stoll(match[1]);
    }
    return balances;
}

// Both tools give every account the closing balance of the trial balance,
// debit-positive, under the name the journal wrote.
void ExpectBothToolsReadTheClosingBalances(const Written& written) {
    ASSERT_FALSE(written.journal.failure);
    for (const char* tool : {"ledger", "hledger"}) {
        SCOPED_TRACE(tool);
        std::map<std::string, std::int64_t> balances = Balances(tool, written.file);
        ASSERT_FALSE(balances.empty());
        std::vector<std::string> names;
        for (const TrialBalanceAccount& account : written.trial.accounts) {
            names.push_back(account.account.name);
        }
        // Names are rebuilt from the trial balance's account order, which must match the order the
        // journal wrote them in, or index i picks another account's name.
        const JournalNames journalNames(names);
        for (std::size_t i = 0; i < written.trial.accounts.size(); ++i) {
            const TrialBalanceAccount& account = written.trial.accounts[i];
            SCOPED_TRACE(account.account.name);
            ASSERT_TRUE(account.closing);
            // Credit-side closings are held credit-positive, so they are negated to match the
            // tools' debit-positive balances.
            const std::int64_t closing = IsCreditSideClass(account.account.accountClass)
                                             ? -*account.closing
                                             : *account.closing;
            // The map's operator[] gives 0 for an account the tool left out, which is read as a
            // zero balance.
            EXPECT_EQ(balances[journalNames[i]], closing);
        }
    }
}

// The demo year must need no evening, and its more than 2000 transactions take the comparison
// across a full year.
TEST(Journal, BothToolsReadBackTheDemoYear) {
    TempBooks books;
    WriteDemoBooks(books.base(), BuildDemoBooks(2026, 3, kDefaultDemoSeed));
    const Written written = WriteBesideTheBooks(books, {{2025, 4}, {2026, 3}});
    EXPECT_TRUE(written.journal.evened.empty());
    EXPECT_GT(written.journal.transactions, 2000u);
    ExpectBothToolsReadTheClosingBalances(written);
}

// October's carry-forward of 現金 does not follow on: the balances run on
// from April, in the journal as in the trial balance.
TEST(Journal, BothToolsReadBackAYearWhoseCarryForwardBreaksOnce) {
    TempBooks books;
    // Setting October's 現金 debit to 1 makes that carry-forward disagree with September's closing.
    // The trial balance reports the break and keeps running from April, and the journal must
    // match.
    DemoBooks demo = BuildDemoBooks(2026, 3, kDefaultDemoSeed);
    for (DemoMonthFiles& month : demo.months) {
        if (month.month != 10) continue;
        for (CarryForwardRecord& record : month.carryForwards) {
            if (record.name == "現金") record.debit = "1";
        }
    }
    WriteDemoBooks(books.base(), demo);
    const Written written = WriteBesideTheBooks(books, {{2025, 4}, {2026, 3}});
    EXPECT_EQ(written.trial.accounts[0].account.name, "現金");
    EXPECT_EQ(written.trial.accounts[0].Breaks(), (std::vector<YearMonth>{{2025, 10}}));
    ExpectBothToolsReadTheClosingBalances(written);
}

// Names the tools would read otherwise, a slip the ledgers count unevenly
// and a carry-forward that breaks, read back by both tools.
TEST(Journal, BothToolsReadBackOddNamesAndUnevenSlips) {
    TempBooks books;
    WriteTrialBalanceBooks(books);
    books.accounts({{"現金", "0", ""},
                    {"買掛金", "1", ""},
                    {"資本金", "2", ""},
                    {"仕入", "3", ""},
                    {"売上", "4", ""},
                    {"支払利息", "5", ""},
                    {"受取利息", "6", ""},
                    {"仮勘定", "9", ""},
                    {"売上　高", "4", ""},
                    {"(株):取引  先", "0", ""},
                    {"*印", "0", ""},
                    {"売上 高", "4", ""}});
    books.slips("2014:05", {Line("2014/05/15", "50", "現金", "利息受取", "受取利息", "50"),
                            Line("2014/05/20", "70", "仮勘定", "仮払", "現金", "70"),
                            Line("2014/05/21", "10", "(株):取引  先", "a", "売上　高", "10"),
                            Line("2014/05/22", "20", "*印", "b", "売上 高", "20")});
    const Written written = WriteBesideTheBooks(books, {{2014, 4}, {2014, 6}});
    // Exactly one slip is evened, and the tools must still agree with the trial balance for every
    // renamed account.
    EXPECT_EQ(written.journal.evened.size(), 1u);
    ExpectBothToolsReadTheClosingBalances(written);
    // What the ledgers leave out of the uneven slip stands in 貸借差額.
    EXPECT_EQ(Balances("hledger", written.file)["貸借差額"], -100);
    EXPECT_EQ(Balances("ledger", written.file)["貸借差額"], -100);
}

}  // namespace
