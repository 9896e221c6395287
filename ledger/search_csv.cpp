#include "search_csv.h"

#include <cstdio>

#include "ledger_csv.h"

std::string SearchResultsCsv(const std::vector<SlipSearchHit>& hits) {
    std::string csv = CsvRecord({"年月", "行", "日付", "借方科目", "借方金額", "貸方科目",
                                 "貸方金額", "摘要", "補助", "部門"});
    for (const SlipSearchHit& hit : hits) {
        const SlipLine& line = hit.line;
        std::vector<std::string> fields{IsoMonthText(hit.month), std::to_string(hit.lineNumber)};
        for (const std::string* filed :
             {&line.date, &line.debitAccount, &line.debitAmount.text(), &line.creditAccount,
              &line.creditAmount.text(), &line.description, &line.supplement,
              &line.departmentCode}) {
            fields.push_back(SpreadsheetField(*filed));
        }
        csv += CsvRecord(fields);
    }
    return csv;
}

std::string IsoMonthText(YearMonth month) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d", month.year, month.month);
    return text;
}
