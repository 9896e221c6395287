#include "record_stream.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "mac_japanese.h"

namespace {

// Reads the file's bytes into `owned` and returns them, or none when it is
// not a readable regular file. Checking the kind first keeps folders, FIFOs
// and devices from being opened at all.
std::string_view ReadFileBytes(const std::filesystem::path& file, ByteBuffer& owned) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return {};
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    if (size <= 0) return {};
    owned = ByteBuffer(static_cast<std::size_t>(size));
    if (owned.data() == nullptr) return {};
    in.seekg(0);
    in.read(owned.data(), size);
    if (in.bad()) return {};
    // A file cut short while it is read keeps what could be read.
    return {owned.data(), static_cast<std::size_t>(in.gcount())};
}

}  // namespace

RecordStream::RecordStream(const std::filesystem::path& file)
    : bytes_(ReadFileBytes(file, owned_)) {}

RecordStream RecordStream::FromBytes(std::string_view bytes) {
    RecordStream stream;
    stream.owned_ = ByteBuffer(bytes.size());
    if (stream.owned_.data() == nullptr) return stream;
    std::copy(bytes.begin(), bytes.end(), stream.owned_.data());
    stream.bytes_ = std::string_view(stream.owned_.data(), bytes.size());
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
