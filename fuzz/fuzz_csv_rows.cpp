// The CSV rows of ledgers: any month's files (a ledger bundle) loaded as the
// window loads each account, then written as CSV rows. Read back as RFC 4180,
// every record ends in CR LF and has the header's nine fields, the first
// being the account's name as a spreadsheet must take it (SpreadsheetText);
// there is one record per ledger row and two for the totals; no amount keeps
// the grid's padding, and no field but a whole number begins as a
// spreadsheet formula does.

#include <string>
#include <string_view>
#include <vector>

#include "account_list.h"
#include "button_tables.h"
#include "fuzz_support.h"
#include "grobal.h"
#include "ledger.h"
#include "ledger_columns.h"
#include "ledger_csv.h"
#include "ledger_view.h"

namespace {

using Record = std::vector<std::string>;

// The records of `text`, each field unquoted; stops the run on text that is
// not RFC 4180 with CR LF record ends.
std::vector<Record> ParseCsv(std::string_view text) {
    std::vector<Record> records;
    Record record;
    std::string field;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '"') {
            for (++i;; ++i) {
                Check(i < text.size(), "a quoted field runs to the end");
                if (text[i] != '"') {
                    field += text[i];
                } else if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        } else {
            while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
                Check(text[i] != '"', "a double quote inside an unquoted field");
                field += text[i++];
            }
        }
        record.push_back(std::move(field));
        field.clear();
        Check(i < text.size(), "the last record has no end");
        if (text[i] == ',') {
            ++i;
            continue;
        }
        Check(text.substr(i, 2) == "\r\n", "a record that does not end in CR LF");
        i += 2;
        records.push_back(std::move(record));
        record.clear();
    }
    return records;
}

// True when a spreadsheet would run `field` as a formula: it begins as one
// does and is no whole number ("-500" is a figure).
bool RunsAsFormula(const std::string& field) {
    if (field.empty() || std::string_view("=+-@\t\r").find(field.front()) == std::string::npos) {
        return false;
    }
    const bool wholeNumber = field.size() > 1 && field.front() == '-' &&
                             field.find_first_not_of("0123456789", 1) == std::string::npos;
    return !wholeNumber;
}

int LedgerRows(const CellTable& cells) {
    int rows = 1;
    while (rows + 1 <= cells.lastRow() && !cells.at(rows + 1, kDescriptionColumn).empty()) ++rows;
    return rows;
}

void CheckCsvOf(const std::string& name, int accountClass, const FuzzBooks& books) {
    CellTable cells(1, kLastLedgerColumn);
    CellTable records(1, kLastLedgerColumn);
    std::string kari, kasi, allKari, allKasi;
    LedgerView view{cells, kari, kasi, allKari, allKasi};
    const Ledger ledger = ShowMonthLedger(view, records, books, name, accountClass);
    const std::string csv = LedgerCsvRows(ledger, name);
    const std::vector<Record> parsed = ParseCsv(csv);
    const std::size_t fields = ParseCsv(LedgerCsvHeader()).front().size();
    Check(parsed.size() == static_cast<std::size_t>(LedgerRows(cells)) + 2,
          "not one record per ledger row and two for the totals");
    for (const Record& record : parsed) {
        Check(record.size() == fields, "a record with another number of fields than the header");
        Check(record.front() == SpreadsheetText(name), "a record not led by the account's name");
        for (const std::string& field : record) {
            Check(!RunsAsFormula(field), "a field a spreadsheet would run as a formula");
        }
        for (std::size_t amount = fields - 3; amount < fields; ++amount) {
            // The grid's padding never reaches the CSV.
            const std::string& text = record[amount];
            Check(text.empty() || (text.front() != ' ' && text.back() != ' '),
                  "an amount with the grid's padding");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzBooks books;
    books.write(InputBytes(data, size));
    static ButtonTables buttons;  // large: made once, its buttons emptied per run
    EmptyButtons(buttons);
    ReadKamoku(books.basicPath(), buttons);
    for (int column = 1; column <= buttons.ColCount; ++column) {
        for (int row = 1; row <= buttons.RowCount; ++row) {
            const std::string& name = buttons.ButtonName[column][row];
            if (!name.empty()) CheckCsvOf(name, buttons.ButtonColor[column][row], books);
        }
    }
    return 0;
}
