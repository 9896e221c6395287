#include "books_file.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include "path_parts.h"

namespace {

const char* const kSettingsFolder = "設定";
const char* const kSettingsFiles[] = {"勘定科目", "元帳プリンター設定", "会社名"};
const char* const kDataFolder = "振替伝票データ";
// The data tree is 振替伝票データ/YYYY/files; a deeper or looping tree
// (folders linked into themselves) is walked this far and no further.
constexpr int kDeepestDataFolder = 4;
constexpr int kMostDataEntries = 200'000;

struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const Identity&) const = default;
};

// What `path` leads to, links followed; nothing when it leads nowhere.
std::optional<Identity> IdentityOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

// Calls `visit` with each entry of the data tree under `folder` (its path
// relative to the books folder, and what it leads to) until `visit` returns
// true; true then.
bool WalkDataTree(const std::string& folder, const std::string& relative, int depth, int& entries,
                  const std::function<bool(const std::string&, const Identity&, bool)>& visit) {
    if (depth > kDeepestDataFolder) return false;
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) return false;
    bool found = false;
    while (!found && ++entries <= kMostDataEntries) {
        const dirent* entry = readdir(listing);
        if (entry == nullptr) break;
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = folder + "/" + name;
        struct stat status {};
        if (stat(path.c_str(), &status) != 0) continue;
        const bool isFolder = S_ISDIR(status.st_mode);
        found = visit(relative + "/" + name, {status.st_dev, status.st_ino}, isFolder) ||
                (isFolder && WalkDataTree(path, relative + "/" + name, depth + 1, entries, visit));
    }
    closedir(listing);
    return found;
}

// The books' name of the file that is `file`.
std::optional<std::string> BooksFileThatIs(const std::string& basicPath, const Identity& file) {
    for (const char* name : kSettingsFiles) {
        const std::string relative = std::string(kSettingsFolder) + "/" + name;
        if (IdentityOf(basicPath + relative) == file) return relative;
    }
    std::optional<std::string> found;
    int entries = 0;
    WalkDataTree(basicPath + kDataFolder, kDataFolder, 1, entries,
                 [&](const std::string& relative, const Identity& entry, bool) {
                     if (entry == file) found = relative;
                     return found.has_value();
                 });
    return found;
}

// The books' name a new file `name` in the folder that is `folder` takes.
std::optional<std::string> BooksFileNamed(const std::string& basicPath, const Identity& folder,
                                          const std::string& name) {
    if (IdentityOf(basicPath + kSettingsFolder) == folder) {
        for (const char* settingsFile : kSettingsFiles) {
            if (name == settingsFile) return std::string(kSettingsFolder) + "/" + name;
        }
        return std::nullopt;
    }
    if (IdentityOf(basicPath + kDataFolder) == folder) return std::string(kDataFolder) + "/" + name;
    std::optional<std::string> found;
    int entries = 0;
    WalkDataTree(basicPath + kDataFolder, kDataFolder, 1, entries,
                 [&](const std::string& relative, const Identity& entry, bool isFolder) {
                     if (isFolder && entry == folder) found = relative + "/" + name;
                     return found.has_value();
                 });
    return found;
}

}  // namespace

std::optional<std::string> BooksFileAt(const std::string& basicPath,
                                       const std::string& outputPath) {
    if (basicPath.empty() || outputPath.empty()) return std::nullopt;
    if (const std::optional<Identity> file = IdentityOf(outputPath)) {
        return BooksFileThatIs(basicPath, *file);
    }
    if (errno != ENOENT) return std::nullopt;
    const std::string name = NameInPath(outputPath);
    const std::optional<Identity> folder = IdentityOf(FolderOfPath(outputPath));
    if (name.empty() || !folder) return std::nullopt;
    return BooksFileNamed(basicPath, *folder, name);
}
