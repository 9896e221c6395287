/*
 * Reads a month's slip file once and splits it into slips with ReadSlipEnd. It indexes where each
 * line of an account-naming slip starts and which interned account fields that line names. The
 * constructor's Group fills lines_, slips_, slipNumbers_, nameless_ and names_. Later queries seek
 * fresh readers over the same bytes and decode only what they are asked for. Slips that name no
 * account are kept only as runs, which Lines and OtherDepartment read again from the run's start.
 * Slip numbers count every slip, while indexed-slip positions count only kept ones.
 */
#include "month_slips.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "account.h"
#include "field_numbers.h"
#include "slip_reader.h"

namespace {

// How one slip ended, as ReadSlip ends it.
struct SlipEnd {
    std::uint32_t lineCount = 0;
    bool otherDepartment = false;
    bool namesAccount = false;
};

// Reads the lines of the slip that starts where `stream` stands, giving each
// to `each(offset, line)`; nothing when no complete line is left.
template <typename Each>
std::optional<SlipEnd> ReadSlipEnd(RecordStream& stream, int departmentIndex, Each&& each) {
    SlipEnd slip;
    SlipBalance balance;
    while (!stream.atEnd()) {
        const std::size_t offset = stream.position();
        const std::optional<SlipLineBytes> line = ReadSlipLineBytes(stream);
        if (!line) break;  // cut off by the end of the file
        each(offset, *line);
        ++slip.lineCount;
        slip.namesAccount |= !line->debitAccount.empty() || !line->creditAccount.empty();
        // A slip ends on the line where balance.Add reports that its amounts balance.
        const bool balanced = balance.Add(line->DebitNumber(), line->CreditNumber());
        // This is overwritten on every line, so only the line that ended the slip counts. With
        // departmentIndex 0 it stays false, and only balancing ends a slip.
        slip.otherDepartment =
            departmentIndex != 0 &&
            OfAnotherDepartment(DecodedField(line->departmentCode), departmentIndex);
        // Returning right after the ending line leaves the stream at the next slip's first line.
        if (balanced || slip.otherDepartment) return slip;
    }
    // A slip that has not balanced when the file ends stands as it is.
    if (slip.lineCount == 0) return std::nullopt;
    return slip;
}

}  // namespace

MonthSlips::MonthSlips(const std::filesystem::path& file, int departmentIndex)
    : MonthSlips(RecordStream(file), departmentIndex) {}

std::size_t MonthSlips::ContentHash() const {
    return std::hash<std::string_view>{}(stream_.bytes());
}

MonthSlips MonthSlips::FromBytes(std::string_view bytes, int departmentIndex) {
    return MonthSlips(RecordStream::FromBytes(bytes), departmentIndex);
}

MonthSlips::MonthSlips(RecordStream stream, int departmentIndex)
    : stream_(std::move(stream)), departmentIndex_(departmentIndex) {
    Group();
}

// One pass over the file: each complete line of a slip that names an account
// is indexed, its account fields interned, and the slips ended where ReadSlip
// ends them.
void MonthSlips::Group() {
    Reserve();
    // numbers.Of gives each distinct account field one number. Fields lists the fields by that
    // number, and names_ copies them decoded below.
    FieldNumbers numbers(stream_.bytes());
    const auto index = [&](std::size_t offset, const SlipLineBytes& line) {
        lines_.push_back({offset, numbers.Of(line.debitAccount), numbers.Of(line.creditAccount)});
    };
    std::uint32_t fileLines = 0;
    while (true) {
        // The line count is taken before reading, so the lines of a nameless slip can be dropped
        // again by resize.
        const auto firstLine = static_cast<std::uint32_t>(lines_.size());
        const std::size_t offset = stream_.position();
        const std::optional<SlipEnd> slip = ReadSlipEnd(stream_, departmentIndex_, index);
        if (!slip) break;
        if (slip->namesAccount) {
            slips_.push_back({firstLine, slip->lineCount, fileLines, slip->otherDepartment});
            slipNumbers_.push_back(static_cast<std::uint32_t>(slipCount_));
        } else {
            // The lines were pushed by `index` and are removed here. Their fields were still
            // interned, so names_ can hold the empty field.
            lines_.resize(firstLine);
            KeepNameless(offset);
        }
        // This increments after KeepNameless, which takes slipCount_ as the current slip's number.
        ++slipCount_;
        // This counts the lines of every slip, nameless ones included, so firstFileLine is the
        // line's place in the whole file.
        fileLines += slip->lineCount;
    }
    names_.reserve(numbers.Fields().size());
    for (const std::string_view bytes : numbers.Fields()) names_.push_back(DecodedField(bytes));
}

// A line of a busy month takes about 65 bytes and a slip about three lines:
// room for lines of 48 bytes keeps the index from being copied as it grows,
// and the room a month of longer lines leaves unused is never written, so
// it takes no memory.
void MonthSlips::Reserve() {
    constexpr std::size_t kShortLineBytes = 48;
    constexpr std::size_t kLinesPerSlip = 2;
    // For example, a 4800-byte file reserves 100 lines and 50 slips.
    const std::size_t lines = stream_.size() / kShortLineBytes;
    lines_.reserve(lines);
    slips_.reserve(lines / kLinesPerSlip);
    slipNumbers_.reserve(lines / kLinesPerSlip);
}

void MonthSlips::KeepNameless(std::size_t offset) {
    // A nameless slip extends the last run when that run ends just before it. For example, a run
    // {firstSlip 3, count 2} grows to cover slip 5. If slip 5 was kept, slip 6 starts a new run at
    // its own offset.
    if (!nameless_.empty() &&
        nameless_.back().firstSlip + nameless_.back().slipCount == slipCount_) {
        ++nameless_.back().slipCount;
    } else {
        nameless_.push_back({static_cast<std::uint32_t>(slipCount_), 1, offset});
    }
}

const std::uint32_t* MonthSlips::KeptNumber(std::size_t slip) const {
    // slipNumbers_ is ascending because slips are pushed in file order, which binary search needs.
    const auto found = std::lower_bound(slipNumbers_.begin(), slipNumbers_.end(), slip);
    if (found == slipNumbers_.end() || *found != slip) return nullptr;
    return &*found;
}

bool MonthSlips::OtherDepartment(std::size_t slip) const {
    if (const std::uint32_t* kept = KeptNumber(slip)) {
        // The pointer difference is the slip's place in slips_, which runs parallel to
        // slipNumbers_.
        return slips_[static_cast<std::size_t>(kept - slipNumbers_.data())].otherDepartment;
    }
    bool otherDepartment = false;
    RereadLines(slip, &otherDepartment);
    return otherDepartment;
}

std::vector<SlipLine> MonthSlips::RereadLines(std::size_t slip, bool* otherDepartment) const {
    // upper_bound finds the first run starting after `slip`, and std::prev is the run holding it.
    // Callers come here only for slips KeptNumber did not find.
    const auto run = std::upper_bound(
        nameless_.begin(), nameless_.end(), slip,
        [](std::size_t number, const NamelessRun& each) { return number < each.firstSlip; });
    RecordStream reader = RecordStream::Over(stream_.bytes());
    reader.seek(std::prev(run)->offset);
    const auto skip = [](std::size_t, const SlipLineBytes&) {};
    for (std::size_t i = std::prev(run)->firstSlip; i < slip; ++i) {
        // Earlier slips of the run are read with the same department, so they end where Group
        // ended them.
        ReadSlipEnd(reader, departmentIndex_, skip);
    }
    std::vector<SlipLine> lines;
    const std::optional<SlipEnd> end = ReadSlipEnd(
        reader, departmentIndex_,
        [&](std::size_t, const SlipLineBytes& bytes) { lines.push_back(DecodeSlipLine(bytes)); });
    *otherDepartment = end && end->otherDepartment;
    return lines;
}

std::vector<SlipLine> MonthSlips::Lines(std::size_t slip) const {
    const std::uint32_t* kept = KeptNumber(slip);
    if (kept == nullptr) {
        bool otherDepartment = false;
        return RereadLines(slip, &otherDepartment);
    }
    const SlipExtent& extent = slips_[static_cast<std::size_t>(kept - slipNumbers_.data())];
    RecordStream reader = RecordStream::Over(stream_.bytes());
    // A kept slip's lines were read one after another, so one seek to its first line and
    // sequential reads reach them all.
    reader.seek(lines_[extent.firstLine].offset);
    std::vector<SlipLine> lines;
    lines.reserve(extent.lineCount);
    for (std::size_t i = extent.firstLine; i < extent.firstLine + extent.lineCount; ++i) {
        // Indexed lines were complete when grouped, so this read cannot come back empty.
        const SlipLineBytes bytes = *ReadSlipLineBytes(reader);
        // The account fields are decoded already, as the month's names.
        lines.push_back({DecodedField(bytes.date), DecodedField(bytes.debitAmount),
                         names_[lines_[i].debitName], DecodedField(bytes.description),
                         DecodedField(bytes.supplement), names_[lines_[i].creditName],
                         DecodedField(bytes.creditAmount), DecodedField(bytes.departmentCode)});
    }
    return lines;
}

void MonthSlips::ForEachSlip(
    const std::function<void(std::size_t slip, const std::vector<SlipLine>& lines)>& each) const {
    RecordStream reader = RecordStream::Over(stream_.bytes());
    std::vector<SlipLine> lines;
    const auto decode = [&lines](std::size_t, const SlipLineBytes& bytes) {
        lines.push_back(DecodeSlipLine(bytes));
    };
    // This reads with the same department and from the same start as Group, so the slip numbers
    // match Group's. `lines` is cleared after each call.
    for (std::size_t slip = 0; ReadSlipEnd(reader, departmentIndex_, decode); ++slip) {
        each(slip, lines);
        lines.clear();
    }
}

std::vector<unsigned char> MonthSlips::NamesNaming(const std::string& accountName) const {
    const AccountMatch account(accountName);
    std::vector<unsigned char> named(names_.size());
    // Each distinct name is matched once instead of once per line; unsigned char avoids the packed
    // vector<bool>.
    for (std::size_t id = 0; id < names_.size(); ++id) named[id] = account.Names(names_[id]);
    return named;
}

std::vector<std::size_t> MonthSlips::IndexedSlipsNaming(const std::string& accountName) const {
    const std::vector<unsigned char> named = NamesNaming(accountName);
    std::vector<std::size_t> slips;
    // `slip` here is a place in slips_, not a slip number.
    for (std::size_t slip = 0; slip < slips_.size(); ++slip) {
        const SlipExtent& extent = slips_[slip];
        for (std::size_t i = extent.firstLine; i < extent.firstLine + extent.lineCount; ++i) {
            if (named[lines_[i].debitName] || named[lines_[i].creditName]) {
                slips.push_back(slip);
                break;
            }
        }
    }
    return slips;
}

std::vector<std::size_t> MonthSlips::SlipsNaming(const std::string& accountName) const {
    std::vector<std::size_t> slips = IndexedSlipsNaming(accountName);
    // For example, with places [0, 2] and slipNumbers_ [0, 3, 5], the result is slips [0, 5].
    for (std::size_t& slip : slips) slip = slipNumbers_[slip];
    return slips;
}

SlipLineBytes MonthSlips::LineBytes(std::size_t line) const {
    RecordStream reader = RecordStream::Over(stream_.bytes());
    reader.seek(lines_[line].offset);
    // Only complete lines were indexed.
    return *ReadSlipLineBytes(reader);
}

std::vector<std::uint32_t> MonthSlips::LinesNaming(const std::string& accountName) const {
    const std::vector<unsigned char> named = NamesNaming(accountName);
    std::vector<std::uint32_t> lines;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (named[lines_[i].debitName] || named[lines_[i].creditName])
            lines.push_back(static_cast<std::uint32_t>(i));
    }
    return lines;
}

MonthSlips::IndexedSlip MonthSlips::IndexedSlipAt(std::size_t i) const {
    const SlipExtent& extent = slips_[i];
    return {slipNumbers_[i], extent.firstLine, extent.lineCount, extent.otherDepartment};
}

MonthSlips::LinePlace MonthSlips::PlaceOf(std::size_t line) const {
    // The kept slips cover the indexed lines in order without gaps: the slip
    // of a line is the last one that starts at or before it.
    const auto after = std::upper_bound(
        slips_.begin(), slips_.end(), line,
        [](std::size_t wanted, const SlipExtent& slip) { return wanted < slip.firstLine; });
    const auto kept = static_cast<std::size_t>(after - slips_.begin()) - 1;
    const SlipExtent& extent = slips_[kept];
    const std::size_t within = line - extent.firstLine;
    return {{slipNumbers_[kept], within}, std::size_t{extent.firstFileLine} + within + 1};
}
