#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "calendar.h"
#include "ledger.h"
#include "listed_rows.h"
#include "period.h"
#include "yen.h"

class Books;
struct MonthBooks;

// The trial balance (残高試算表) of a period: for every account of the list,
// what its ledger brings into the period, its debits and credits over the
// period and its closing balance, with each month's figures for the trend
// over the months (月次推移表). The figures are those of the accounts' period
// ledgers (ledger.h) without building them: one pass over each month's
// slips counts the rows every ledger shows (listed_rows.h), and each
// account's months run on as its period ledger runs them.

// An account's month in the trial balance.
struct TrialBalanceMonth {
    YearMonth month;
    // The month's 借方 and 貸方, as its ledger's 月計 shows them.
    LedgerTotals totals;
    // The balance at the month's end, signed as the opening is.
    Yen closing;
    // False when the month's carry-forward differs from the totals the
    // period had reached before it (LedgerMonth::followsOn); the first month
    // always follows on.
    bool followsOn = true;
};

struct TrialBalanceAccount {
    ListedAccount account;
    // What the first month's carry-forward brings in, always with its sign:
    // debit less credit, or credit less debit for the credit-side classes
    // (IsCreditSideClass). A credit-side account in debit is negative here,
    // where its ledger shows the size.
    Yen opening;
    // The period's 借方 and 貸方: the months' 月計 added up.
    LedgerTotals period;
    // The opening plus the debits less the credits (on the credit side, plus
    // the credits less the debits).
    Yen closing;
    // The period's months, in order.
    std::vector<TrialBalanceMonth> months;

    // The months whose carry-forward does not follow on (⚠), in order.
    std::vector<YearMonth> Breaks() const;
};

// A slip of which the listed accounts' ledgers count different sums on the
// two sides (ListedSlip::Balances).
struct UnbalancedSlip {
    YearMonth month;
    // The name of the slip file ("振伝2026:05").
    std::string file;
    // Its number among the month's slips (PostingSource::slip).
    std::size_t slip = 0;
    // Its lines in the slip file, counted from 1.
    std::size_t firstFileLine = 0, lastFileLine = 0;
    // Its first line's date as filed, and its first 摘要 (FirstDescription).
    std::string date, description;
    // What the ledgers count from it on each side.
    LedgerTotals counted;

    // The debit less the credit counted.
    Yen Difference() const { return YenDifference(counted.debit, counted.credit); }
};

struct TrialBalance {
    Period period;
    int departmentIndex = 0;  // 0 = the whole company
    // Every account of the list, in the list's order.
    std::vector<TrialBalanceAccount> accounts;
    // The accounts' period debits and credits added up, as the ledgers count
    // them.
    LedgerTotals totals;
    // The slips that make the two totals differ, in month and file order.
    std::vector<UnbalancedSlip> unbalancedSlips;
    // "cannot read FILE: REASON" for each file of the months that is there but
    // could not be read (it counted as empty), in month order.
    std::vector<std::string> unreadable;

    // 貸借差額: the debit total less the credit total; 0 when they agree.
    Yen Difference() const { return YenDifference(totals.debit, totals.credit); }
};

// The slip `slip` of `books` as the ledgers count it.
UnbalancedSlip UnbalancedSlipOf(const MonthBooks& books, const ListedSlip& slip);

// Lines `first` to `last` of a file: "4〜6行目", or "4行目" for one.
std::string FileLinesText(std::size_t first, std::size_t last);

// The slip as a person finds it in the books: its file, its date, its first
// 摘要 and its lines, "振伝2026:05 2026/05/07「入金」（4〜6行目）".
std::string SlipNameText(const UnbalancedSlip& slip);

// The trial balance of `accounts` over `months`: consecutive months of one
// department, oldest first, at least one.
TrialBalance BuildTrialBalance(const std::vector<std::shared_ptr<const MonthBooks>>& months,
                               const std::vector<ListedAccount>& accounts);

// The trial balance of the account buttons (ListedAccounts) over `period` of
// `books`, read for department `departmentIndex`; the months are read side
// by side (Books::Months) and let go when it is built.
TrialBalance BuildTrialBalance(Books& books, const Period& period, int departmentIndex = 0);

// How far `totals` move a balance kept on the side of `accountClass`: debit
// less credit, or credit less debit on the credit side.
Yen BalanceMovement(const LedgerTotals& totals, int accountClass);
