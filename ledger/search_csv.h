#pragma once

#include <string>

#include "slip_search.h"

// Slip lines found by a search as comma-separated text (RFC 4180, records
// ending in CR LF), as the ledger's CSV writes its fields: an amount that is
// a whole number as a plain integer, any other filed text kept from
// spreadsheet formulas (SpreadsheetText).

// "年月,行,日付,借方科目,借方金額,貸方科目,貸方金額,摘要,補助,部門" and the
// record end.
std::string SearchCsvHeader();

// The record of a line found: its month (YYYY-MM), its line number in the
// slip file and its fields as filed, trimmed.
std::string SearchCsvRecord(const SlipSearchHit& hit);

// The month of a line found as "YYYY-MM".
std::string IsoMonthText(YearMonth month);
