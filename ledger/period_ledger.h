#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ledger.h"
#include "month_books.h"
#include "period.h"

// The books of every month of `period` for `departmentIndex`, oldest first,
// each read once (ReadMonthBooks).
std::vector<std::shared_ptr<const MonthBooks>> ReadPeriodBooks(const std::string& basicPath,
                                                               const Period& period,
                                                               int departmentIndex);

// "cannot read FILE: REASON" for each file of `books` that is there but
// could not be read, in month order.
std::vector<std::string> UnreadableFiles(
    const std::vector<std::shared_ptr<const MonthBooks>>& books);

// An account whose period ledger is asked for: its name and class as its
// button has them.
struct PeriodAccount {
    std::string name;
    int accountClass = 0;
};

// How many lines of the slip files the ledgers built side by side may name
// together (a few hundred bytes of memory each), so that a job over many
// accounts takes about as much memory however many months and accounts it
// covers.
inline constexpr std::size_t kPeriodLedgerLineBudget = 60'000;

// The books of a period's months, from which the period ledgers of one or of
// many accounts are built.
class PeriodBooks {
  public:
    // Reads nothing yet.
    PeriodBooks(const std::string& basicPath, const Period& period, int departmentIndex);

    const Period& period() const { return period_; }
    int departmentIndex() const { return departmentIndex_; }

    // "cannot read FILE: REASON" for each file of the months that is there
    // but could not be read, in month order. The first call reads every month
    // once, as the first ForEachLedger does, and the two share that reading.
    const std::vector<std::string>& Unreadable() const;

    // The period ledger of `account`, with the months' books behind its
    // postings; each month is read once.
    ::Ledger Ledger(const std::string& account, int accountClass) const;

    // Calls `each` with the period ledger of every account of `accounts`, in
    // their order, until it returns false. The ledgers come without the
    // months' books (LedgerMonth::books is empty). They are built in
    // runs of accounts whose lines together stay within `lineBudget` (an
    // account of more lines makes a run of its own): each month is read once
    // per run, and a run's ledgers are let go before the next is built.
    //
    // Every run must find the months as the first run found them, so that
    // all the ledgers of one walk come from one state of the books. When a
    // month's files have changed between runs (the slips were being entered
    // during a long job), the walk gives no ledger of the changed reading and
    // returns false; otherwise it returns true.
    [[nodiscard]] bool ForEachLedger(const std::vector<PeriodAccount>& accounts,
                                     const std::function<bool(const ::Ledger&)>& each,
                                     std::size_t lineBudget = kPeriodLedgerLineBudget) const;

  private:
    // What reading every month once tells: the files that cannot be read,
    // and how many indexed lines name each account, by its trimmed name.
    struct Survey {
        std::vector<std::string> unreadable;
        std::unordered_map<std::string, std::size_t> linesByAccount;
    };
    const Survey& Surveyed() const;
    std::size_t LinesNaming(const PeriodAccount& account) const;
    // The ledgers of accounts [first, last) of `accounts`, built side by
    // side. `readings` holds what the walk's first run found in each month;
    // it is filled when empty. Nothing when a month reads otherwise now.
    std::optional<std::vector<::Ledger>> BuildRun(const std::vector<PeriodAccount>& accounts,
                                                  std::size_t first, std::size_t last,
                                                  std::vector<MonthReading>& readings) const;

    std::string basicPath_;
    Period period_;
    int departmentIndex_;
    mutable std::optional<Survey> survey_;
};
