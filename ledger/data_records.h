#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "amount_text.h"
#include "filed_amount.h"
#include "record_stream.h"

// The three record kinds of the companion program's data files. Every text is
// decoded and trimmed unless noted ("trimmed" as Trim in text_helpers.h: ASCII
// white space and the ideographic space U+3000 at both ends).

// One entry of the account list 設定/勘定科目.
struct AccountRecord {
    std::string name;
    std::string classCode;  // decimal digits; the account class is this plus 1
    std::string third;

    bool operator==(const AccountRecord&) const = default;
};

// One entry of a carry-forward file 繰越YYYY:MM.
struct CarryForwardRecord {
    std::string name;
    CarriedAmount debit;   // plain decimal number text
    CarriedAmount credit;  // plain decimal number text

    bool operator==(const CarryForwardRecord&) const = default;
};

// One line of a slip file 振伝YYYY:MM.
struct SlipLine {
    std::string date;  // its last five characters are MM/DD
    SlipAmount debitAmount;
    std::string debitAccount;
    std::string description;
    std::string supplement;
    std::string creditAccount;
    SlipAmount creditAmount;
    std::string departmentCode;

    bool operator==(const SlipLine&) const = default;
};

// The text fields of a slip line, for views that show them column by column.
enum class SlipField {
    Date,
    DebitAmount,
    DebitAccount,
    Description,
    Supplement,
    CreditAccount,
    CreditAmount,
    DepartmentCode
};
const std::string& SlipFieldText(const SlipLine& line, SlipField field);

// A slip line's text fields as the file stores them: Mac Japanese bytes,
// neither decoded nor trimmed. The views point into the stream they were read
// from.
struct SlipLineBytes {
    std::string_view date;
    std::string_view debitAmount;
    std::string_view debitAccount;
    std::string_view description;
    std::string_view supplement;
    std::string_view creditAccount;
    std::string_view creditAmount;
    std::string_view departmentCode;

    // The two amounts as they read, read from the bytes when asked for: a
    // reader that never looks at an amount (a search for words among every
    // line of a year) does not pay for reading it.
    // ChangeSequence of the decoded, trimmed field: what a slip's running
    // sums add to find its end.
    double DebitNumber() const;
    double CreditNumber() const;
    // SlipAmount::CellFigure of the decoded, trimmed field: the figure a
    // ledger counts from it.
    double DebitCellFigure() const;
    double CreditCellFigure() const;
    // The whole yen the ledger counts the field as (SlipAmount::Counted);
    // nothing for an empty field, which shows no amount: what the search
    // compares with an amount range.
    Yen DebitCounted() const;
    Yen CreditCounted() const;
};

// Byte sizes of the fixed gaps of the formats.
inline constexpr std::size_t kAccountGap = 27;
inline constexpr std::size_t kCarryForwardRemainder = 67;
inline constexpr std::size_t kSlipGap = 5;
inline constexpr std::size_t kSlipLongTail = 34;
inline constexpr std::size_t kSlipShortTail = 2;

// Each reader reads one whole record at the stream's position. It returns
// nothing when the file ends inside the record; the stream is then failed().
//
// A carry-forward record always spans its name and the 67-byte remainder, as
// for a reader that skips the remainder of another account. The two amounts
// are read inside the remainder: an amount field that would run past it (the
// format forbids that) reads as empty text.
//
// A slip line's tail is 34 bytes when its department code, decoded and not yet
// trimmed, is exactly 2 characters (code points) long, otherwise 2 bytes.
std::optional<AccountRecord> ReadAccountRecord(RecordStream& stream);
std::optional<CarryForwardRecord> ReadCarryForwardRecord(RecordStream& stream);
std::optional<SlipLine> ReadSlipLine(RecordStream& stream);

// Every record of `stream` read with `read`, up to the first one cut off by
// the end of the file.
template <typename Record>
std::vector<Record> ReadRecords(RecordStream& stream,
                                std::optional<Record> (*read)(RecordStream&)) {
    std::vector<Record> records;
    while (!stream.atEnd()) {
        std::optional<Record> record = read(stream);
        if (!record) break;
        records.push_back(std::move(*record));
    }
    return records;
}

// The same for the file at `path`; `error` says why a file that is there
// could not be read (there are then none).
template <typename Record>
std::vector<Record> ReadRecordsOf(const std::string& path,
                                  std::optional<Record> (*read)(RecordStream&),
                                  std::string& error) {
    RecordStream stream(path);
    error = stream.error();
    return ReadRecords(stream, read);
}

// The slip line at the stream's position as stored, for readers that decode
// only the lines they need; ReadSlipLine is DecodeSlipLine of it.
std::optional<SlipLineBytes> ReadSlipLineBytes(RecordStream& stream);
SlipLine DecodeSlipLine(const SlipLineBytes& bytes);

// A text field decoded and trimmed, as every reader above gives it.
std::string DecodedField(std::string_view bytes);
// The same for reading a day, an amount or a code from a stored field: the
// bytes themselves when they are all ASCII, else `decoded`, which holds the
// decoded text.
std::string_view DecodedFieldView(std::string_view bytes, std::string& decoded);

// Reading slip lines runs for every line of every month read, so its common
// path is inlined: a line that lies wholly before the end of the file is
// read without checking each field against the end, a department code of
// ASCII bytes is counted without decoding, and an amount written plainly is
// read without decoding (it decodes to itself and needs no trimming).
namespace slip_line_reading {

// The longest a slip line can be: eight texts of 255 bytes with their length
// bytes, the two gaps and the long tail.
inline constexpr std::size_t kLongestSlipLine = 8 * 256 + 2 * kSlipGap + kSlipLongTail;
inline constexpr std::size_t kLongTailCodeLength = 2;

// The line at the stream's position read field by field, each checked
// against the end of the file.
std::optional<SlipLineBytes> ReadCheckedLine(RecordStream& stream);
// Characters of the decoded field.
std::size_t DecodedCharacterCountOf(std::string_view bytes);
// ChangeSequence of the decoded, trimmed field.
double DecodedAmountNumber(std::string_view bytes);

// Characters of a decoded field: a byte below 0x80 always decodes to one
// character, so a code of such bytes needs no decoding to be counted.
inline std::size_t DecodedCharacterCount(std::string_view bytes) {
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) return DecodedCharacterCountOf(bytes);
    }
    return bytes.size();
}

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
[[gnu::always_inline]] inline SlipLineBytes ReadLayout(Reader& reader) {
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

[[gnu::always_inline]] inline double AmountNumber(std::string_view bytes) {
    if (const std::optional<double> plain = PlainAmountNumber(bytes)) return *plain;
    return DecodedAmountNumber(bytes);
}

}  // namespace slip_line_reading

[[gnu::always_inline]] inline std::optional<SlipLineBytes> ReadSlipLineBytes(RecordStream& stream) {
    using namespace slip_line_reading;
    if (stream.failed() || stream.size() - stream.position() < kLongestSlipLine) {
        return ReadCheckedLine(stream);
    }
    UncheckedReader reader{stream.bytes().data() + stream.position()};
    const SlipLineBytes line = ReadLayout(reader);
    stream.seek(static_cast<std::size_t>(reader.at - stream.bytes().data()));
    return line;
}

inline double SlipLineBytes::DebitNumber() const {
    return slip_line_reading::AmountNumber(debitAmount);
}

inline double SlipLineBytes::CreditNumber() const {
    return slip_line_reading::AmountNumber(creditAmount);
}
