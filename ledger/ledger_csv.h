#pragma once

#include <string>
#include <vector>

#include "ledger.h"

// Ledgers as comma-separated text (RFC 4180) for spreadsheet programs: one
// header row, then per account the carry-forward row, the postings, and the
// 当月合計 and 累計 rows. Records end in CR LF. Amounts are the figures the
// ledger shows as plain integers, without separators or padding; a cell the
// ledger leaves empty stays empty. A posting's date carries its year
// (YYYY/MM/DD); text a spreadsheet would run as a formula, in a text field or
// an amount filed as no number, is led by an apostrophe (SpreadsheetText).

// "勘定科目,日付,科目,部門,摘要,補助,借方,貸方,残高" and the record end.
std::string LedgerCsvHeader();

// The rows of the one-month ledger `ledger`, every row led by `accountName`:
// the carry-forward row, the postings in ledger order, the 当月合計 and the
// 累計 row. A posting's amounts are its filed texts as their cells show them;
// the other figures are the ledger's whole yen, the overflow mark where the
// grid shows it.
std::string LedgerCsvRows(const Ledger& ledger, const std::string& accountName);

// The date of a posting whose grid date cell is `cell` ("MM/DD") in the
// ledger of `month`: the ledger's year and month and the cell's day,
// "2014/05/07". An empty cell (the carry-forward row) stays empty; a cell
// without a day of one or two digits after its last "/" is kept as it is.
std::string CsvDate(const std::string& cell, YearMonth month);

// `field` as a spreadsheet must take it for text: a field beginning with
// "=", "+", "-", "@", TAB or CR, which a spreadsheet would run as a formula,
// is led by an apostrophe ("'=SUM(A1)"); any other is kept as it is.
std::string SpreadsheetText(const std::string& field);

// A field that may be a figure or filed text (an amount as filed): a whole
// number, its digits perhaps grouped by "," and led by "-", is kept as it is
// and stays a figure; any other text goes through SpreadsheetText.
std::string SpreadsheetField(const std::string& field);

// `fields` joined by "," as one record; a field holding a comma, a double
// quote, CR or LF is enclosed in double quotes, its double quotes doubled.
std::string CsvRecord(const std::vector<std::string>& fields);

// An amount cell's text (padded, grouped by ",") as a plain integer text:
// "      1,000" gives "1000", "-12,345" gives "-12345" and an empty cell
// stays empty. Text that is not such a figure is kept trimmed. A posting's
// filed amount goes into the CSV this way, as its cell shows it; no number
// is read from the text.
std::string PlainAmount(const std::string& shown);

// The rows of `ledger` in its period form, every row led by `accountName`:
// the first month's carry-forward, then per month its postings with the
// period's running balance, its 月計 and its 累計 row.
std::string PeriodLedgerCsvRows(const Ledger& ledger, const std::string& accountName);
