#include "ledger_csv.h"

#include <string_view>

#include "data_paths.h"
#include "ledger_columns.h"
#include "period_ledger_rows.h"
#include "text_helpers.h"

namespace {

constexpr const char* kRecordEnd = "\r\n";

bool NeedsQuotes(const std::string& field) {
    return field.find_first_of(",\"\r\n") != std::string::npos;
}

std::string Quoted(const std::string& field) {
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

bool IsWholeNumber(const std::string& text) {
    const std::size_t digits = text.rfind('-', 0) == 0 ? 1 : 0;
    return text.size() > digits &&
           text.find_first_not_of("0123456789", digits) == std::string::npos;
}

bool IsDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

std::vector<std::string> RowFields(const CellTable& cells, int row, const std::string& accountName,
                                   const std::string& monthText) {
    std::vector<std::string> fields{SpreadsheetText(accountName),
                                    CsvDate(Trim(cells.at(row, kDateColumn)), monthText)};
    for (int column = kDateColumn + 1; column <= kSupplementColumn; ++column) {
        fields.push_back(SpreadsheetText(Trim(cells.at(row, column))));
    }
    for (int column = kDebitColumn; column <= kBalanceColumn; ++column) {
        fields.push_back(PlainAmount(cells.at(row, column)));
    }
    return fields;
}

std::string TotalRecord(const std::string& accountName, const std::string& caption,
                        const std::string& debit, const std::string& credit) {
    return CsvRecord({SpreadsheetText(accountName), "", "", "", caption, "", PlainAmount(debit),
                      PlainAmount(credit), ""});
}

// The fields of a period ledger's row of month `month`, as the month's CSV
// writes them: the date with its year, texts kept from spreadsheet formulas.
std::vector<std::string> CellFields(const LedgerRowCells& cells, const std::string& accountName,
                                    YearMonth month) {
    std::vector<std::string> fields{SpreadsheetText(accountName),
                                    CsvDate(Trim(cells[0]), MonthInForceText(month))};
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const bool amount = i + 1 >= static_cast<std::size_t>(kDebitColumn);
        fields.push_back(amount ? PlainAmount(cells[i]) : SpreadsheetText(Trim(cells[i])));
    }
    return fields;
}

std::string PeriodTotalRecord(const std::string& accountName, const char* caption,
                              const LedgerTotals& totals) {
    return TotalRecord(accountName, caption, YenTotal(totals.debit), YenTotal(totals.credit));
}

}  // namespace

std::string CsvRecord(const std::vector<std::string>& fields) {
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) record += ',';
        record += NeedsQuotes(fields[i]) ? Quoted(fields[i]) : fields[i];
    }
    return record + kRecordEnd;
}

std::string PlainAmount(const std::string& shown) {
    const std::string trimmed = Trim(shown);
    const std::string digits = RemoveString(trimmed, ",");
    return IsWholeNumber(digits) ? digits : trimmed;
}

std::string LedgerCsvHeader() {
    return CsvRecord({"勘定科目", "日付", "科目", "部門", "摘要", "補助", "借方", "貸方", "残高"});
}

std::string LedgerCsvRows(const CellTable& cells, const LedgerTotalTexts& totals,
                          const std::string& accountName, const std::string& monthText) {
    std::string rows = CsvRecord(RowFields(cells, kCarryForwardRow, accountName, monthText));
    for (int row = kCarryForwardRow + 1; !cells.at(row, kDescriptionColumn).empty(); ++row) {
        rows += CsvRecord(RowFields(cells, row, accountName, monthText));
    }
    rows += TotalRecord(accountName, "当月合計", totals.kari, totals.kasi);
    rows += TotalRecord(accountName, "累計", totals.allKari, totals.allKasi);
    return rows;
}

std::string CsvDate(const std::string& cell, const std::string& monthText) {
    if (cell.empty()) return cell;
    const std::size_t slash = cell.rfind('/');
    const std::string day = slash == std::string::npos ? cell : cell.substr(slash + 1);
    if (!IsDigits(day) || day.size() > 2) return cell;
    return MonthTextYear(monthText) + "/" + MonthTextMonth(monthText) + "/" +
           (day.size() == 1 ? "0" + day : day);
}

std::string SpreadsheetText(const std::string& field) {
    if (field.empty() || std::string_view("=+-@\t\r").find(field.front()) == std::string::npos) {
        return field;
    }
    return "'" + field;
}

std::string PeriodLedgerCsvRows(const PeriodLedger& ledger, const std::string& accountName) {
    std::string rows;
    for (const PeriodRow& row : PeriodRows(ledger)) {
        const PeriodLedgerMonth& month = ledger.months[static_cast<std::size_t>(row.month)];
        switch (row.kind) {
            case PeriodRowKind::CarryForward:
                rows += CsvRecord(
                    CellFields(CarryForwardCells(ledger.carryForward, ledger.accountClass),
                               accountName, month.month));
                break;
            case PeriodRowKind::Posting:
                rows += CsvRecord(
                    CellFields(PostingCells(month.postings[static_cast<std::size_t>(row.posting)],
                                            ledger.accountClass),
                               accountName, month.month));
                break;
            case PeriodRowKind::MonthTotal:
                rows += PeriodTotalRecord(accountName, kPeriodMonthTotalCaption, month.monthTotals);
                break;
            case PeriodRowKind::CumulativeTotal:
                rows += PeriodTotalRecord(accountName, kPeriodCumulativeCaption,
                                          month.cumulativeTotals);
                break;
        }
    }
    return rows;
}
