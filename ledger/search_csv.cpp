/*
 * Turns slip search hits into CSV text: a fixed header record, then one record per hit built from
 * its month, file line number and fields, each passed through the ledger CSV's field helpers
 * before CsvRecord joins them.
 */
#include "search_csv.h"

#include <cstdio>

#include "ledger_csv.h"

std::string SearchCsvHeader() {
    return CsvRecord({"年月", "行", "日付", "借方科目", "借方金額", "貸方科目", "貸方金額", "摘要",
                      "補助", "部門"});
}

std::string SearchCsvRecord(const SlipSearchHit& hit) {
    const SlipLine& line = hit.line;
    // Amounts go through PlainAmount and then SpreadsheetField, while the other fields go through
    // SpreadsheetText.
    const auto amount = [](const SlipAmount& filed) {
        return SpreadsheetField(PlainAmount(filed.text()));
    };
    return CsvRecord({IsoMonthText(hit.month), std::to_string(hit.lineNumber),
                      SpreadsheetText(line.date), SpreadsheetText(line.debitAccount),
                      amount(line.debitAmount), SpreadsheetText(line.creditAccount),
                      amount(line.creditAmount), SpreadsheetText(line.description),
                      SpreadsheetText(line.supplement), SpreadsheetText(line.departmentCode)});
}

std::string IsoMonthText(YearMonth month) {
    char text[16];
    // Year 2024, month 3 gives "2024-03".
    std::snprintf(text, sizeof text, "%04d-%02d", month.year, month.month);
    return text;
}
