#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "data_records.h"

// The rows a slip gives the ledgers: the one rule every reader of ledger
// rows follows, whether it builds one account's ledger or counts every
// account's rows at once (the trial balance, the journal).
//
// Each line that names an account on a side gives that account one row on
// that side, with the line's amount there: in line order, a line's debit row
// before its credit row, so that an account on both sides of a line gets
// two rows. A slip of which no line names an account on one side gives no
// rows at all. A row's counter-account is the one account the other side
// names, or 諸口 when several lines name an account there. (A slip ended by a
// line of another department gives no rows either; its readers pass it
// over before asking.)

// The side of a slip line a row stands on.
enum class SlipSide { Debit, Credit };

// The accounts a slip line names: its debit and its credit account, decoded
// and trimmed, empty where the line names none.
struct LineAccounts {
    const std::string* debit;
    const std::string* credit;
};

// One row: the line of the slip it comes from, its side and its account.
struct SlipRow {
    std::size_t line;
    SlipSide side;
    const std::string& account;
};

class SlipRows {
  public:
    // The rows of a slip whose lines name `lines`, which must outlive this.
    explicit SlipRows(std::span<const LineAccounts> lines);

    // Whether the slip gives any row.
    bool GivesRows() const { return debitCounter_ != nullptr && creditCounter_ != nullptr; }

    // The counter-account of the rows on `side`, when the slip gives rows.
    const std::string& CounterAccount(SlipSide side) const {
        return side == SlipSide::Debit ? *debitCounter_ : *creditCounter_;
    }

    // Calls `each(row)` for every row, in order.
    template <typename Each>
    void ForEach(Each&& each) const {
        if (!GivesRows()) return;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (!lines_[i].debit->empty()) each(SlipRow{i, SlipSide::Debit, *lines_[i].debit});
            if (!lines_[i].credit->empty()) each(SlipRow{i, SlipSide::Credit, *lines_[i].credit});
        }
    }

  private:
    std::span<const LineAccounts> lines_;
    // Null when no line names an account on the other side.
    const std::string* debitCounter_;
    const std::string* creditCounter_;
};

// The accounts the decoded lines `lines` name, for SlipRows.
std::vector<LineAccounts> AccountsOf(const std::vector<SlipLine>& lines);

// The amount a row on `side` of `line` stands for.
const SlipAmount& SideAmount(const SlipLine& line, SlipSide side);

// The 摘要 a slip is known by: the first its lines give; empty when none does.
std::string FirstDescription(const std::vector<SlipLine>& lines);
