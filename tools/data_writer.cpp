/*
 * Serialises account, carry-forward and slip records into fixed binary layouts and writes them to
 * files. Every text becomes a field made of one length byte followed by its Mac Japanese bytes,
 * and gap bytes pad each record to its fixed length. A slip's tail length depends on its
 * department code. WriteRecords concatenates the encoded records, and WriteFile creates folders,
 * replaces the file and throws runtime_error when writing fails.
 */
#include "data_writer.h"

#include <fstream>
#include <stdexcept>

#include "messages.h"

namespace {

// Any non-zero byte will do; a reader that takes a gap byte for a length
// prefix reads far off its record and its test fails.
constexpr char kGapFill = '\xA5';
// The length prefix is a single byte, so a field holds at most 255 encoded bytes.
constexpr std::size_t kMaxFieldBytes = 255;

std::string Gap(std::size_t count) { return std::string(count, kGapFill); }

std::string TextField(const std::string& utf8) {
    const std::string bytes = EncodeMacJapanese(utf8);
    if (bytes.size() > kMaxFieldBytes) {
        throw std::runtime_error("text longer than 255 bytes in Mac Japanese: \"" + utf8 + "\"");
    }
    // A 4-byte encoding becomes 5 bytes: the prefix 4, then the bytes. The limit applies to the
    // encoded bytes, not to UTF-8 characters.
    return static_cast<char>(static_cast<unsigned char>(bytes.size())) + bytes;
}

std::size_t CharacterCount(const std::string& utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), one per character:
        // "04" counts 2, and so does a two-kanji code of six bytes.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

// The reader decides the tail's length from the decoded, untrimmed
// department code, so characters are counted, not bytes.
std::size_t SlipTailLength(const std::string& departmentCode) {
    return CharacterCount(departmentCode) == 2 ? kSlipLongTail : kSlipShortTail;
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    // Parent folders are created first; a bare file name has no parent to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close, so a failure while flushing the buffered bytes is reported as well.
    if (!out) throw std::runtime_error(Say(Message::DemoCannotWrite, {file.string()}));
}

template <typename Record, typename Encode>
void WriteRecords(const std::filesystem::path& file, const std::vector<Record>& records,
                  Encode encode) {
    std::string bytes;
    for (const Record& record : records) bytes += encode(record);
    WriteFile(file, bytes);
}

}  // namespace

std::string AccountRecordBytes(const AccountRecord& account) {
    return TextField(account.name) + TextField(account.classCode) + TextField(account.third) +
           Gap(kAccountGap);
}

std::string CarryForwardRecordBytes(const CarryForwardRecord& record) {
    const std::string amounts = TextField(record.debit) + TextField(record.credit);
    // The two amount fields share a fixed remainder after the name. Whatever they leave unused is
    // padded, so every carry-forward record has the same length.
    if (amounts.size() > kCarryForwardRemainder) {
        throw std::runtime_error("carry-forward amounts of \"" + record.name +
                                 "\" do not fit in 67 bytes");
    }
    return TextField(record.name) + amounts + Gap(kCarryForwardRemainder - amounts.size());
}

std::string SlipLineBytes(const SlipLine& line) {
    return TextField(line.date) + TextField(line.debitAmount) + Gap(kSlipGap) +
           TextField(line.debitAccount) + TextField(line.description) + TextField(line.supplement) +
           Gap(kSlipGap) + TextField(line.creditAccount) + TextField(line.creditAmount) +
           TextField(line.departmentCode) + Gap(SlipTailLength(line.departmentCode));
}

void WriteAccountList(const std::filesystem::path& file,
                      const std::vector<AccountRecord>& accounts) {
    WriteRecords(file, accounts, AccountRecordBytes);
}

void WriteCarryForwardFile(const std::filesystem::path& file,
                           const std::vector<CarryForwardRecord>& records) {
    WriteRecords(file, records, CarryForwardRecordBytes);
}

void WriteSlipFile(const std::filesystem::path& file, const std::vector<SlipLine>& lines) {
    WriteRecords(file, lines, SlipLineBytes);
}
