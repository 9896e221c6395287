#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ledger.h"
#include "ledger_selection.h"

class Books;
struct MonthBooks;
struct MonthReading;

// How many lines of the slip files the ledgers built side by side may name
// together (a few hundred bytes of memory each), so that a walk over many
// accounts and months takes about as much memory however many it covers.
inline constexpr std::size_t kLedgerWalkLineBudget = 60'000;

// The one walk from a selection of ledgers to the ledgers themselves, which
// every output of many ledgers (pages, PDF, print queue, CSV, command line)
// formats. The accounts come in button order as printing walks them: empty
// buttons and buttons named as the placeholder "***" are passed over, and
// the grid's last cell, which the account list never fills, is not visited.
// Under AccountChoice::Posted an account is taken when its ledger has a
// posting in some month.
class LedgerWalk {
  public:
    LedgerWalk(Books& books, LedgerSelection selection);

    const LedgerSelection& selection() const { return selection_; }
    // How many accounts the walk visits, chosen or not.
    std::size_t Accounts() const { return accounts_.size(); }

    // "cannot read FILE: REASON" for each file of the period's months that
    // is there but could not be read, in month order. The first call reads
    // every month once, as the first ForEach does, and the two share that
    // reading.
    const std::vector<std::string>& Unreadable();

    // Calls `visit` with each chosen ledger in turn, without the months'
    // books behind it, until it returns false. Over several months the
    // ledgers are built in runs of accounts whose lines together stay within
    // `lineBudget` (an account of more lines makes a run of its own): each
    // month is read once per run (or kept, while something holds it), and a
    // run's ledgers are let go before the next is built; over one month the
    // month is read once and each ledger built as it is visited.
    //
    // Every run must find the months as the first run found them, so that
    // all the ledgers of one walk come from one state of the books. When a
    // month's files have changed between runs, the walk gives no ledger of
    // the changed reading and returns false; otherwise it returns true.
    [[nodiscard]] bool ForEach(const std::function<bool(const Ledger&)>& visit,
                               std::size_t lineBudget = kLedgerWalkLineBudget);

  private:
    // An account the walk visits: its name and class as its button has them.
    struct Account {
        std::string name;
        int accountClass = 0;
    };
    // What reading every month once tells: the files that cannot be read,
    // and how many indexed lines name each account, by its trimmed name.
    struct Survey {
        std::vector<std::string> unreadable;
        std::unordered_map<std::string, std::size_t> linesByAccount;
    };
    const Survey& Surveyed();
    std::size_t LinesNaming(const Account& account);
    bool Chosen(const Ledger& ledger) const;
    bool ForEachInOneMonth(const std::function<bool(const Ledger&)>& visit);
    // The ledgers of accounts [first, last), built side by side. `readings`
    // holds what the walk's first run found in each month; it is filled when
    // empty. Nothing when a month reads otherwise now.
    std::optional<std::vector<Ledger>> BuildRun(std::size_t first, std::size_t last,
                                                std::vector<MonthReading>& readings);

    Books& books_;
    LedgerSelection selection_;
    std::vector<Account> accounts_;
    std::optional<Survey> survey_;
    // Over one month: the month, read once for the survey and the walk.
    std::shared_ptr<const MonthBooks> oneMonth_;
};

// The ledgers `selection` chooses in `books`, each given to `visit` as
// LedgerWalk::ForEach gives them; false when the books changed under the
// walk.
[[nodiscard]] bool ForEachLedger(Books& books, const LedgerSelection& selection,
                                 const std::function<bool(const Ledger&)>& visit);
