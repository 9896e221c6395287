/*
 * Builds a month of benchmark books from seeded DemoRandom draws and writes them as the program's
 * data files, with a plain-text journal alongside. BuildBenchBooks draws opening balances for
 * every account, then slips from SlipMaker until the line target is reached, then days, and
 * optionally departments from a generator of their own, and last checks that no account outgrows
 * the ledger grid. BenchSlipLines lays the slips out with another generator seeded from the year
 * and month, so layout choices leave the slip draws as they are. WriteBenchMonths chains months:
 * each month's carry-forwards are replaced by the running totals, and then its postings are added
 * to them for the month after.
 */
#include "bench_books.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "calendar.h"
#include "data_writer.h"
#include "demo_chart.h"
#include "demo_random.h"
#include "demo_slip_layout.h"

namespace {

// The account buttons hold 9 x 15 - 1 accounts.
constexpr int kAccountCount = 134;
// A ledger that fits the grid's own rows scrolls like every other.
constexpr int kMostPostingsPerAccount = 1990;
// Chance that a slip uses just two accounts, which gives one line with one account on each side.
constexpr int kSimplePercent = 40;
// Chance that a slip is moved to a day drawn from 1 up to its own day.
constexpr int kBackDatedPercent = 5;
// Chance passed to LayOutSlip as its flag for each slip.
constexpr int kGroupedAmountPercent = 75;
// XORed into the options seed, so the department draws come from a stream of their own; turning
// departments on shifts no other draw.
constexpr std::uint32_t kDepartmentSeed = 0x5EED;

// Each entry draws one of these; the journal titles a transaction with its first debit's
// description.
const std::vector<std::string> kDescriptions = {
    "売上入金", "仕入支払", "商品売上",   "商品仕入",   "経費精算",   "振込手数料", "家賃支払",
    "電気料金", "通信料金", "給与支払",   "社会保険料", "源泉所得税", "消耗品購入", "交通費精算",
    "会議費",   "手形決済", "借入金返済", "利息支払",   "売掛金回収", "買掛金支払",
};

// The demo accounts without the placeholder, padded with generated ones up to kAccountCount;
// number 1 gives {"補助科目001", "1", "901"}. If the demo list already holds kAccountCount accounts or
// more, nothing is added.
std::vector<AccountRecord> BenchAccounts() {
    std::vector<AccountRecord> accounts;
    for (const AccountRecord& record : DemoAccountRecords()) {
        if (record.name != kPlaceholderAccount) accounts.push_back(record);
    }
    for (int number = 1; accounts.size() < kAccountCount; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "補助科目%03d", number);
        accounts.push_back({name, std::to_string(number % 7), std::to_string(900 + number)});
    }
    return accounts;
}

// Keeps references to the account list and the caller's generator, so both must outlive it, and
// every call moves the shared draw sequence on.
class SlipMaker {
  public:
    SlipMaker(const std::vector<AccountRecord>& accounts, DemoRandom& random)
        : accounts_(accounts), random_(random) {}

    // A slip of 1 to 6 lines: a simple one (one account on each side) or a
    // compound one whose debits or credits spread over several accounts.
    DemoSlip Make() {
        // The slip's line count is one less than its account count, because one account takes the
        // other side's total.
        const long long accounts = random_.Percent(kSimplePercent) ? 2 : random_.Between(3, 7);
        const std::vector<std::string> names = DistinctAccounts(accounts);
        DemoSlip slip;
        // Even odds for which side holds the several entries.
        if (random_.Percent(50)) {
            // Several debits against one credit (or a simple slip).
            for (std::size_t i = 1; i < names.size(); ++i) slip.debits.push_back(Entry(names[i]));
            // The first name takes the sum of the other side, so each slip balances.
            slip.credits.push_back(Total(names.front(), slip.debits));
        } else {
            for (std::size_t i = 1; i < names.size(); ++i) slip.credits.push_back(Entry(names[i]));
            slip.debits.push_back(Total(names.front(), slip.credits));
        }
        return slip;
    }

  private:
    // Draws with replacement and rejects repeats, so count must not exceed the number of distinct
    // names in accounts_, or the loop never ends.
    std::vector<std::string> DistinctAccounts(long long count) {
        std::vector<std::string> names;
        while (static_cast<long long>(names.size()) < count) {
            const std::string& name = random_.Pick(accounts_).name;
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
        return names;
    }

    DemoEntry Entry(const std::string& account) {
        // Amounts from random_.Between(1, 3'000'000); the supplement stays empty unless the 30%
        // draw succeeds.
        DemoEntry entry{account, random_.Between(1, 3'000'000), random_.Pick(kDescriptions), ""};
        if (random_.Percent(30))
            entry.supplement = "No." + std::to_string(random_.Between(1, 9999));
        return entry;
    }

    // Entry still draws an amount that is then overwritten, so a total entry uses as many draws as
    // any other entry.
    DemoEntry Total(const std::string& account, const std::vector<DemoEntry>& others) {
        DemoEntry total = Entry(account);
        total.amount = Sum(others);
        return total;
    }

    const std::vector<AccountRecord>& accounts_;
    DemoRandom& random_;
};

// The longer side sets how many lines the slip takes, e.g. three debits against one credit take 3.
std::size_t LineCount(const DemoSlip& slip) {
    return std::max(slip.debits.size(), slip.credits.size());
}

// Slips come in order of day, a few entered late under an earlier day.
void AssignDays(std::vector<DemoSlip>& slips, int days, DemoRandom& random) {
    // Spreads slips evenly over the month. With 10 slips and 31 days, slip 9 gets 9*31/10 + 1 =
    // 28, and slip 0 gets day 1. The result never passes `days`.
    for (std::size_t i = 0; i < slips.size(); ++i) {
        slips[i].day = static_cast<int>(i * static_cast<std::size_t>(days) / slips.size()) + 1;
        if (random.Percent(kBackDatedPercent)) slips[i].day = random.Between(1, slips[i].day);
    }
}

// Drawn apart from the rest, so that the books are otherwise the same.
void AssignDepartments(std::vector<DemoSlip>& slips, std::uint32_t seed) {
    DemoRandom random(seed ^ kDepartmentSeed);
    for (DemoSlip& slip : slips) slip.department = std::to_string(random.Between(1, 4));
}

// Counts each debit and credit posting by account, and throws for the first account in name order
// that has more than kMostPostingsPerAccount.
void CheckPostingsFitTheGrid(const std::vector<DemoSlip>& slips) {
    std::map<std::string, int> postings;
    for (const DemoSlip& slip : slips) {
        for (const DemoEntry& entry : slip.debits) ++postings[entry.account];
        for (const DemoEntry& entry : slip.credits) ++postings[entry.account];
    }
    for (const auto& [account, count] : postings) {
        if (count > kMostPostingsPerAccount) {
            throw std::runtime_error(account + " has more postings than the grid's rows");
        }
    }
}

std::string DateText(int year, int month, int day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", year, month, day);
    return text;
}

std::string YearMonthText(int year, int month) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d:%02d", year, month);
    return text;
}

// Debit and credit carried forward, by account.
using CarriedForward = std::map<std::string, std::pair<long long, long long>>;

// std::stoll throws on a record whose amounts aren't numbers.
CarriedForward Opening(const BenchBooks& books) {
    CarriedForward carried;
    for (const CarryForwardRecord& record : books.carryForwards) {
        carried[record.name] = {std::stoll(record.debit), std::stoll(record.credit)};
    }
    return carried;
}

// The month's carry-forwards become what the months before brought it.
void CarryInto(BenchBooks& books, const CarriedForward& carried) {
    // Rebuilds the records in account-list order; accounts with nothing carried get no record.
    books.carryForwards.clear();
    for (const AccountRecord& account : books.accounts) {
        const auto found = carried.find(account.name);
        if (found == carried.end()) continue;
        books.carryForwards.push_back({account.name, std::to_string(found->second.first),
                                       std::to_string(found->second.second)});
    }
}

// Accounts first seen here start from {0, 0} before the amounts are added.
void AddPostings(CarriedForward& carried, const BenchBooks& books) {
    for (const DemoSlip& slip : books.slips) {
        for (const DemoEntry& entry : slip.debits) carried[entry.account].first += entry.amount;
        for (const DemoEntry& entry : slip.credits) carried[entry.account].second += entry.amount;
    }
}

}  // namespace

// The draw order is fixed: two balances per account, then slips, then days. The loop stops at the
// first slip that reaches options.lines, so the total can go over by up to one slip's lines, and a
// target of 0 gives no slips.
BenchBooks BuildBenchBooks(const BenchOptions& options) {
    DemoRandom random(options.seed);
    BenchBooks books{options.year, options.month, BenchAccounts(), {}, {}};
    for (const AccountRecord& account : books.accounts) {
        books.carryForwards.push_back({account.name, std::to_string(random.Between(0, 900'000'000)),
                                       std::to_string(random.Between(0, 900'000'000))});
    }
    SlipMaker maker(books.accounts, random);
    std::size_t lines = 0;
    while (lines < options.lines) {
        books.slips.push_back(maker.Make());
        lines += LineCount(books.slips.back());
    }
    AssignDays(books.slips, DaysInMonth({options.year, options.month}), random);
    if (options.departments) AssignDepartments(books.slips, options.seed);
    CheckPostingsFitTheGrid(books.slips);
    return books;
}

std::vector<SlipLine> BenchSlipLines(const BenchBooks& books) {
    // A generator separate from the slips', seeded 202605 for May 2026.
    DemoRandom random(books.year * 100 + books.month);
    std::vector<SlipLine> lines;
    for (const DemoSlip& slip : books.slips) {
        const std::string date = DateText(books.year, books.month, slip.day);
        for (SlipLine& line : LayOutSlip(slip, date, random.Percent(kGroupedAmountPercent))) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

// Writes 設定/勘定科目, plus 振伝YYYY:MM and 繰越YYYY:MM under 振替伝票データ/YYYY.
void WriteBenchBooks(const std::filesystem::path& dir, const BenchBooks& books) {
    char year[8];
    std::snprintf(year, sizeof year, "%04d", books.year);
    const std::filesystem::path yearFolder = dir / "振替伝票データ" / year;
    const std::string yearMonth = YearMonthText(books.year, books.month);
    WriteAccountList(dir / "設定" / "勘定科目", books.accounts);
    WriteSlipFile(yearFolder / ("振伝" + yearMonth), BenchSlipLines(books));
    WriteCarryForwardFile(yearFolder / ("繰越" + yearMonth), books.carryForwards);
}

// Each month's seed is YYYYMM01. A month's written carry-forwards are the running totals from
// before its postings, which are added only afterwards. BuildBenchBooks still draws its own random
// balances each month, which keeps the draw sequence the same, but CarryInto replaces them.
void WriteBenchMonths(const std::filesystem::path& dir, const BenchOptions& first, int count,
                      std::ostream* journal) {
    CarriedForward carried;
    for (int i = 0; i < count; ++i) {
        const YearMonth month = AddMonths({first.year, first.month}, i);
        BenchOptions options = first;
        options.year = month.year;
        options.month = month.month;
        options.seed = static_cast<std::uint32_t>(month.year * 10000 + month.month * 100 + 1);
        BenchBooks books = BuildBenchBooks(options);
        if (i == 0) carried = Opening(books);
        CarryInto(books, carried);
        AddPostings(carried, books);
        WriteBenchBooks(dir, books);
        if (journal != nullptr) AppendBenchJournal(*journal, books);
    }
}

// A file that fails to open leaves the stream failed, so the flush check throws for it too.
void WriteBenchJournal(const std::filesystem::path& file, const BenchBooks& books) {
    std::ofstream out(file, std::ios::binary);
    AppendBenchJournal(out, books);
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

// Relies on each slip having at least one debit, which Make always gives.
void AppendBenchJournal(std::ostream& out, const BenchBooks& books) {
    for (const DemoSlip& slip : books.slips) {
        out << DateText(books.year, books.month, slip.day) << ' ' << slip.debits.front().description
            << '\n';
        for (const DemoEntry& entry : slip.debits) {
            out << "    " << entry.account << "  " << entry.amount << '\n';
        }
        for (const DemoEntry& entry : slip.credits) {
            out << "    " << entry.account << "  " << -entry.amount << '\n';
        }
        out << '\n';
    }
}
