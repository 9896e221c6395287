#include "data_records.h"

#include "mac_japanese.h"
#include "text_helpers.h"

namespace {

constexpr std::size_t kLongTailCodeLength = 2;

// Characters of a decoded field: a byte below 0x80 always decodes to one
// character, so a code of such bytes needs no decoding to be counted.
std::size_t DecodedCharacterCount(std::string_view bytes) {
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) return CharacterCount(DecodeMacJapanese(bytes));
    }
    return bytes.size();
}

std::string TrimmedText(RecordStream& stream) { return DecodedField(stream.readTextBytes()); }

template <typename Record>
std::optional<Record> Completed(const RecordStream& stream, Record record) {
    if (stream.failed()) return std::nullopt;
    return record;
}

// The longest a slip line can be: eight texts of 255 bytes with their length
// bytes, the two gaps and the long tail.
constexpr std::size_t kLongestSlipLine = 8 * 256 + 2 * kSlipGap + kSlipLongTail;

// Reads bytes the caller knows are there.
struct UncheckedReader {
    const char* at;

    std::string_view readTextBytes() {
        const auto length = static_cast<unsigned char>(*at);
        const std::string_view text(at + 1, length);
        at += 1 + std::size_t{length};
        return text;
    }
    void skip(std::size_t count) { at += count; }
};

// The layout of a slip line, read with a RecordStream or an UncheckedReader.
template <typename Reader>
SlipLineBytes ReadSlipLayout(Reader& reader) {
    SlipLineBytes line;
    line.date = reader.readTextBytes();
    line.debitAmount = reader.readTextBytes();
    reader.skip(kSlipGap);
    line.debitAccount = reader.readTextBytes();
    line.description = reader.readTextBytes();
    line.supplement = reader.readTextBytes();
    reader.skip(kSlipGap);
    line.creditAccount = reader.readTextBytes();
    line.creditAmount = reader.readTextBytes();
    line.departmentCode = reader.readTextBytes();
    const bool longTail = DecodedCharacterCount(line.departmentCode) == kLongTailCodeLength;
    reader.skip(longTail ? kSlipLongTail : kSlipShortTail);
    return line;
}

}  // namespace

std::optional<AccountRecord> ReadAccountRecord(RecordStream& stream) {
    AccountRecord account;
    account.name = TrimmedText(stream);
    account.classCode = TrimmedText(stream);
    account.third = TrimmedText(stream);
    stream.skip(kAccountGap);
    return Completed(stream, std::move(account));
}

std::optional<CarryForwardRecord> ReadCarryForwardRecord(RecordStream& stream) {
    CarryForwardRecord record;
    record.name = TrimmedText(stream);
    RecordStream remainder = RecordStream::FromBytes(stream.readBytes(kCarryForwardRemainder));
    record.debit = TrimmedText(remainder);
    record.credit = TrimmedText(remainder);
    return Completed(stream, std::move(record));
}

std::optional<SlipLine> ReadSlipLine(RecordStream& stream) {
    const std::optional<SlipLineBytes> bytes = ReadSlipLineBytes(stream);
    if (!bytes) return std::nullopt;
    return DecodeSlipLine(*bytes);
}

std::optional<SlipLineBytes> ReadSlipLineBytes(RecordStream& stream) {
    // A month's slip file is tens of thousands of lines; one that lies wholly
    // before the end of the file is read without checking each field against
    // the end.
    if (!stream.failed() && stream.size() - stream.position() >= kLongestSlipLine) {
        UncheckedReader reader{stream.bytes().data() + stream.position()};
        const SlipLineBytes line = ReadSlipLayout(reader);
        stream.seek(static_cast<std::size_t>(reader.at - stream.bytes().data()));
        return line;
    }
    const SlipLineBytes line = ReadSlipLayout(stream);
    return Completed(stream, line);
}

SlipLine DecodeSlipLine(const SlipLineBytes& bytes) {
    return SlipLine{DecodedField(bytes.date),         DecodedField(bytes.debitAmount),
                    DecodedField(bytes.debitAccount), DecodedField(bytes.description),
                    DecodedField(bytes.supplement),   DecodedField(bytes.creditAccount),
                    DecodedField(bytes.creditAmount), DecodedField(bytes.departmentCode)};
}

std::string DecodedField(std::string_view bytes) { return Trim(DecodeMacJapanese(bytes)); }
