#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calendar.h"

class Books;

// Where a finding stands in the month's slip file: the slip, counted from 0
// in file order as the month's slips group them (MonthSlips), and its line
// the finding is about, counted from 0 within the slip.
struct SlipPlace {
    std::size_t slip = 0;
    std::size_t line = 0;
    bool operator==(const SlipPlace&) const = default;
};

// What the month check found: something in the month's files that makes a
// ledger incomplete or contradicts another file.
struct Finding {
    std::string kind;    // what was found, one of the kinds below
    std::string where;   // the file and the slip, record or line
    std::string detail;  // names and amounts that show it
    // The slip the finding is about, when it is about one.
    std::optional<SlipPlace> slip = std::nullopt;
    // The account whose ledger of the month shows what was found, when it is
    // about one (a carry-forward that differs from the month before's).
    std::optional<std::string> account = std::nullopt;
    bool operator==(const Finding&) const = default;
};

// Kinds of findings.
inline constexpr const char* kUnbalancedSlip = "unbalanced-slip";
inline constexpr const char* kDateOutsideMonth = "date-outside-month";
inline constexpr const char* kDayOutOfRange = "day-out-of-range";
inline constexpr const char* kUnknownAccount = "unknown-account";
inline constexpr const char* kBeyondButtons = "beyond-buttons";
inline constexpr const char* kDuplicateAccount = "duplicate-account";
inline constexpr const char* kCarryForwardMismatch = "carry-forward-mismatch";
// April's 前期繰越 of an account (or of the net assets together) differs
// from what the year's close gives it (year_end_rollover.h).
inline constexpr const char* kYearEndRollover = "year-end-rollover";
inline constexpr const char* kNoBooks = "no-books";
inline constexpr const char* kNoSlipFile = "no-slip-file";
// A file that is there but cannot be read (its place is the file's name, its
// detail the reason): the month is then not what it seems.
inline constexpr const char* kUnreadableFile = "unreadable-file";

// Checks `month` of `books` (the whole company's), in this order:
// - the account list: records the 134 account buttons cannot show, and
//   names listed more than once (placeholders "***" aside);
// - a month with neither a slip file nor a carry-forward file gives one
//   finding, no-books, and nothing more of the month is checked; a month
//   with a carry-forward file but no slip file gives no-slip-file;
// - the slip file: lines whose date is not in the month or names no day
//   (DayOfSlipDate), a slip still unbalanced when the file ends, and
//   accounts named on a line but absent from the account list (one finding
//   per name). A slip is named as a bookkeeper knows it: its date, its first
//   摘要 and its debit and credit sums, then its lines in the file;
// - the carry-forward file: accounts absent from the account list, and,
//   for every month but the fiscal year's first, accounts whose carry-forwards differ from
//   the cumulative totals (累計) the previous month's ledger shows. That
//   comparison is skipped when the previous month has no files at all, and
//   when the carry-forward file or a file of the previous month cannot be
//   read;
// - in the fiscal year's first month, the year's roll-over
//   (CheckYearEndRollover): the profit-and-loss accounts open at zero and,
//   when March has files, the balance-sheet accounts open as March closed.
// Each file that is there but cannot be read (the account list, the month's
// two, the previous month's two when they are compared with) is a finding of
// its own, before what could be read of the others.
// Reads only, creating nothing; an empty list means the month is consistent.
std::vector<Finding> CheckMonth(Books& books, YearMonth month);

// The same, each finding given to `each` as it is found: memory stays
// bounded however many there are.
void CheckMonth(Books& books, YearMonth month, const std::function<void(const Finding&)>& each);

// The first `kept` findings of the month, and how many there are in all.
struct KeptFindings {
    std::vector<Finding> first;
    std::size_t count = 0;
};
KeptFindings CheckMonthKeeping(Books& books, YearMonth month, std::size_t kept);
