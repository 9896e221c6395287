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

std::string BaseFolderError(const std::string& baseOption) {
    std::error_code error;
    if (baseOption.empty() || fs::is_directory(baseOption, error)) return {};
    return "--base names no folder: " + baseOption;
}
