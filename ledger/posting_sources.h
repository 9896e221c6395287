#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class MonthSlips;

// Where a posting of a ledger came from: the slip (its index in the month's
// slips, in file order) and the line within it that names the account.
struct PostingSource {
    std::size_t slip = 0;
    std::size_t line = 0;

    bool operator==(const PostingSource&) const = default;
};

// The slips behind the rows of a ledger, kept beside its grid so that the
// grid's cells stay exactly the ledger's texts. Filled with the rows.
struct LedgerSources {
    // The month the rows were read from.
    std::shared_ptr<const MonthSlips> slips;
    // By grid row: the source of each posting row; nothing for the
    // carry-forward row and rows not in use.
    std::vector<std::optional<PostingSource>> rows;

    // The source of grid row `row`, when a posting stands there.
    std::optional<PostingSource> At(int row) const {
        if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return std::nullopt;
        return rows[static_cast<std::size_t>(row)];
    }
};
