#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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

    // Why the file could not be read; empty when it was read or is missing.
    const std::string& ReadError() const { return stream_.error(); }
    // A hash of the bytes read, to tell whether another reading of the file
    // found the same bytes.
    std::size_t ContentHash() const;

    std::size_t SlipCount() const { return slipCount_; }
    // True when a line of another department ended the slip early (only with
    // a department selected); such a slip gives no postings.
    bool OtherDepartment(std::size_t slip) const;
    // The slip's lines, decoded and trimmed as ReadSlip gives them.
    std::vector<SlipLine> Lines(std::size_t slip) const;

    // Calls `each(slip, lines)` for every slip in file order, its lines
    // decoded, in one pass over the file (Lines of every slip in turn would
    // read each run of slips that name no account again from its start).
    void ForEachSlip(const std::function<void(std::size_t slip,
                                              const std::vector<SlipLine>& lines)>& each) const;

    // The slips, in file order, of which a line names `accountName` as its
    // debit or credit account (SameAccount).
    std::vector<std::size_t> SlipsNaming(const std::string& accountName) const;

    // The indexed lines: every complete line of the slips that name an
    // account, in file order. (A slip of which no line names an account is
    // no entry of the books, and is not indexed.)
    std::size_t LineCount() const { return lines_.size(); }
    // Indexed line `line` as stored; the views live as long as this. (The
    // tests' data writer has a function of the type's name.)
    struct SlipLineBytes LineBytes(std::size_t line) const;
    // The indexed lines, in file order, that name `accountName` as their
    // debit or credit account (SameAccount).
    std::vector<std::uint32_t> LinesNaming(const std::string& accountName) const;
    // The slips that name an account, in file order, for readers that count
    // every account's rows at once: each one's number among all the
    // month's slips, its first indexed line and how many it has, and whether
    // a line of another department ended it.
    struct IndexedSlip {
        std::size_t slip = 0;
        std::size_t firstLine = 0;
        std::size_t lineCount = 0;
        bool otherDepartment = false;
    };
    std::size_t IndexedSlipCount() const { return slips_.size(); }
    IndexedSlip IndexedSlipAt(std::size_t i) const;
    // The indexed slips (their places among them, in file order) of which a
    // line names `accountName` as its debit or credit account
    // (SameAccount).
    std::vector<std::size_t> IndexedSlipsNaming(const std::string& accountName) const;
    // The account fields of the month, each decoded and trimmed once, by
    // number: NameCount() of them, the empty field among them when a line
    // has one. Indexed line `line` names DebitNameOf(line) and
    // CreditNameOf(line).
    std::size_t NameCount() const { return names_.size(); }
    const std::string& Name(std::size_t number) const { return names_[number]; }
    std::size_t DebitNameOf(std::size_t line) const { return lines_[line].debitName; }
    std::size_t CreditNameOf(std::size_t line) const { return lines_[line].creditName; }

    // Where indexed line `line` stands: its slip and place in the slip, and
    // its number in the file counted from 1.
    struct LinePlace {
        PostingSource source;
        std::size_t fileLine = 0;
    };
    LinePlace PlaceOf(std::size_t line) const;

  private:
    MonthSlips(RecordStream stream, int departmentIndex);
    void Group();
    void Reserve();
    void KeepNameless(std::size_t offset);
    // The kept slip numbered `slip`; nothing for a slip in a nameless run.
    const std::uint32_t* KeptNumber(std::size_t slip) const;
    // A slip of a nameless run read again from its run's start.
    std::vector<SlipLine> RereadLines(std::size_t slip, bool* otherDepartment) const;
    // By name number: whether the name is `accountName` (not 0).
    std::vector<unsigned char> NamesNaming(const std::string& accountName) const;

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
        std::uint32_t firstFileLine;  // counted from 0 over every line of the file
        bool otherDepartment;
    };

    // Slips of which no line names an account are no ledger's: a file of
    // nothing else (zeros) would otherwise be indexed slip by slip. Runs of
    // them keep only where they start; the slips that name an account are
    // indexed with their numbers among all slips.
    struct NamelessRun {
        std::uint32_t firstSlip;
        std::uint32_t slipCount;
        std::size_t offset;  // where its first line starts in the file
    };

    RecordStream stream_;
    int departmentIndex_;
    std::size_t slipCount_ = 0;
    std::vector<Line> lines_;
    std::vector<SlipExtent> slips_;
    std::vector<std::uint32_t> slipNumbers_;  // of each slip in slips_
    std::vector<NamelessRun> nameless_;
    // The account fields that occur in the file, each once, decoded; lines
    // refer to them by number.
    std::vector<std::string> names_;
};
