#pragma once

#include <memory>
#include <string>
#include <vector>

#include "account_ledger.h"
#include "month_books.h"
#include "period.h"

// One month of a period ledger: its postings as its month ledger has them,
// with the balances the period runs on, and its two total rows.
struct PeriodLedgerMonth {
    YearMonth month;
    // The month's own carry-forward, as its month ledger shows it.
    CarryForwardRow carryForward;
    // False when the month's carry-forward differs from the 累計 the period
    // had reached before it: the books do not follow on into this month. The
    // first month always follows on.
    bool followsOn = true;
    // Balances are the period's running 残高, signed in the account's
    // direction as a month ledger's are (ShownBalance shows them).
    std::vector<LedgerPosting> postings;
    LedgerTotals monthTotals;       // 月計: the month's sums
    LedgerTotals cumulativeTotals;  // 累計: the first carry-forward plus the months so far
    std::shared_ptr<const MonthSlips> slips;
};

// The ledger of one account across the months of a period. The running
// balance and the 累計 start from the first month's carry-forward and run on
// from posting to posting; later carry-forward files are never read back into
// them, only compared (followsOn).
struct PeriodLedger {
    std::string account;
    int accountClass = 0;
    int departmentIndex = 0;
    Period period;
    CarryForwardRow carryForward;  // the first month's
    std::vector<PeriodLedgerMonth> months;
};

// The period ledger from the month ledgers of one account for consecutive
// months, oldest first (at least one).
PeriodLedger BuildPeriodLedger(std::vector<AccountLedger> months);

// The books of every month of `period` for `departmentIndex`, oldest first,
// each read once (ReadMonthBooks).
std::vector<MonthBooks> ReadPeriodBooks(const std::string& basicPath, const Period& period,
                                        int departmentIndex);

// The period ledger of `account` from the books of its months (ReadPeriodBooks).
PeriodLedger BuildPeriodLedger(const std::vector<MonthBooks>& books, const Period& period,
                               int departmentIndex, const std::string& account, int accountClass);

// The books of a period's months, read once, from which the period ledger of
// every account is built in turn.
class PeriodBooks {
  public:
    PeriodBooks(const std::string& basicPath, const Period& period, int departmentIndex);

    const Period& period() const { return period_; }
    int departmentIndex() const { return departmentIndex_; }
    PeriodLedger Ledger(const std::string& account, int accountClass) const;

  private:
    Period period_;
    int departmentIndex_;
    std::vector<MonthBooks> books_;
};

// True when a month of the ledger has a posting.
bool HasPostings(const PeriodLedger& ledger);
