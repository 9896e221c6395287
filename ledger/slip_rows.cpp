/*
 * Works out which account each side of a slip names and so the counter-account of each side's
 * rows, and gives the lookups rows need: a line's amount on a side and the slip's first 摘要.
 */
#include "slip_rows.h"

#include "ledger.h"

namespace {

// The one account the lines name on a side, or 諸口 when several lines name
// one there; null when none does.
const std::string* SideAccount(std::span<const LineAccounts> lines,
                               const std::string* LineAccounts::*side) {
    // Built once and kept for the process, so the pointer handed to SlipRows stays valid.
    static const std::string sundry = kSundryAccounts;
    const std::string* found = nullptr;
    for (const LineAccounts& line : lines) {
        if ((line.*side)->empty()) continue;
        // A second naming line gives 諸口 at once, even when it names the same account: two debit
        // lines both naming one account still count as several.
        if (found) return &sundry;
        found = line.*side;
    }
    return found;
}

}  // namespace

SlipRows::SlipRows(std::span<const LineAccounts> lines)
    : lines_(lines),
      debitCounter_(SideAccount(lines, &LineAccounts::credit)),
      creditCounter_(SideAccount(lines, &LineAccounts::debit)) {}

std::vector<LineAccounts> AccountsOf(const std::vector<SlipLine>& lines) {
    std::vector<LineAccounts> accounts;
    accounts.reserve(lines.size());
    for (const SlipLine& line : lines)
        accounts.push_back({&line.debitAccount, &line.creditAccount});
    return accounts;
}

const SlipAmount& SideAmount(const SlipLine& line, SlipSide side) {
    return side == SlipSide::Debit ? line.debitAmount : line.creditAmount;
}

std::string FirstDescription(const std::vector<SlipLine>& lines) {
    for (const SlipLine& line : lines) {
        if (!line.description.empty()) return line.description;
    }
    return "";
}
