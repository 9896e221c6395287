#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "journal_names.h"
#include "listed_rows.h"
#include "trial_balance.h"
#include "write_failure.h"

struct MonthBooks;

// The books of a period as a plain-text accounting journal, in the format
// ledger-cli and hledger both read, so that either tool's balance report of
// the file gives every account the closing balance of the trial balance
// (debit-positive).
//
// First one transaction on the period's first day carries every account's
// opening balance, debits positive and credits negative; what the openings
// do not balance goes to 繰越差額. Then, month by month in ledger order (by
// day, file order within a day), one transaction per slip that gives rows:
// dated from the slip file's month and its first line's day (a day beyond
// the month dated the month's last day, 0 or no day its first, the filed
// date then noted as the tag 伝票の日付), described by its first 摘要, with
// the slip file and its lines as the tag 伝票, and for each row what the
// account's ledger counts (debit +, credit −), the line's department and
// 補助 as the tags 部門 and 補助. Where the
// ledgers count a slip unevenly (an account the list lacks, a line's amount
// on a side that names no account), the difference goes to 貸借差額.

// The accounts that take what the openings and the slips leave unbalanced.
inline constexpr const char* kOpeningDifferenceAccount = "繰越差額";
inline constexpr const char* kSlipDifferenceAccount = "貸借差額";

struct JournalExport {
    // Why no file was written; nothing when it was.
    std::optional<WriteFailure> failure;
    // How many transactions it holds, the openings' included.
    std::size_t transactions = 0;
    // Account names written otherwise than the list names them.
    std::vector<JournalNames::Change> renamed;
    // Slips whose difference went to 貸借差額.
    std::vector<UnbalancedSlip> evened;
    // Slips left out: an amount of them cannot be known.
    std::vector<UnbalancedSlip> leftOut;
    // Accounts left out of the openings: their opening cannot be known.
    std::vector<std::string> unknownOpenings;
};

// Writes the journal of `accounts` over `months` (consecutive months of one
// department, oldest first, at least one) at `path`. The file appears whole
// or not at all, and never in the place of a file of the books under
// `booksFolder` (OutputFile).
JournalExport WriteJournal(const std::string& path, const std::string& booksFolder,
                           const std::vector<std::shared_ptr<const MonthBooks>>& months,
                           const std::vector<ListedAccount>& accounts);
