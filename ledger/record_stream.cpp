#include "record_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "data_file.h"
#include "mac_japanese.h"

namespace {

// Reads the file's bytes into `owned` and returns them; none when it is
// missing or cannot be read, `error` then saying why unless it is missing.
// The file is opened without waiting (a FIFO or a device put in its place
// would block the open for ever) and only then is what was opened looked at,
// so nothing can be swapped in between the look and the read.
std::string_view ReadFileBytes(const std::string& file, ByteBuffer& owned, std::string& error) {
    if (file.empty()) return {};
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        error = OpenErrorText(file, errno);
        return {};
    }
    const ReadOutcome read = ReadOpenedFile(descriptor, kLargestDataFile, owned);
    close(descriptor);
    error = read.error;
    return {owned.data(), read.size};
}

}  // namespace

// The bytes are read in the body: error_ is declared after them.
RecordStream::RecordStream(const std::filesystem::path& file) {
    bytes_ = ReadFileBytes(file.native(), owned_, error_);
}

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

std::string RecordStream::readText() { return DecodeMacJapanese(readTextBytes()); }

std::string RecordStream::readBytes(std::size_t count) {
    if (!take(count)) return {};
    std::string bytes(bytes_.substr(position_, count));
    position_ += count;
    return bytes;
}

void RecordStream::fail() {
    failed_ = true;
    position_ = bytes_.size();
}
