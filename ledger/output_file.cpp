#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

#include "books_file.h"
#include "interrupt_cleanup.h"
#include "path_parts.h"

namespace {

// More links than this in a row is a loop, as the kernel counts them.
constexpr int kMostLinks = 40;

// What stands at a path that is not a regular file, as the reason it is not
// written over.
WriteFailure KindFailure(mode_t mode) {
    using Cause = WriteFailure::Cause;
    if (S_ISDIR(mode)) return {Cause::Folder, 0, {}, {}};
    if (S_ISFIFO(mode)) return {Cause::Fifo, 0, {}, {}};
    if (S_ISSOCK(mode)) return {Cause::Socket, 0, {}, {}};
    if (S_ISCHR(mode) || S_ISBLK(mode)) return {Cause::Device, 0, {}, {}};
    return {Cause::NotRegularFile, 0, {}, {}};
}

struct Target {
    std::string path;  // the regular file, or the name a new one takes
    bool exists = false;
    mode_t mode = 0;
    std::optional<WriteFailure> failure;
};

// Follows the symbolic links at the end of `path` to the name the file
// really has.
Target ResolveTarget(std::string path) {
    if (path.empty()) return {{}, false, 0, SystemFailure(ENOENT)};
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0) {
            if (errno == ENOENT) return {path, false, 0, {}};
            return {{}, false, 0, SystemFailure(errno)};
        }
        if (S_ISREG(status.st_mode)) return {path, true, status.st_mode & 07777, {}};
        if (!S_ISLNK(status.st_mode)) return {{}, false, 0, KindFailure(status.st_mode)};
        std::vector<char> link(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 255) +
                               1);
        const ssize_t size = readlink(path.c_str(), link.data(), link.size());
        if (size < 0) return {{}, false, 0, SystemFailure(errno)};
        const std::string next(link.data(), static_cast<std::size_t>(size));
        path = next.front() == '/' ? next : FolderOfPath(path) + "/" + next;
    }
    return {{}, false, 0, SystemFailure(ELOOP)};
}

// What stands at `path` itself: a symbolic link there counts as no file,
// to be replaced rather than followed.
Target TargetAtPath(const std::string& path) {
    if (path.empty()) return {{}, false, 0, SystemFailure(ENOENT)};
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return {path, false, 0, {}};
        return {{}, false, 0, SystemFailure(errno)};
    }
    if (S_ISREG(status.st_mode)) return {path, true, status.st_mode & 07777, {}};
    if (S_ISLNK(status.st_mode)) return {path, false, 0, {}};
    return {{}, false, 0, KindFailure(status.st_mode)};
}

Target FindTarget(const std::string& path, const OutputRules& rules) {
    return rules.replaceLink ? TargetAtPath(path) : ResolveTarget(path);
}

// Whether the user may write the file `path` leads to, asked of the kernel
// by opening it for writing (without creating or truncating anything): its
// permissions and the rules it applies to links (protected_symlinks) are
// those the shell would meet.
std::optional<WriteFailure> WriteRefusal(const std::string& path) {
    const int probe = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (probe >= 0) {
        close(probe);
        return std::nullopt;
    }
    if (errno == EACCES || errno == EPERM) {
        return WriteFailure{WriteFailure::Cause::WriteProtected, 0, {}, {}};
    }
    if (errno == EROFS) return SystemFailure(EROFS);
    // Nothing there yet, or a failure the write itself meets and tells.
    return std::nullopt;
}

// Why `path`, which leads to `target`, must not be written under `rules`.
std::optional<WriteFailure> Refusal(const std::string& path, const Target& target,
                                    const OutputRules& rules) {
    if (!rules.booksFolder.empty()) {
        if (const std::optional<std::string> file = BooksFileAt(rules.booksFolder, target.path)) {
            return WriteFailure{WriteFailure::Cause::BooksFile, 0, *file, {}};
        }
    }
    // A link that is replaced is not written through.
    if (rules.replaceLink && !target.exists) return std::nullopt;
    return WriteRefusal(path);
}

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string WriteErrorText(int errorNumber) {
    if (errorNumber == ENOSPC) return "disk full";
    return std::generic_category().message(errorNumber);
}

bool IsUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        if (length == 0 || i + length > bytes.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        }
        const auto second = static_cast<unsigned char>(length > 1 ? bytes[i + 1] : 0x80);
        // Overlong forms, surrogates and code points beyond U+10FFFF.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
            (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
            return false;
        }
        i += length;
    }
    return true;
}

OutputFile::OutputFile(const std::string& path, const OutputRules& rules) : rules_(rules) {
    const Target target = FindTarget(path, rules_);
    if (target.failure) {
        fail(*target.failure);
        return;
    }
    if (const std::optional<WriteFailure> refusal = Refusal(path, target, rules_)) {
        fail(*refusal);
        return;
    }
    target_ = target.path;
    targetExists_ = target.exists;
    targetMode_ = target.exists ? target.mode : NewFileMode();
    // A name that is not UTF-8 is kept out of the temporary name, which
    // writers that take text paths must be able to name.
    const std::string name = NameInPath(target_);
    std::string pattern =
        FolderOfPath(target_) + "/." + (IsUtf8(name) ? name : "mototyou") + ".XXXXXX";
    descriptor_ = mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor_ < 0 && errno == ENAMETOOLONG) {
        pattern = FolderOfPath(target_) + "/.mototyou.XXXXXX";
        descriptor_ = mkostemp(pattern.data(), O_CLOEXEC);
    }
    if (descriptor_ < 0) {
        fail(SystemFailure(errno));
        return;
    }
    temporary_ = pattern;
    cleanupSlot_ = RemoveOnInterrupt(temporary_.c_str());
}

OutputFile::~OutputFile() { removeTemporary(); }

bool OutputFile::write(std::string_view bytes) {
    if (descriptor_ < 0) return false;
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return fail(SystemFailure(count < 0 ? errno : ENOSPC));
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

bool OutputFile::commit() {
    if (temporary_.empty()) return false;
    if (fchmod(descriptor_, targetMode_) != 0) return fail(SystemFailure(errno));
    if (fsync(descriptor_) != 0) return fail(SystemFailure(errno));
    const int closed = close(descriptor_);
    descriptor_ = -1;
    if (closed != 0) return fail(SystemFailure(errno));
    // The target may have been put in place meanwhile: it must still be a
    // regular file, or nothing.
    const Target now = FindTarget(target_, rules_);
    if (now.failure) return fail(*now.failure);
    if (rename(temporary_.c_str(), target_.c_str()) != 0) return fail(SystemFailure(errno));
    ForgetOnInterrupt(cleanupSlot_);
    cleanupSlot_ = -1;
    temporary_.clear();
    return true;
}

bool OutputFile::fail(const WriteFailure& failure) {
    if (!failure_) failure_ = failure;
    removeTemporary();
    return false;
}

void OutputFile::removeTemporary() {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = -1;
    if (!temporary_.empty()) unlink(temporary_.c_str());
    ForgetOnInterrupt(cleanupSlot_);
    cleanupSlot_ = -1;
    temporary_.clear();
}
