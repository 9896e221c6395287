#pragma once

#include <string>

#include "calendar.h"
#include "period.h"

// A month and a period as the program writes them for a person to read.

// "YYYY年MM月現在": the month in force as the ledger window's date label
// shows it, the year in four digits ("0999年05月現在").
std::string MonthInForceText(YearMonth month);

// "YYYY年MM月": the first eight characters of the month in force's text, as
// the ledger pages date their heading and the month check names a month.
std::string MonthTitle(YearMonth month);

// "YYYY年MM月" with the year's plain digits: a month within a period.
std::string PeriodMonthTitle(YearMonth month);

// "YYYY年MM月〜YYYY年MM月", a period as the page heading reads it.
std::string PeriodTitle(const Period& period);
