#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "byte_buffer.h"

// Reading a file that may be anything: a FIFO, a device, a folder, a link
// that names nothing, a file that cannot be read or is absurdly large. A file
// that is missing is not an error; every other failure is one, named so the
// user can see it.

// The largest data file that is read: a busy month of 50,000 slip lines is
// 4 MB, and a larger one is damaged or not a data file at all. Reading no
// more keeps what a job holds of one month within this much memory.
inline constexpr std::size_t kLargestDataFile = std::size_t{128} << 20;

struct ReadOutcome {
    std::size_t size = 0;  // bytes read into the buffer
    std::string error;     // why the file could not be read; empty when it was
};

// Why `file` could not be opened for reading, given open()'s errno: empty
// when it is simply missing, "the link names nothing" for a symbolic link to
// nothing, else the system's text ("Permission denied").
std::string OpenErrorText(const std::string& file, int errorNumber);

// Reads the regular file open at `descriptor` (opened with O_NONBLOCK, which
// this clears) into `buffer`, at most `largest` bytes: a file that is not
// regular, or larger ("it is larger than 128 MiB"), is an error and none of
// it is read.
ReadOutcome ReadOpenedFile(int descriptor, std::size_t largest, ByteBuffer& buffer);

// The whole content of the regular file `file` when it has at most `largest`
// bytes; nothing when it is missing, unreadable, of another kind or larger.
std::optional<std::string> ReadSmallFile(const std::string& file, std::size_t largest);

// "cannot read FILE: REASON".
std::string CannotReadText(const std::string& file, const std::string& reason);
