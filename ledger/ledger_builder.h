#pragma once

#include <memory>
#include <string>
#include <vector>

#include "account_postings.h"
#include "data_records.h"
#include "ledger.h"
#include "running_balance.h"

class Books;
struct BooksMonth;
struct MonthBooks;

// What one month's books give one account's ledger before the running
// balance: made from the month on any thread, so that the months of a
// period are read and gathered side by side and added in order.
struct AccountMonth {
    YearMonth month;
    int departmentIndex = 0;
    // Whether the month has either file (MonthBooks::HasFiles).
    bool hasBooks = true;
    CarryForwardRow carryForward;
    std::vector<CollectedPosting> postings;  // in ledger order
};
AccountMonth AccountMonthOf(const MonthBooks& books, const std::string& account, int accountClass);

// Builds the ledger of one account month by month from the books of the
// months: the first carry-forward record of the account in each month's
// carry-forward file, then every line of a slip that names it as debit
// account (a debit posting) and then as credit account (a credit posting),
// in slip file order before the sort. Slips naming no account on one side
// give no postings, and neither do slips ended by a line of another
// department. The figures run as RunningBalance runs them.
class LedgerBuilder {
  public:
    LedgerBuilder(std::string account, int accountClass);

    // Adds the month of `books`: the month after the last one added, read
    // for the same department. The ledger keeps `books` behind the month's
    // postings unless `keepBooks` is false.
    void AddMonth(const std::shared_ptr<const MonthBooks>& books, bool keepBooks = true);
    // Adds a month gathered beforehand (AccountMonthOf) for this
    // account, with `books` behind its postings (none: the books let go).
    void AddGathered(AccountMonth gathered, std::shared_ptr<const MonthBooks> books = nullptr);

    // The ledger of the months added; at least one must have been.
    Ledger Finish() &&;

  private:
    Ledger ledger_;
    RunningBalance balance_;
};

// The ledger of `account` (of class `accountClass`) over `months`:
// consecutive months of one department, oldest first, at least one.
Ledger BuildLedger(const std::vector<std::shared_ptr<const MonthBooks>>& months,
                   const std::string& account, int accountClass);

// The ledger of `account` in `month` of `books`, with the month's books
// behind its postings.
Ledger MonthLedger(Books& books, const BooksMonth& month, const std::string& account,
                   int accountClass);

// The carry-forward row of `account` from the records of the month's
// carry-forward file: the first record of the account gives it.
CarryForwardRow BuildCarryForwardRow(const std::vector<CarryForwardRecord>& records,
                                     YearMonth month, const std::string& account, int accountClass);

// The carry-forward row that `record`, the account's first record in the
// month's carry-forward file, gives an account of class `accountClass`;
// without a record (null) the row shows its label only.
CarryForwardRow CarryForwardRowOf(const CarryForwardRecord* record, YearMonth month,
                                  int accountClass);
