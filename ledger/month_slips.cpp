#include "month_slips.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "account.h"
#include "slip_reader.h"
#include "text_helpers.h"

namespace {

// Whole numbers of up to 15 digits are exact in a double, read either way.
constexpr int kExactDigits = 15;
// The bytes of a line whose eight texts are all empty: their length bytes,
// the two gaps and the short tail. No file holds more lines than its size
// over this.
constexpr std::size_t kShortestLine = 8 + 2 * kSlipGap + kSlipShortTail;

// The value of an amount as slip-entry programs write it: an optional "-",
// then digits with "," between groups, and nothing else. Such bytes decode
// to themselves and need no trimming, so the value is the one ChangeSequence
// reads from the decoded field. Nothing for any other field.
std::optional<double> PlainAmount(std::string_view bytes) {
    const bool negative = !bytes.empty() && bytes.front() == '-';
    if (negative) bytes.remove_prefix(1);
    long long value = 0;
    int digits = 0;
    for (const char c : bytes) {
        if (c == ',') continue;
        if (c < '0' || c > '9' || ++digits > kExactDigits) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (digits == 0) return 0.0;
    const auto magnitude = static_cast<double>(value);
    return negative ? -magnitude : magnitude;
}

// The amount a slip's running sums add for a stored field.
double FieldAmount(std::string_view bytes) {
    if (const std::optional<double> plain = PlainAmount(bytes)) return *plain;
    return ChangeSequence(DecodedField(bytes));
}

// Numbers the distinct account fields of a file in the order they first
// occur. A month names a few hundred accounts over tens of thousands of
// lines, so this is looked up for every line: an open-addressed table of
// short keys with a cheap hash keeps that to a few nanoseconds.
class NameNumbers {
  public:
    // The number of `bytes`, new ones numbered on from the last; `names`
    // receives each new field.
    std::size_t Of(std::string_view bytes, std::vector<std::string_view>& names) {
        if (names.size() * 2 >= slots_.size()) Grow(names);
        for (std::size_t slot = Hash(bytes) & Mask();; slot = (slot + 1) & Mask()) {
            if (slots_[slot] == kEmpty) {
                slots_[slot] = names.size();
                names.push_back(bytes);
                return slots_[slot];
            }
            if (SameBytes(names[slots_[slot]], bytes)) return slots_[slot];
        }
    }

  private:
    static constexpr std::size_t kEmpty = ~std::size_t{0};

    // Up to eight bytes from `at` as one word.
    static std::uint64_t Word(const char* at, std::size_t count) {
        std::uint64_t word = 0;
        if (count >= sizeof word) {
            std::memcpy(&word, at, sizeof word);
        } else {
            for (std::size_t i = 0; i < count; ++i) {
                word |= std::uint64_t{static_cast<unsigned char>(at[i])} << (8 * i);
            }
        }
        return word;
    }

    // The first and the last eight bytes and the length, mixed so that every
    // byte reaches the low bits the table is indexed by: account names that
    // share a beginning ("補助科目001", "補助科目002") differ only at the end.
    static std::size_t Hash(std::string_view bytes) {
        const std::size_t size = bytes.size();
        const std::uint64_t last = size > 8 ? Word(bytes.data() + size - 8, 8) : 0;
        return static_cast<std::size_t>(Mix(Mix(Word(bytes.data(), size) ^ size) ^ last));
    }

    // MurmurHash3's finaliser.
    static std::uint64_t Mix(std::uint64_t hash) {
        hash ^= hash >> 33;
        hash *= 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 33;
        hash *= 0xC4CEB9FE1A85EC53ull;
        return hash ^ (hash >> 33);
    }

    // Names are short: two words compare most of them.
    static bool SameBytes(std::string_view a, std::string_view b) {
        const std::size_t size = a.size();
        if (size != b.size()) return false;
        if (size > 16) return std::memcmp(a.data(), b.data(), size) == 0;
        if (Word(a.data(), size) != Word(b.data(), size)) return false;
        return size <= 8 || Word(a.data() + size - 8, 8) == Word(b.data() + size - 8, 8);
    }

    std::size_t Mask() const { return slots_.size() - 1; }

    void Grow(const std::vector<std::string_view>& names) {
        slots_.assign(slots_.empty() ? 1024 : slots_.size() * 2, kEmpty);
        for (std::size_t number = 0; number < names.size(); ++number) {
            std::size_t slot = Hash(names[number]) & Mask();
            while (slots_[slot] != kEmpty) slot = (slot + 1) & Mask();
            slots_[slot] = number;
        }
    }

    std::vector<std::size_t> slots_;
};

}  // namespace

MonthSlips::MonthSlips(const std::filesystem::path& file, int departmentIndex)
    : MonthSlips(RecordStream(file), departmentIndex) {}

MonthSlips MonthSlips::FromBytes(std::string_view bytes, int departmentIndex) {
    return MonthSlips(RecordStream::FromBytes(bytes), departmentIndex);
}

MonthSlips::MonthSlips(RecordStream stream, int departmentIndex) : stream_(std::move(stream)) {
    Group(departmentIndex);
}

// One pass over the file: each complete line is indexed, its account fields
// interned, and the slips ended where ReadSlip ends them.
void MonthSlips::Group(int departmentIndex) {
    NameNumbers numbers;
    const auto nameId = [&](std::string_view bytes) { return numbers.Of(bytes, nameBytes_); };
    // Room for every line the file can hold, so that the tables are never
    // copied as they grow; only the part used is ever touched.
    lines_.reserve(stream_.size() / kShortestLine);
    slips_.reserve(stream_.size() / kShortestLine);
    SlipExtent slip{0, 0, false};
    SlipBalance balance;
    while (!stream_.atEnd()) {
        const std::size_t offset = stream_.position();
        const std::optional<SlipLineBytes> line = ReadSlipLineBytes(stream_);
        if (!line) break;  // cut off by the end of the file
        lines_.push_back({offset, static_cast<std::uint32_t>(nameId(line->debitAccount)),
                          static_cast<std::uint32_t>(nameId(line->creditAccount))});
        ++slip.lineCount;
        const bool balanced =
            balance.Add(FieldAmount(line->debitAmount), FieldAmount(line->creditAmount));
        slip.otherDepartment =
            departmentIndex != 0 &&
            OfAnotherDepartment(DecodedField(line->departmentCode), departmentIndex);
        if (balanced || slip.otherDepartment) {
            slips_.push_back(slip);
            slip = {static_cast<std::uint32_t>(lines_.size()), 0, false};
            balance = SlipBalance();
        }
    }
    // A slip that has not balanced when the file ends stands as it is.
    if (slip.lineCount > 0) slips_.push_back(slip);
    names_.reserve(nameBytes_.size());
    for (const std::string_view bytes : nameBytes_) names_.push_back(DecodedField(bytes));
}

std::vector<SlipLine> MonthSlips::Lines(std::size_t slip) const {
    const SlipExtent& extent = slips_[slip];
    RecordStream reader = RecordStream::Over(stream_.bytes());
    reader.seek(lines_[extent.firstLine].offset);
    std::vector<SlipLine> lines;
    lines.reserve(extent.lineCount);
    for (std::size_t i = extent.firstLine; i < extent.firstLine + extent.lineCount; ++i) {
        const SlipLineBytes bytes = *ReadSlipLineBytes(reader);
        // The account fields are decoded already, as the month's names.
        lines.push_back({DecodedField(bytes.date), DecodedField(bytes.debitAmount),
                         names_[lines_[i].debitName], DecodedField(bytes.description),
                         DecodedField(bytes.supplement), names_[lines_[i].creditName],
                         DecodedField(bytes.creditAmount), DecodedField(bytes.departmentCode)});
    }
    return lines;
}

std::vector<bool> MonthSlips::NamesNaming(const std::string& accountName) const {
    std::vector<bool> named(names_.size());
    for (std::size_t id = 0; id < names_.size(); ++id)
        named[id] = SameAccount(accountName, names_[id]);
    return named;
}

std::vector<std::size_t> MonthSlips::SlipsNaming(const std::string& accountName) const {
    const std::vector<bool> named = NamesNaming(accountName);
    std::vector<std::size_t> slips;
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

SlipLineBytes MonthSlips::LineBytes(std::size_t line) const {
    RecordStream reader = RecordStream::Over(stream_.bytes());
    reader.seek(lines_[line].offset);
    // Only complete lines were indexed.
    return *ReadSlipLineBytes(reader);
}

std::vector<std::uint32_t> MonthSlips::LinesNaming(const std::string& accountName) const {
    const std::vector<bool> named = NamesNaming(accountName);
    std::vector<std::uint32_t> lines;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (named[lines_[i].debitName] || named[lines_[i].creditName])
            lines.push_back(static_cast<std::uint32_t>(i));
    }
    return lines;
}

PostingSource MonthSlips::SourceOf(std::size_t line) const {
    // The slips cover the lines in order without gaps: the slip of a line is
    // the last one that starts at or before it.
    const auto after = std::upper_bound(
        slips_.begin(), slips_.end(), line,
        [](std::size_t wanted, const SlipExtent& slip) { return wanted < slip.firstLine; });
    const auto slip = static_cast<std::size_t>(after - slips_.begin()) - 1;
    return {slip, line - slips_[slip].firstLine};
}
