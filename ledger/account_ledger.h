#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "month_books.h"
#include "posting_sources.h"
#include "year_month.h"
#include "yen.h"

// The carry-forward row of a month's ledger.
struct CarryForwardRow {
    std::string label;   // 前　期　繰　越 in April, 前　月　繰　越 otherwise
    bool found = false;  // the month's carry-forward file holds the account
    Yen debit = 0, credit = 0, balance = 0;
};

// One posting row of a month's ledger.
struct LedgerPosting {
    std::string date;        // as the grid's 日付 column shows it
    std::optional<int> day;  // 1..31; nothing when unreadable (sorted last)
    std::string counterAccount, departmentCode, description, supplement;
    std::string debitText, creditText;       // as filed, trimmed
    Yen debit = 0, credit = 0, balance = 0;  // balance: the running 残高 after this posting
    PostingSource source;
};

struct LedgerTotals {
    Yen debit = 0, credit = 0;
};

// The ledger of one account for one month.
struct AccountLedger {
    std::string account;
    int accountClass = 0;
    YearMonth month;
    int departmentIndex = 0;
    CarryForwardRow carryForward;
    std::vector<LedgerPosting> postings;  // by day, file order within a day
    LedgerTotals monthTotals, cumulativeTotals;
    std::shared_ptr<const MonthSlips> slips;
};

// The ledger of `account` for `month` from that month's books.
AccountLedger BuildAccountLedger(const MonthBooks& books, YearMonth month, int departmentIndex,
                                 const std::string& account, int accountClass);
