#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calendar.h"
#include "posting_sources.h"
#include "yen.h"

class MonthSlips;
struct MonthBooks;
struct CarryForwardRecord;

// The ledger of one account for one month as figures and texts, before any
// view lays it out: the grid, the printed pages, the CSV file, the command
// line and the month check all show this value.

// Labels of the carry-forward row: April opens the fiscal year.
inline constexpr const char* kPeriodCarryForwardLabel = "前　期　繰　越";
inline constexpr const char* kMonthCarryForwardLabel = "前　月　繰　越";

// Counter-account of a posting whose other side names several accounts.
inline constexpr const char* kSundryAccounts = "諸口";

// The first row of a ledger: what the account brings into the month.
struct CarryForwardRow {
    // "前　期　繰　越" in April, which opens the fiscal year, else "前　月　繰　越".
    std::string label;
    // Whether the month's carry-forward file holds a record of the account;
    // without one the row shows its label only and counts as zero.
    bool found = false;
    // The amounts as their cells show them: unknown when a cell shows the
    // overflow mark, a figure too wide for its cell included.
    Yen debit = 0, credit = 0;
    // The balance brought in, signed in the account's direction (see
    // AccountLedger::postings).
    Yen balance = 0;
};

// One posting: a slip line that names the account on one side.
struct LedgerPosting {
    // As the 日付 column shows it: the last five characters of the slip's
    // first date, which dates every line of the slip.
    std::string date;
    // The day of the month the date ends in (1..31); nothing when it ends in
    // no such day, and then the posting follows all others.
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
    // The running balance after this posting, signed in the account's
    // direction: debits minus credits, or credits minus debits for the
    // credit-side classes (IsCreditSideClass), which show its magnitude.
    Yen balance;
    // The slip and line behind the posting within the month's slips.
    PostingSource source;
};

struct LedgerTotals {
    Yen debit = 0, credit = 0;
};

struct AccountLedger {
    std::string account;
    int accountClass = 0;
    YearMonth month;
    int departmentIndex = 0;  // 0 = the whole company
    CarryForwardRow carryForward;
    // In ledger order: by day, file order within a day, postings without a
    // day last in file order.
    std::vector<LedgerPosting> postings;
    // The month's postings summed, and those sums plus the carry-forward.
    LedgerTotals monthTotals, cumulativeTotals;
    // The month's slips behind the postings' sources.
    std::shared_ptr<const MonthSlips> slips;
};

// The ledger of `account` (of class `accountClass`) in the books of `month`,
// read for `departmentIndex`: the first carry-forward record of the account,
// then every line of a slip that names it as debit account (a debit posting)
// and then as credit account (a credit posting), in slip file order before the
// sort. Slips naming no account on one side give no postings, and neither do
// slips ended by a line of another department.
AccountLedger BuildAccountLedger(const MonthBooks& books, YearMonth month, int departmentIndex,
                                 const std::string& account, int accountClass);

// The carry-forward row of `account` from the records of the month's
// carry-forward file: the first record of the account gives it.
CarryForwardRow BuildCarryForwardRow(const std::vector<CarryForwardRecord>& records,
                                     YearMonth month, const std::string& account, int accountClass);

// The balance as the ledger shows it: its magnitude for the credit-side
// classes, the signed figure for others.
Yen ShownBalance(Yen balance, int accountClass);
