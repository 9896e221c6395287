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
    SlipLineBytes line;
    line.date = stream.readTextBytes();
    line.debitAmount = stream.readTextBytes();
    stream.skip(kSlipGap);
    line.debitAccount = stream.readTextBytes();
    line.description = stream.readTextBytes();
    line.supplement = stream.readTextBytes();
    stream.skip(kSlipGap);
    line.creditAccount = stream.readTextBytes();
    line.creditAmount = stream.readTextBytes();
    line.departmentCode = stream.readTextBytes();
    const bool longTail = DecodedCharacterCount(line.departmentCode) == kLongTailCodeLength;
    stream.skip(longTail ? kSlipLongTail : kSlipShortTail);
    return Completed(stream, line);
}

SlipLine DecodeSlipLine(const SlipLineBytes& bytes) {
    return SlipLine{DecodedField(bytes.date),         DecodedField(bytes.debitAmount),
                    DecodedField(bytes.debitAccount), DecodedField(bytes.description),
                    DecodedField(bytes.supplement),   DecodedField(bytes.creditAccount),
                    DecodedField(bytes.creditAmount), DecodedField(bytes.departmentCode)};
}

std::string DecodedField(std::string_view bytes) { return Trim(DecodeMacJapanese(bytes)); }
