#include "data_records.h"

#include "amount_text.h"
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

// Whole numbers of up to 15 digits are exact in a double, read either way.
constexpr int kExactDigits = 15;

// An amount as slip-entry programs write it: an optional "-", then digits
// with "," between groups, and nothing else. Such bytes decode to themselves
// and need no trimming, so they are read without decoding; nothing for any
// other field.
std::optional<StoredAmount> PlainStoredAmount(std::string_view bytes) {
    const bool negative = !bytes.empty() && bytes.front() == '-';
    if (negative) bytes.remove_prefix(1);
    const bool digitFirst = !bytes.empty() && bytes.front() >= '0' && bytes.front() <= '9';
    std::int64_t value = 0;
    int digits = 0;
    for (const char c : bytes) {
        if (c == ',') continue;
        if (c < '0' || c > '9' || ++digits > kExactDigits) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    StoredAmount amount;
    const auto magnitude = static_cast<double>(value);
    if (digits > 0) amount.number = negative ? -magnitude : magnitude;
    if (digitFirst) amount.whole = negative ? -value : value;
    return amount;
}

StoredAmount ReadStoredAmount(std::string_view bytes) {
    if (const std::optional<StoredAmount> plain = PlainStoredAmount(bytes)) return *plain;
    const std::string text = DecodedField(bytes);
    return {ChangeSequence(text), AmountOfField(text)};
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
    line.debit = ReadStoredAmount(line.debitAmount);
    line.credit = ReadStoredAmount(line.creditAmount);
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

const std::string& SlipFieldText(const SlipLine& line, SlipField field) {
    switch (field) {
        case SlipField::Date:
            return line.date;
        case SlipField::DebitAmount:
            return line.debitAmount.text();
        case SlipField::DebitAccount:
            return line.debitAccount;
        case SlipField::Description:
            return line.description;
        case SlipField::Supplement:
            return line.supplement;
        case SlipField::CreditAccount:
            return line.creditAccount;
        case SlipField::CreditAmount:
            return line.creditAmount.text();
        case SlipField::DepartmentCode:
            return line.departmentCode;
    }
    return line.date;
}
