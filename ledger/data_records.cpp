/*
 * Reads the records of the account list, the carry-forward files and the slip files from a
 * RecordStream. Each text is a length-prefixed field that is decoded from Mac Japanese and
 * trimmed. A record the file cuts short is dropped as a whole. Slip lines are read first as raw
 * byte views and decoded afterwards, and their amounts are parsed only when they are asked for,
 * with shortcuts for ASCII and plainly written fields.
 */
#include "data_records.h"

#include <algorithm>

#include "amount_text.h"
#include "mac_japanese.h"
#include "text_helpers.h"

namespace {

std::string TrimmedText(RecordStream& stream) { return DecodedField(stream.readTextBytes()); }

// A stream failure at any point inside the record discards the whole record, and ReadRecords stops
// at it.
template <typename Record>
std::optional<Record> Completed(const RecordStream& stream, Record record) {
    if (stream.failed()) return std::nullopt;
    return record;
}

// A plain amount of at most 13 characters decodes to itself and fits its
// cell, so its figure is its number (SlipAmount reads it so).
double StoredCellFigure(std::string_view bytes) {
    // A plain field of at most the cell width skips decoding; a longer or unusual field goes
    // through SlipAmount.
    if (bytes.size() <= std::size_t{kAmountCellWidth}) {
        if (const std::optional<double> plain = PlainAmountNumber(bytes)) return *plain;
    }
    return SlipAmount(DecodedField(bytes)).CellFigure();
}

Yen StoredAmountCounted(std::string_view bytes) {
    std::string decoded;
    const std::string_view field = DecodedFieldView(bytes, decoded);
    // A field that is empty after trimming gives no amount rather than zero.
    if (field.empty()) return std::nullopt;
    return CountedAmount(field);
}

// '\t' through '\r' covers tab, line feed, vertical tab, form feed and carriage return.
bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::optional<AccountRecord> ReadAccountRecord(RecordStream& stream) {
    AccountRecord account;
    account.name = TrimmedText(stream);
    account.classCode = TrimmedText(stream);
    account.third = TrimmedText(stream);
    // The gap is skipped after the three texts; if it runs past the end, the stream fails and the
    // record is dropped.
    stream.skip(kAccountGap);
    return Completed(stream, std::move(account));
}

std::optional<CarryForwardRecord> ReadCarryForwardRecord(RecordStream& stream) {
    CarryForwardRecord record;
    record.name = TrimmedText(stream);
    // The remainder is always taken as 67 bytes, so the next record starts in the right place
    // however much the amounts use. Only the outer stream's failure decides completion, so an
    // amount that runs past the remainder is not a cut-off record.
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

namespace slip_line_reading {

std::optional<SlipLineBytes> ReadCheckedLine(RecordStream& stream) {
    // ReadLayout on a RecordStream checks each field against the end of the file.
    const SlipLineBytes line = ReadLayout(stream);
    return Completed(stream, line);
}

std::size_t DecodedCharacterCountOf(std::string_view bytes) {
    return CharacterCount(DecodeMacJapanese(bytes));
}

double DecodedAmountNumber(std::string_view bytes) { return ChangeSequence(DecodedField(bytes)); }

}  // namespace slip_line_reading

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
    // Reached only for a value outside the enumeration, which then reads as the date.
    return line.date;
}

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
    // Non-ASCII bytes are decoded and trimmed fully, including U+3000, into `decoded`. The
    // returned view then points into `decoded` and is valid only while that string lives
    // unchanged.
    if (!ascii) {
        decoded = DecodedField(bytes);
        return decoded;
    }
    while (!bytes.empty() && IsAsciiSpace(bytes.front())) bytes.remove_prefix(1);
    while (!bytes.empty() && IsAsciiSpace(bytes.back())) bytes.remove_suffix(1);
    return bytes;
}
