#pragma once

#include <optional>
#include <string>

// What identifies a file's content without reading it: a file whose stamp is
// unchanged need not be read again.
struct FileStamp {
    long long size = 0;
    long long modifiedSeconds = 0;
    long long modifiedNanoseconds = 0;
    long long changedSeconds = 0;
    long long changedNanoseconds = 0;
    unsigned long long device = 0;
    unsigned long long inode = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at `path` (size, modification and status-change
// time, device and inode); nothing when there is no file there.
std::optional<FileStamp> StampOfFile(const std::string& path);
