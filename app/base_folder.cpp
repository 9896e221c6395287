/*
 * Finds and checks the base folder that holds the books. Every path it hands out goes through
 * FolderText, so callers get a normalised form ending in "/". FindBooksFolder tries --base first,
 * then the executable's folder, and only then the remembered folder. HoldsBooks counts a path it
 * cannot look at as present, while HoldsBooksFolders needs a folder that is really there.
 */
#include "base_folder.h"

#include <filesystem>
#include <system_error>

#include "messages.h"

namespace fs = std::filesystem;

namespace {

std::string FolderText(const fs::path& folder) {
    // lexically_normal tidies "a/./b" to "a/b" without touching the disk, and "/" is added only
    // when missing: "/x/books" and "/x/books/" both give "/x/books/", and an empty path gives "/".
    std::string path = folder.lexically_normal().string();
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

// Whether `path` is a `type`, or may be one: a path that cannot be looked at
// (a name too long, a folder that cannot be searched) is not surely missing.
bool MayBe(const fs::path& path, fs::file_type type) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // A missing path gives not_found and so false, whether or not an error is set; any other
    // failure leaves the type unknown, and that counts as a maybe.
    return error ? status.type() != fs::file_type::not_found : status.type() == type;
}

}  // namespace

std::string BasicPathFor(const std::string& baseOption) {
    // An empty option means no --base was given, so the executable's folder is used. fs::absolute
    // resolves a relative option against the current folder: "books" run from /home/u gives
    // "/home/u/books/".
    return baseOption.empty() ? ExecutableFolder() : FolderText(fs::absolute(baseOption));
}

std::string ExecutableFolder() {
    std::error_code error;
    // /proc/self/exe is Linux's link to the running binary; when it cannot be read, the current
    // folder is used instead.
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return FolderText(error ? fs::current_path() : executable.parent_path());
}

bool HoldsBooks(const std::string& folder) {
    const fs::path base(folder);
    // Either marker is enough; the account list must be a regular file and the data folder a
    // folder.
    return MayBe(base / "設定" / "勘定科目", fs::file_type::regular) ||
           MayBe(base / "振替伝票データ", fs::file_type::directory);
}

bool HoldsBooksFolders(const std::string& folder) {
    std::error_code error;
    const fs::path base(folder);
    // Unlike HoldsBooks, a path that cannot be looked at counts as absent here; the shared
    // error_code does not stop the second test from deciding.
    return fs::is_directory(base / "設定", error) ||
           fs::is_directory(base / "振替伝票データ", error);
}

std::optional<std::string> FindBooksFolder(const std::string& baseOption,
                                           const std::string& executableFolder,
                                           const std::function<std::string()>& remembered) {
    // --base is returned without checking for books; BooksFolderAtStart checks it afterwards.
    if (!baseOption.empty()) return BasicPathFor(baseOption);
    if (HoldsBooksFolders(executableFolder)) return FolderText(executableFolder);
    // remembered is called only here, after the two other sources have failed.
    const std::string folder = remembered();
    if (!folder.empty() && HoldsBooks(folder)) return FolderText(fs::absolute(folder));
    return std::nullopt;
}

std::string BaseFolderError(const std::string& baseOption) {
    std::error_code error;
    // An error from is_directory counts as "not a folder", so a --base that cannot be reached is
    // reported as well.
    if (baseOption.empty() || fs::is_directory(baseOption, error)) return {};
    return Say(Message::BaseNamesNoFolder, {baseOption});
}
