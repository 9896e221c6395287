#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "byte_buffer.h"

// A read-only byte stream over one data file. A missing file reads as an
// empty stream; so does one that cannot be read (a folder, a FIFO, a device,
// a link to nothing, no permission, an I/O error, beyond kLargestDataFile),
// and error() then says why. A read that runs past the end sets failed(): the
// caller drops the record it was reading.
//
// The whole file is read at construction and the file closed again; reads work
// on that copy. A read that runs past the end reads nothing, leaves the stream
// at its end (atEnd() is then true) and keeps failed() set, so no loop over the
// stream can run on or read past the end.
class RecordStream {
  public:
    explicit RecordStream(const std::filesystem::path& file);

    // A stream over a copy of `bytes` instead of a file (for sub-records and
    // tests).
    static RecordStream FromBytes(std::string_view bytes);
    // A stream over `bytes` themselves, which must outlive it: a second
    // reader of bytes another stream holds.
    static RecordStream Over(std::string_view bytes);

    // Moving keeps the bytes where they are; a copy would leave its reads
    // pointing into the original.
    RecordStream(RecordStream&&) = default;
    RecordStream& operator=(RecordStream&&) = default;
    RecordStream(const RecordStream&) = delete;
    RecordStream& operator=(const RecordStream&) = delete;

    // True once every byte has been read (or the file had none).
    bool atEnd() const;
    // True after a read or skip ran past the end of the file.
    bool failed() const { return failed_; }
    // Why the file could not be read ("Permission denied", "it is a FIFO");
    // empty when it was read or is missing.
    const std::string& error() const { return error_; }

    // One length-prefixed text field (a length byte, then that many bytes),
    // decoded from Mac Japanese, not trimmed. Empty text when it fails.
    std::string readText();
    // The same field's bytes as stored, undecoded; they stay valid as long
    // as the stream. Empty when it fails.
    std::string_view readTextBytes();
    // Skips a gap of `count` bytes without interpreting it.
    void skip(std::size_t count);
    // The next `count` bytes undecoded; empty when fewer are left (it fails).
    std::string readBytes(std::size_t count);

    std::size_t position() const { return position_; }
    // Moves to `position`, or to the end when the stream is shorter; it does
    // not fail by itself.
    void seek(std::size_t position);
    // Number of bytes in the stream.
    std::size_t size() const { return bytes_.size(); }
    // All the stream's bytes, valid as long as the stream.
    std::string_view bytes() const { return bytes_; }

  private:
    RecordStream() = default;
    // Marks the stream failed and moves it to its end.
    void fail();
    // True when `count` more bytes are left; fails the stream otherwise.
    bool take(std::size_t count);

    ByteBuffer owned_;  // the bytes, unless the stream is Over() others
    std::string_view bytes_;
    std::size_t position_ = 0;
    bool failed_ = false;
    std::string error_;
};

// The field readers run for every field of a month's slips, so they are
// inlined.
inline std::string_view RecordStream::readTextBytes() {
    if (!take(1)) return {};
    const auto length = static_cast<unsigned char>(bytes_[position_]);
    if (!take(1 + std::size_t{length})) return {};
    const std::string_view text(bytes_.data() + position_ + 1, length);
    position_ += 1 + std::size_t{length};
    return text;
}

inline bool RecordStream::atEnd() const { return position_ >= bytes_.size(); }

inline void RecordStream::seek(std::size_t position) {
    position_ = position < bytes_.size() ? position : bytes_.size();
}

inline void RecordStream::skip(std::size_t count) {
    if (take(count)) position_ += count;
}

inline bool RecordStream::take(std::size_t count) {
    if (failed_ || count > bytes_.size() - position_) {
        fail();
        return false;
    }
    return true;
}
