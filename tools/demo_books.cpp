/*
 * Builds a year of demo books month by month and writes them in the program's file layout.
 * BuildDemoBooks starts at the fiscal-year start of the first shown month and carries one
 * DemoState and one DemoRandom through every month. Months before the shown range therefore still
 * shape the balances and random draws, but they are dropped. WriteDemoBooks then writes the
 * account list and, for each month, a slip file and a carry-forward file in a folder per year.
 */
#include "demo_books.h"

#include <cstdio>

#include "calendar.h"
#include "data_writer.h"
#include "demo_chart.h"
#include "demo_month.h"
#include "demo_state.h"

namespace {

constexpr int kMonthsShown = 12;

// Called before the month's slips are generated, so each record holds the cumulative totals at the
// month's opening. at() throws if a DemoChart account has no totals.
std::vector<CarryForwardRecord> CarryForwards(const DemoState& state) {
    std::vector<CarryForwardRecord> records;
    for (const DemoAccount& account : DemoChart()) {
        if (account.name == kPlaceholderAccount) continue;
        const DemoTotals totals = state.cumulative.at(account.name);
        records.push_back(
            {account.name, std::to_string(totals.debit), std::to_string(totals.credit)});
    }
    return records;
}

std::string YearText(int year) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", year);
    return text;
}

// "2025:05": the colon is an ordinary character of the file names.
std::string YearMonthText(int year, int month) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d:%02d", year, month);
    return text;
}

std::vector<SlipLine> Lines(const std::vector<std::vector<SlipLine>>& slips) {
    std::vector<SlipLine> lines;
    for (const auto& slip : slips) lines.insert(lines.end(), slip.begin(), slip.end());
    return lines;
}

}  // namespace

DemoBooks BuildDemoBooks(int year, int month, std::uint32_t seed) {
    const YearMonth last{year, month};
    // Goes 11 months back: a last month of 2025/05 gives a first month of 2024/06.
    const YearMonth first = AddMonths(last, 1 - kMonthsShown);
    const YearMonth start = FiscalYearStart(first);
    DemoRandom random(seed);
    DemoState state = OpeningDemoState(start.year);
    DemoBooks books{DemoAccountRecords(), {}};
    for (YearMonth shown = start; shown <= last; shown = AddMonths(shown, 1)) {
        // OpeningDemoState already opened the starting year, so StartFiscalYear runs only for
        // later year starts.
        if (OpensFiscalYear(shown) && shown != start) StartFiscalYear(state);
        DemoMonthFiles files{shown.year, shown.month, {}, CarryForwards(state)};
        files.slips = GenerateDemoMonth(state, random, files.year, files.month);
        // Earlier months are still generated, keeping state and random in step, but they are not
        // kept.
        if (shown >= first) books.months.push_back(std::move(files));
    }
    return books;
}

void WriteDemoBooks(const std::filesystem::path& dir, const DemoBooks& books) {
    WriteAccountList(dir / "設定" / "勘定科目", books.accounts);
    for (const DemoMonthFiles& files : books.months) {
        const std::string yearMonth = YearMonthText(files.year, files.month);
        // Files go under 振替伝票データ/<year>/ and are named 振伝 or 繰越 followed by "YYYY:MM".
        const auto yearFolder = dir / "振替伝票データ" / YearText(files.year);
        WriteSlipFile(yearFolder / ("振伝" + yearMonth), Lines(files.slips));
        WriteCarryForwardFile(yearFolder / ("繰越" + yearMonth), files.carryForwards);
    }
}
