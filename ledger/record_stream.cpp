#include "record_stream.h"

#include <fstream>
#include <system_error>

#include "mac_japanese.h"

namespace {

// The file's bytes, or none when it is not a readable regular file. Checking
// the kind first keeps folders, FIFOs and devices from being opened at all.
std::vector<char> FileBytes(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return {};
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    if (size <= 0) return {};
    std::vector<char> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(bytes.data(), size);
    if (in.bad()) return {};
    // A file cut short while it is read keeps what could be read.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace

RecordStream::RecordStream(const std::filesystem::path& file)
    : owned_(FileBytes(file)), bytes_(owned_.data(), owned_.size()) {}

RecordStream RecordStream::FromBytes(std::string_view bytes) {
    RecordStream stream;
    stream.owned_.assign(bytes.begin(), bytes.end());
    stream.bytes_ = std::string_view(stream.owned_.data(), stream.owned_.size());
    return stream;
}

RecordStream RecordStream::Over(std::string_view bytes) {
    RecordStream stream;
    stream.bytes_ = bytes;
    return stream;
}

bool RecordStream::atEnd() const { return position_ >= bytes_.size(); }

std::string RecordStream::readText() { return DecodeMacJapanese(readTextBytes()); }

std::string RecordStream::readBytes(std::size_t count) {
    if (!take(count)) return {};
    std::string bytes(bytes_.substr(position_, count));
    position_ += count;
    return bytes;
}

void RecordStream::seek(std::size_t position) {
    position_ = position < bytes_.size() ? position : bytes_.size();
}

void RecordStream::fail() {
    failed_ = true;
    position_ = bytes_.size();
}

