#pragma once

#include <QString>
#include <cstddef>

#include "ledger.h"

// Why month `month` of `ledger` is marked ⚠: its carry-forward file brings
// the account in with other figures than the 累計 the period had reached
// before it. Names the month, the difference on each side, both figures,
// and what the period's figures go on from. Empty for a month that follows
// on.
QString CarryForwardNote(const Ledger& ledger, std::size_t month);
