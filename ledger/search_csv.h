#pragma once

#include <string>
#include <vector>

#include "slip_search.h"

// Slip lines found by a search as comma-separated text (RFC 4180, records
// ending in CR LF): the header "年月,行,日付,借方科目,借方金額,貸方科目,
// 貸方金額,摘要,補助,部門", then one record per line found with its month
// (YYYY-MM), its line number in the slip file and its fields as filed,
// trimmed; a field a spreadsheet would run as a formula is led by an
// apostrophe (SpreadsheetField).
std::string SearchResultsCsv(const std::vector<SlipSearchHit>& hits);

// The month of a line found as "YYYY-MM".
std::string IsoMonthText(YearMonth month);
