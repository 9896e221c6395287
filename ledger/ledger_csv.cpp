/*
 * Writes ledgers as CSV text. Each row is a vector of fields: texts pass through SpreadsheetText
 * so that no field starts a formula, and figures become plain integers or the overflow mark.
 * CsvRecord then quotes and joins the fields. LedgerCsvRows emits a one-month ledger as the
 * carry-forward row, the postings and two total rows. PeriodLedgerCsvRows follows the row list
 * from PeriodRows for a ledger of many months.
 */
#include "ledger_csv.h"

#include <cassert>
#include <cstdio>
#include <string_view>

#include "amount_text.h"
#include "ledger_row_cells.h"
#include "period_rows.h"
#include "text_helpers.h"

namespace {

constexpr const char* kRecordEnd = "\r\n";

bool NeedsQuotes(const std::string& field) {
    // Only these four characters force quoting; a leading or trailing space alone leaves a field
    // bare.
    return field.find_first_of(",\"\r\n") != std::string::npos;
}

std::string Quoted(const std::string& field) {
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c;
        // Each double quote is doubled inside the quotes: a"b becomes "a""b".
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

bool IsWholeNumber(const std::string& text) {
    // A leading "-" is skipped before the digit check, but at least one digit must follow: "-12"
    // passes, while "-", "" and "12.5" fail.
    const std::size_t digits = text.rfind('-', 0) == 0 ? 1 : 0;
    return text.size() > digits &&
           text.find_first_not_of("0123456789", digits) == std::string::npos;
}

bool IsDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// A figure as the CSV gives it: a plain integer, empty for zero, the
// overflow mark when it cannot be known.
std::string CsvFigure(Yen yen) {
    // An unknown figure gives the overflow mark; 0 gives an empty field and 1500 gives "1500".
    if (!yen) return kAmountOverflowMark;
    return *yen == 0 ? std::string() : std::to_string(*yen);
}

// A figure of an amount cell: the mark as well where the cell shows it for a
// figure too wide for it.
std::string CsvCellFigure(Yen yen) { return CsvFigure(CellFigure(yen)); }

// A row's leading fields: the account, the date with its year and the four
// texts of 科目 to 補助, all kept from spreadsheet formulas.
std::vector<std::string> TextFields(const std::string& accountName, const std::string& date,
                                    YearMonth month, const std::vector<std::string>& texts) {
    // A date CsvDate keeps as filed is filed text too.
    std::vector<std::string> fields{SpreadsheetText(accountName),
                                    SpreadsheetText(CsvDate(Trim(date), month))};
    // The texts are trimmed before the formula guard, so a leading space cannot hide a leading "="
    // from it.
    for (const std::string& text : texts) fields.push_back(SpreadsheetText(Trim(text)));
    return fields;
}

std::string CarryForwardCsvRecord(const CarryForwardRow& row, int accountClass,
                                  const std::string& accountName, YearMonth month) {
    // The carry-forward row has an empty date, which CsvDate keeps empty, and its label goes in
    // the 摘要 position.
    std::vector<std::string> fields = TextFields(accountName, "", month, {"", "", row.label, ""});
    fields.push_back(CsvCellFigure(row.debit));
    fields.push_back(CsvCellFigure(row.credit));
    fields.push_back(CsvCellFigure(ShownBalance(row.balance, accountClass)));
    return CsvRecord(fields);
}

std::string PostingCsvRecord(const LedgerPosting& posting, int accountClass,
                             const std::string& accountName, YearMonth month) {
    std::vector<std::string> fields = TextFields(
        accountName, posting.date, month,
        {posting.counterAccount, posting.departmentCode, posting.description, posting.supplement});
    // The amounts come from the cells the grid shows: the filed text padded, or the overflow mark.
    // Padding and commas are removed, so "   1,000" gives 1000, and any text that is not a whole
    // number gets the formula guard.
    const LedgerRowCells cells = PostingCells(posting, accountClass);
    fields.push_back(SpreadsheetField(PlainAmount(cells[5])));
    fields.push_back(SpreadsheetField(PlainAmount(cells[6])));
    fields.push_back(CsvCellFigure(ShownBalance(posting.balance, accountClass)));
    return CsvRecord(fields);
}

std::string TotalCsvRecord(const std::string& accountName, const std::string& caption,
                           const LedgerTotals& totals) {
    // Only the account name is guarded; the caption is a fixed label, and the balance field stays
    // empty on total rows.
    return CsvRecord({SpreadsheetText(accountName), "", "", "", caption, "",
                      CsvFigure(totals.debit), CsvFigure(totals.credit), ""});
}

}  // namespace

std::string CsvRecord(const std::vector<std::string>& fields) {
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) record += ',';
        // Fields are joined in order with no trailing comma, and each record ends in CR LF.
        record += NeedsQuotes(fields[i]) ? Quoted(fields[i]) : fields[i];
    }
    return record + kRecordEnd;
}

std::string PlainAmount(const std::string& shown) {
    const std::string trimmed = Trim(shown);
    const std::string digits = RemoveString(trimmed, ",");
    // When the text without commas is not a whole number, the trimmed text is returned with its
    // commas: "1,2.5" stays "1,2.5".
    return IsWholeNumber(digits) ? digits : trimmed;
}

std::string LedgerCsvHeader() {
    return CsvRecord({"勘定科目", "日付", "科目", "部門", "摘要", "補助", "借方", "貸方", "残高"});
}

std::string LedgerCsvRows(const Ledger& ledger, const std::string& accountName) {
    // Only the first month is written, so a ledger of several months must go through
    // PeriodLedgerCsvRows instead.
    assert(ledger.months.size() == 1);
    const LedgerMonth& month = ledger.months.front();
    std::string rows =
        CarryForwardCsvRecord(month.carryForward, ledger.accountClass, accountName, month.month);
    for (const LedgerPosting& posting : month.postings) {
        rows += PostingCsvRecord(posting, ledger.accountClass, accountName, month.month);
    }
    rows += TotalCsvRecord(accountName, "当月合計", month.monthTotals);
    rows += TotalCsvRecord(accountName, "累計", month.cumulativeTotals);
    return rows;
}

std::string CsvDate(const std::string& cell, YearMonth month) {
    if (cell.empty()) return cell;
    const std::size_t slash = cell.rfind('/');
    // The day is whatever follows the last "/", or the whole cell when there is none. The year and
    // month come from `month`, not from the cell.
    const std::string day = slash == std::string::npos ? cell : cell.substr(slash + 1);
    // "5/7" in May 2014 gives "2014/05/07", whereas a day of "123" or "7a" leaves the cell as it
    // is.
    if (!IsDigits(day) || day.size() > 2) return cell;
    char yearMonth[32];
    std::snprintf(yearMonth, sizeof yearMonth, "%04d/%02d/", month.year, month.month);
    return yearMonth + (day.size() == 1 ? "0" + day : day);
}

std::string SpreadsheetText(const std::string& field) {
    // Only the first character is tested, so "a=1" is kept and "-x" becomes "'-x".
    if (field.empty() || std::string_view("=+-@\t\r").find(field.front()) == std::string::npos) {
        return field;
    }
    return "'" + field;
}

std::string SpreadsheetField(const std::string& field) {
    // A whole number such as "-1,000" is not guarded, so that it stays a figure; "-abc" is
    // guarded.
    return IsWholeNumber(RemoveString(field, ",")) ? field : SpreadsheetText(field);
}

std::string PeriodLedgerCsvRows(const Ledger& ledger, const std::string& accountName) {
    std::string rows;
    for (const PeriodRow& row : PeriodRows(ledger)) {
        // Each PeriodRow gives indices into the ledger's months and postings, which are cast to
        // index the vectors.
        const LedgerMonth& month = ledger.months[static_cast<std::size_t>(row.month)];
        switch (row.kind) {
            case PeriodRowKind::CarryForward:
                // Only one carry-forward row exists, the period's opening from the first month;
                // the later months' own carry-forwards are not written.
                rows += CarryForwardCsvRecord(ledger.Opening(), ledger.accountClass, accountName,
                                              month.month);
                break;
            case PeriodRowKind::Posting:
                rows += PostingCsvRecord(month.postings[static_cast<std::size_t>(row.posting)],
                                         ledger.accountClass, accountName, month.month);
                break;
            case PeriodRowKind::MonthTotal:
                rows += TotalCsvRecord(accountName, kPeriodMonthTotalCaption, month.monthTotals);
                break;
            case PeriodRowKind::CumulativeTotal:
                rows +=
                    TotalCsvRecord(accountName, kPeriodCumulativeCaption, month.cumulativeTotals);
                break;
        }
    }
    return rows;
}
