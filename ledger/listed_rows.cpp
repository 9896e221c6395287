/*
 * Counts, in one pass over a month's slips, the rows each listed account's ledger shows.
 * ListedRows indexes the listed accounts by trimmed name. ForEachSlip maps each of the month's
 * name fields to those accounts once, then fills one reused ListedSlip for each slip through
 * CountRows. ListedCarryForwards gives the same accounts their carry-forward rows.
 */
#include "listed_rows.h"

#include "account_list.h"
#include "ledger_builder.h"
#include "month_slips.h"
#include "text_helpers.h"
#include "yen.h"

namespace {

// The rows of `slip` counted for the accounts `byName` gives each account
// field; the slip's lines are read from their stored bytes, the amounts of
// most without decoding.
void CountRows(const MonthSlips& slips, const MonthSlips::IndexedSlip& slip, const SlipRows& rows,
               const std::vector<std::vector<std::size_t>>& byName, ListedSlip& listed) {
    // The ListedSlip is reused across slips, so every field and both totals are reset here.
    listed.slip = slip.slip;
    listed.firstLine = slip.firstLine;
    listed.lineCount = slip.lineCount;
    listed.rows.clear();
    listed.debit = listed.credit = 0;
    // A line's two rows come one after the other: its bytes are read once.
    std::size_t read = slip.lineCount;
    SlipLineBytes bytes;
    rows.ForEach([&](const SlipRow& row) {
        const std::size_t line = slip.firstLine + row.line;
        if (read != row.line) bytes = slips.LineBytes(line);
        read = row.line;
        const bool debit = row.side == SlipSide::Debit;
        const double figure = debit ? bytes.DebitCellFigure() : bytes.CreditCellFigure();
        const std::vector<std::size_t>& accounts =
            byName[debit ? slips.DebitNameOf(line) : slips.CreditNameOf(line)];
        // The row's span points into byName, which lives only for the ForEachSlip call. A callback
        // must not keep a row's accounts after it returns.
        listed.rows.push_back({row.line, row.side, figure, accounts});
        // The figure is added once for each listed account that shows the row. 1,000 yen on a name
        // listed twice adds 2,000, and on an unlisted name it adds nothing. A NaN figure makes
        // that side's sum NaN.
        for (std::size_t i = 0; i < accounts.size(); ++i)
            (debit ? listed.debit : listed.credit) += figure;
    });
}

// The first record of each account in a carry-forward file, by trimmed
// name, as the carry-forward row takes it.
std::unordered_map<std::string, const CarryForwardRecord*> FirstRecords(
    const std::vector<CarryForwardRecord>& records) {
    std::unordered_map<std::string, const CarryForwardRecord*> first;
    for (const CarryForwardRecord& record : records) {
        const std::string name = Trim(record.name);
        // try_emplace keeps the first record of a name and ignores later ones. Blank names are
        // never matched.
        if (!name.empty()) first.try_emplace(name, &record);
    }
    return first;
}

}  // namespace

std::vector<CarryForwardRow> ListedCarryForwards(const std::vector<CarryForwardRecord>& records,
                                                 YearMonth month,
                                                 const std::vector<ListedAccount>& accounts) {
    const auto first = FirstRecords(records);
    std::vector<CarryForwardRow> rows;
    rows.reserve(accounts.size());
    for (const ListedAccount& account : accounts) {
        const auto found = first.find(Trim(account.name));
        // An account with no record still gets a row, built from a null record, so the rows line
        // up with the accounts.
        rows.push_back(CarryForwardRowOf(found == first.end() ? nullptr : found->second, month,
                                         account.accountClass));
    }
    return rows;
}

std::vector<ListedAccount> ListedAccounts(const ButtonTables& buttons, ButtonWalk walk) {
    std::vector<ListedAccount> accounts;
    for (const ButtonCell cell : AccountButtonsInOrder(buttons, walk, kInertAccountName)) {
        accounts.push_back({buttons.ButtonName[cell.column][cell.row],
                            buttons.ButtonColor[cell.column][cell.row], cell});
    }
    return accounts;
}

bool ListedSlip::Balances() const {
    const Yen difference = YenOf(debit - credit);
    // A difference for which YenOf gives no value counts as unbalanced.
    return difference && *difference == 0;
}

// Names are matched as SameAccount matches them: trimmed, and never empty.
ListedRows::ListedRows(const std::vector<ListedAccount>& accounts) {
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        const std::string name = Trim(accounts[i].name);
        // A name listed twice maps to both places, so its rows reach both ledgers.
        if (!name.empty()) byName_[name].push_back(i);
    }
}

std::vector<std::vector<std::size_t>> ListedRows::AccountsByName(const MonthSlips& slips) const {
    std::vector<std::vector<std::size_t>> accounts(slips.NameCount());
    for (std::size_t name = 0; name < slips.NameCount(); ++name) {
        // Names are looked up as the month stores them. A field that no listed account names gets
        // an empty list.
        const auto found = byName_.find(slips.Name(name));
        if (found != byName_.end()) accounts[name] = found->second;
    }
    return accounts;
}

void ListedRows::ForEachSlip(const MonthSlips& slips,
                             const std::function<void(const ListedSlip&)>& each) const {
    const std::vector<std::vector<std::size_t>> byName = AccountsByName(slips);
    std::vector<LineAccounts> named;
    ListedSlip listed;
    for (std::size_t i = 0; i < slips.IndexedSlipCount(); ++i) {
        const MonthSlips::IndexedSlip slip = slips.IndexedSlipAt(i);
        if (slip.otherDepartment) continue;
        // named is cleared and refilled with pointers to the month's name strings, one debit and
        // credit pair for each line of the slip.
        named.clear();
        for (std::size_t line = slip.firstLine; line < slip.firstLine + slip.lineCount; ++line) {
            named.push_back(
                {&slips.Name(slips.DebitNameOf(line)), &slips.Name(slips.CreditNameOf(line))});
        }
        const SlipRows rows(named);
        if (!rows.GivesRows()) continue;
        CountRows(slips, slip, rows, byName, listed);
        each(listed);
    }
}
