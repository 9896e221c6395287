/*
 * Fills a FileStamp from one stat call, taking nanosecond modification and status-change times so
 * a rewrite within a second shows.
 */
#include "file_stamp.h"

#include <sys/stat.h>

std::optional<FileStamp> StampOfFile(const std::string& path) {
    struct stat status {};
    if (path.empty() || stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileStamp{status.st_size,        status.st_mtim.tv_sec,  status.st_mtim.tv_nsec,
                     status.st_ctim.tv_sec, status.st_ctim.tv_nsec, status.st_dev,
                     status.st_ino};
}
