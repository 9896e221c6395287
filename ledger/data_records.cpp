#include "data_records.h"

#include <algorithm>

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

// An amount as slip-entry programs write it decodes to itself and needs no
// trimming, so it is read from the bytes without decoding.
double StoredAmountNumber(std::string_view bytes) {
    if (const std::optional<double> plain = PlainAmountNumber(bytes)) return *plain;
    return ChangeSequence(DecodedField(bytes));
}

// A plain amount of at most 13 characters decodes to itself and fits its
// cell, so its figure is its number (SlipAmount reads it so).
double StoredCellFigure(std::string_view bytes) {
    if (bytes.size() <= std::size_t{kAmountCellWidth}) {
        if (const std::optional<double> plain = PlainAmountNumber(bytes)) return *plain;
    }
    return SlipAmount(DecodedField(bytes)).CellFigure();
}

Yen StoredAmountCounted(std::string_view bytes) {
    std::string decoded;
    const std::string_view field = DecodedFieldView(bytes, decoded);
    if (field.empty()) return std::nullopt;
    return CountedAmount(field);
}

bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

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

double SlipLineBytes::DebitNumber() const { return StoredAmountNumber(debitAmount); }

double SlipLineBytes::CreditNumber() const { return StoredAmountNumber(creditAmount); }

Yen SlipLineBytes::DebitCounted() const { return StoredAmountCounted(debitAmount); }

Yen SlipLineBytes::CreditCounted() const { return StoredAmountCounted(creditAmount); }

double SlipLineBytes::DebitCellFigure() const { return StoredCellFigure(debitAmount); }

double SlipLineBytes::CreditCellFigure() const { return StoredCellFigure(creditAmount); }

// Trimming ASCII bytes removes ASCII white space alone, and each of them
// decodes to one character (0x5C to the yen sign, which is no digit either
// way), so such a field is neither decoded nor copied.
std::string_view DecodedFieldView(std::string_view bytes, std::string& decoded) {
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
        decoded = DecodedField(bytes);
        return decoded;
    }
    while (!bytes.empty() && IsAsciiSpace(bytes.front())) bytes.remove_prefix(1);
    while (!bytes.empty() && IsAsciiSpace(bytes.back())) bytes.remove_suffix(1);
    return bytes;
}
