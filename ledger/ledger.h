#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calendar.h"
#include "period.h"
#include "posting_sources.h"
#include "yen.h"

struct MonthBooks;

// The ledger of one account over a period of months (a month being a period
// of one) as figures and texts, before any view lays it out: the grid, the
// printed pages, the CSV file, the command line, the period window and the
// month check all show this value.

// Labels of the carry-forward row: the fiscal year's first month brings the
// year before forward.
inline constexpr const char* kPeriodCarryForwardLabel = "前　期　繰　越";
inline constexpr const char* kMonthCarryForwardLabel = "前　月　繰　越";

// Counter-account of a posting whose other side names several accounts.
inline constexpr const char* kSundryAccounts = "諸口";

// The first row of a month's ledger: what the account brings into the month.
struct CarryForwardRow {
    // "前　期　繰　越" in the fiscal year's first month, else "前　月　繰　越".
    std::string label;
    // Whether the month's carry-forward file holds a record of the account;
    // without one the row shows its label only and counts as zero.
    bool found = false;
    // The amounts as their cells show them: unknown when a cell shows the
    // overflow mark, a figure too wide for its cell included.
    Yen debit = 0, credit = 0;
    // The balance brought in, signed in the account's direction (see
    // LedgerPosting::balance).
    Yen balance = 0;
};

struct LedgerTotals {
    Yen debit = 0, credit = 0;
    bool operator==(const LedgerTotals&) const = default;
};

// One posting: a slip line that names the account on one side.
struct LedgerPosting {
    // As the 日付 column shows it: the last five characters of the slip's
    // first date, which dates every line of the slip.
    std::string date;
    // The day of the month the date names (DayOfSlipDate); nothing when it
    // names none, and then the posting follows all others.
    std::optional<int> day;
    // The other side's one account, or "諸口" when several lines of the slip
    // name an account there.
    std::string counterAccount;
    std::string departmentCode, description, supplement;  // as filed, trimmed; may be empty
    // The account's amount as filed on its side, "0" on the other side.
    std::string debitText, creditText;
    // The same as whole yen; unknown when its cell shows the overflow mark. A
    // filed fraction is shown as filed and counted exactly in the balance and
    // the totals.
    Yen debit, credit;
    // The period's running balance after this posting, signed in the
    // account's direction: debits minus credits, or credits minus debits for
    // the credit-side classes (IsCreditSideClass), which show its magnitude.
    Yen balance;
    // The period's cumulative totals through this posting: what a 累計 row
    // right after it would show.
    LedgerTotals cumulativeTotals;
    // The slip and line behind the posting within the month's slips.
    PostingSource source;
};

// One month of a ledger.
struct LedgerMonth {
    YearMonth month;
    // The month's own carry-forward, as its carry-forward file gives it.
    CarryForwardRow carryForward;
    // False when the month's carry-forward differs from the cumulative
    // totals the period had reached before it: the books do not follow on
    // into this month. The first month always follows on.
    bool followsOn = true;
    // False when the month has neither a slip file nor a carry-forward file:
    // there are no books for it, and its carry-forward is none.
    bool hasBooks = true;
    // In ledger order: by day, file order within a day, postings without a
    // day last in file order.
    std::vector<LedgerPosting> postings;
    // The month's sums (当月合計, 月計), and the period's cumulative totals
    // through the month (累計): the first carry-forward plus the months so far.
    LedgerTotals monthTotals, cumulativeTotals;
    // The month's books behind the postings' sources; empty where a job over
    // many ledgers let them go.
    std::shared_ptr<const MonthBooks> books;
};

struct Ledger {
    std::string account;
    int accountClass = 0;
    int departmentIndex = 0;  // 0 = the whole company
    Period period;
    // The period's months in order, at least one.
    std::vector<LedgerMonth> months;

    // What the account brings into the period: its first month's carry-forward.
    const CarryForwardRow& Opening() const { return months.front().carryForward; }
};

// The balance as the ledger shows it: its magnitude for the credit-side
// classes, the signed figure for others.
Yen ShownBalance(Yen balance, int accountClass);

// True when a month of the ledger has a posting.
bool HasPostings(const Ledger& ledger);
