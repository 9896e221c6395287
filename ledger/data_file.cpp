/*
 * Reads a data file without being caught by what the path may really be, and turns each failure
 * into text the user can read. ReadSmallFile opens the file without blocking, then ReadOpenedFile
 * checks the descriptor with fstat before it reads anything: only a regular file no larger than
 * the limit is read, in a loop that keeps whatever is there. OpenErrorText treats a missing file
 * as no error at all.
 */
#include "data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "messages.h"

namespace {

// Names the kind that fstat reports for a descriptor that is not a regular file; any kind not
// tested here gets the generic message.
std::string KindText(mode_t mode) {
    if (S_ISDIR(mode)) return Say(Message::ReadFolder);
    if (S_ISFIFO(mode)) return Say(Message::ReadFifo);
    if (S_ISSOCK(mode)) return Say(Message::ReadSocket);
    if (S_ISCHR(mode) || S_ISBLK(mode)) return Say(Message::ReadDevice);
    return Say(Message::ReadNotRegularFile);
}

std::string SystemText(int errorNumber) { return std::generic_category().message(errorNumber); }

// "128 MiB", "64 KiB", or the bytes of a size that is neither.
std::string SizeText(std::size_t bytes) {
    // Only exact multiples get a unit, and MiB is tested first: 128 << 20 gives "128 MiB" and not
    // "131072 KiB", 2048 gives "2 KiB", and 1000 gives the byte count.
    if (bytes % (std::size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes % (std::size_t{1} << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return Say(Message::ByteCount, {std::to_string(bytes)});
}

}  // namespace

std::string OpenErrorText(const std::string& file, int errorNumber) {
    // ENOENT or ENOTDIR means missing, which gives empty text, unless lstat (which does not follow
    // links) finds that the path itself is a symbolic link whose target is missing.
    if (errorNumber == ENOENT || errorNumber == ENOTDIR) {
        struct stat status {};
        const bool link = lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
        return link ? Say(Message::ReadLinkNamesNothing) : std::string();
    }
    return SystemText(errorNumber);
}

ReadOutcome ReadOpenedFile(int descriptor, std::size_t largest, ByteBuffer& buffer) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return {0, SystemText(errno)};
    if (!S_ISREG(status.st_mode)) return {0, KindText(status.st_mode)};
    // The file was opened with O_NONBLOCK so that opening a FIFO would not wait; clearing the flag
    // makes the reads below ordinary blocking reads.
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return {0, SystemText(errno)};
    }
    // The size is refused before any buffer is allocated, so an oversized file costs no memory and
    // none of it is read.
    if (status.st_size < 0 || static_cast<unsigned long long>(status.st_size) > largest) {
        return {0, Say(Message::ReadTooLarge, {SizeText(largest)})};
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    // An empty file gives size 0 and no error, and the buffer is left as it was.
    if (size == 0) return {};
    buffer = ByteBuffer(size);
    if (buffer.data() == nullptr) return {0, SystemText(ENOMEM)};
    std::size_t done = 0;
    // A file cut short while it is read keeps what could be read.
    while (done < size) {
        const ssize_t count = read(descriptor, buffer.data() + done, size - done);
        // An interrupted read is retried; a read of 0 means the file shrank, so the loop ends and
        // `done` stays below the size fstat gave.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return {0, SystemText(errno)};
        if (count == 0) break;
        done += static_cast<std::size_t>(count);
    }
    return {done, {}};
}

std::optional<std::string> ReadSmallFile(const std::string& file, std::size_t largest) {
    // O_NOCTTY keeps a terminal device from becoming the controlling terminal, and O_CLOEXEC keeps
    // the descriptor out of child processes.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    ByteBuffer buffer;
    const ReadOutcome read = ReadOpenedFile(descriptor, largest, buffer);
    close(descriptor);
    if (!read.error.empty()) return std::nullopt;
    // The buffer of an empty file is never filled, so a null data pointer is turned into an empty
    // string rather than used as a source.
    return std::string(buffer.data() == nullptr ? "" : buffer.data(), read.size);
}

std::string CannotReadText(const std::string& file, const std::string& reason) {
    return Say(Message::CannotRead, {file, reason});
}
