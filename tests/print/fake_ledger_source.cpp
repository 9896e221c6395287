/*
 * Implements the print-test ledger window. The constructor lays account names into a 9 x 15 button
 * grid, and SetPostings queues posting counts per account. LoadAccountForPrint then rebuilds the
 * shared cell grid and the Ledger value for one account on each call and logs the name and month.
 * LedgerOnShow returns a view over those same members, so it always shows the last account loaded.
 */
#include "fake_ledger_source.h"

#include "data_paths.h"
#include "ledger_columns.h"
#include "month_titles.h"

FakeLedgerSource::FakeLedgerSource(const std::vector<std::string>& names) {
    buttons_.ColCount = 9;
    buttons_.RowCount = 15;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Names fill down a column first, counting from 1: with 15 rows, index 0 goes to (1, 1),
        // index 14 to (1, 15) and index 15 to (2, 1).
        const int column = static_cast<int>(i) / buttons_.RowCount + 1;
        const int row = static_cast<int>(i) % buttons_.RowCount + 1;
        buttons_.ButtonName[column][row] = names[i];
        buttons_.ButtonColor[column][row] = 1;
    }
}

void FakeLedgerSource::SetPostings(const std::string& name, int postings) {
    postings_.emplace_back(name, postings);
}

LedgerPageSource FakeLedgerSource::LoadAccountForPrint(const BooksMonth& month,
                                                       const std::string& name, int) {
    loaded.push_back(name);
    // The month is logged with its department index, so a test can tell which month and department
    // each load used.
    loadedMonths.push_back(MonthInForceText(month.month) + " " +
                           std::to_string(month.departmentIndex));
    // The grid and the ledger are reset before filling, so a short account keeps no rows or
    // postings of the account loaded before it.
    cells.clear(1, 1, 8);
    cells.set(kCarryForwardRow, kDescriptionColumn, "前　月　繰　越");
    cells.set(kCarryForwardRow, kDebitColumn, "      100,000");
    ledger = Ledger{};
    ledger.account = name;
    ledger.period = {{2014, 5}, {2014, 5}};
    LedgerMonth& shown = ledger.months.emplace_back();
    shown.month = {2014, 5};
    shown.carryForward = {"前　月　繰　越", true, 100000, 0, 100000};
    // Every SetPostings entry with this name adds its rows; other accounts' entries are skipped.
    for (const auto& [account, count] : postings_) {
        if (account != name) continue;
        // Postings fill rows 2 to count + 1, so a count of 3 fills rows 2, 3 and 4. The row number
        // goes into the description, so the first posting reads "<name> posting 2".
        for (int row = 2; row < count + 2; ++row) {
            cells.set(row, kDateColumn, "05/12");
            cells.set(row, kCounterAccountColumn, "売上");
            cells.set(row, kDescriptionColumn, name + " posting " + std::to_string(row));
            cells.set(row, kDebitColumn, "        1,000");
            LedgerPosting posting;
            posting.date = "05/12";
            posting.day = 12;
            posting.counterAccount = "売上";
            posting.description = name + " posting " + std::to_string(row);
            posting.debitText = "1,000";
            posting.debit = 1000;
            posting.credit = 0;
            shown.postings.push_back(posting);
        }
    }
    // The loaded page is the page on show: both read the same cells and ledger.
    return LedgerOnShow();
}

LedgerPageSource FakeLedgerSource::LedgerOnShow() const {
    // The Ledger pointer refers to this object's member, so it changes with the next load and is
    // only valid while the source lives.
    return {cells, kari_, kasi_, allKari_, allKasi_, "2014年05月現在", &ledger};
}
