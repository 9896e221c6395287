#include "base_folder.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string FolderText(const fs::path& folder) {
    std::string path = folder.lexically_normal().string();
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

}  // namespace

std::string BasicPathFor(const std::string& baseOption) {
    return baseOption.empty() ? ExecutableFolder() : FolderText(fs::absolute(baseOption));
}

std::string ExecutableFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return FolderText(error ? fs::current_path() : executable.parent_path());
}

bool HoldsBooks(const std::string& folder) {
    std::error_code error;
    const fs::path base(folder);
    return fs::is_regular_file(base / "設定" / "勘定科目", error) ||
           fs::is_directory(base / "振替伝票データ", error);
}

bool HoldsBooksFolders(const std::string& folder) {
    std::error_code error;
    const fs::path base(folder);
    return fs::is_directory(base / "設定", error) ||
           fs::is_directory(base / "振替伝票データ", error);
}

std::optional<std::string> FindBooksFolder(const std::string& baseOption,
                                           const std::string& executableFolder,
                                           const std::function<std::string()>& remembered) {
    if (!baseOption.empty()) return BasicPathFor(baseOption);
    if (HoldsBooksFolders(executableFolder)) return FolderText(executableFolder);
    const std::string folder = remembered();
    if (!folder.empty() && HoldsBooks(folder)) return FolderText(fs::absolute(folder));
    return std::nullopt;
}

std::string BaseFolderError(const std::string& baseOption) {
    std::error_code error;
    if (baseOption.empty() || fs::is_directory(baseOption, error)) return {};
    return "--base names no folder: " + baseOption;
}
