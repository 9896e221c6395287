#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "month_books.h"
#include "period.h"

// The period ledger of the account as its first button's class keeps it
// (department 0) from the books of the period's months (ReadPeriodBooks),
// as TAB-separated text: the first month's carry-forward row
// as --ledger prints it; per month its posting rows as --ledger prints them,
// but with the period's running balance in column 8; then "月計" and "累計"
// with their debit and credit as --ledger prints its totals. Every month
// whose carry-forward does not follow on from the 累計 before it is named in
// one line on `err`. Returns false, printing nothing, when no button carries
// the name.
bool PrintPeriodLedger(const std::string& basicPath,
                       const std::vector<std::shared_ptr<const MonthBooks>>& books,
                       const std::string& accountName, std::ostream& out, std::ostream& err);
