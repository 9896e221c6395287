#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data_records.h"
#include "posting_sources.h"
#include "record_stream.h"

// A month's slip file read once and grouped into slips as ReadSlip groups
// them, its lines kept as stored until a ledger asks for them. A ledger
// decodes only the slips that name its account, so one reading of the file
// serves every account of the month, and a single ledger never decodes the
// rest of the file.
class MonthSlips {
  public:
    // The slips of the file at `file` (none when it is missing or
    // unreadable) for the department `departmentIndex` (0 = the whole
    // company).
    MonthSlips(const std::filesystem::path& file, int departmentIndex);
    // The same over a copy of `bytes`.
    static MonthSlips FromBytes(std::string_view bytes, int departmentIndex);

    MonthSlips(MonthSlips&&) = default;
    MonthSlips& operator=(MonthSlips&&) = default;

    std::size_t SlipCount() const { return slips_.size(); }
    // True when a line of another department ended the slip early (only with
    // a department selected); such a slip gives no postings.
    bool OtherDepartment(std::size_t slip) const { return slips_[slip].otherDepartment; }
    // The slip's lines, decoded and trimmed as ReadSlip gives them.
    std::vector<SlipLine> Lines(std::size_t slip) const;

    // The slips, in file order, of which a line names `accountName` as its
    // debit or credit account (SameAccount).
    std::vector<std::size_t> SlipsNaming(const std::string& accountName) const;

    // Every complete line of the file, in file order, whichever slip holds it.
    std::size_t LineCount() const { return lines_.size(); }
    // Line `line` (from 0) as stored; the views live as long as this. (The
    // tests' data writer has a function of the same name.)
    struct SlipLineBytes LineBytes(std::size_t line) const;
    // The lines, in file order, that name `accountName` as their debit or
    // credit account (SameAccount).
    std::vector<std::uint32_t> LinesNaming(const std::string& accountName) const;
    // The slip that holds line `line` and the line's place within it.
    PostingSource SourceOf(std::size_t line) const;

  private:
    MonthSlips(RecordStream stream, int departmentIndex);
    void Group(int departmentIndex);
    // By name number: whether the name is `accountName`.
    std::vector<bool> NamesNaming(const std::string& accountName) const;

    // Line and name numbers fit 32 bits: a line takes at least 20 bytes, and
    // a file that fits in memory holds fewer than 2^32 lines.
    struct Line {
        std::size_t offset;  // where the line starts in the file
        std::uint32_t debitName;
        std::uint32_t creditName;
    };
    struct SlipExtent {
        std::uint32_t firstLine;
        std::uint32_t lineCount;
        bool otherDepartment;
    };

    RecordStream stream_;
    std::vector<Line> lines_;
    std::vector<SlipExtent> slips_;
    // The account fields that occur in the file, each once, as stored and
    // decoded; lines refer to them by index.
    std::vector<std::string_view> nameBytes_;
    std::vector<std::string> names_;
};
