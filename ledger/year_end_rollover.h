#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "consistency_check.h"
#include "listed_rows.h"

struct MonthBooks;

// The year's roll-over, as the month check looks at the fiscal year's first
// month: the balance-sheet accounts carry into April what they held at
// March's end, the net assets together grown by the year's profit, and the
// profit-and-loss accounts start April at zero.

// Compares April's carry-forwards of `accounts` (in `april`) with the
// closing balances of the month before (`march`, null when it has no files)
// and gives `each` a finding (kYearEndRollover) per difference: per account of classes 1 and 2
// whose opening is not its March closing balance, once for class 3 when
// its openings together are not its closing balances plus the year's
// profit (the closing balances of classes 5 and 7 less 4 and 6), and per
// account of classes 4 to 7 that does not open at zero, with or without a
// March. `fileName` names April's carry-forward file in the findings.
void CheckYearEndRollover(const std::shared_ptr<const MonthBooks>& march, const MonthBooks& april,
                          const std::vector<ListedAccount>& accounts, const std::string& fileName,
                          const std::function<void(const Finding&)>& each);
