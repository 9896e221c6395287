#pragma once

// A copy of the program a test places where the built one cannot serve: in a
// folder with no books beside it, or one another user can enter.

#include <filesystem>
#include <system_error>

// Copies the executable and its Qt part (which it finds beside itself) into
// `folder`, made if missing, for any user to run; returns the copied executable, or an empty path
// with `error` set.
inline std::filesystem::path CopyProgramInto(const std::filesystem::path& folder,
                                             std::error_code& error) {
    namespace fs = std::filesystem;
    const fs::path library(MOTOTYOU_GUI_LIBRARY);
    const fs::path executable = folder / "mototyou";
    const auto replace = fs::copy_options::overwrite_existing;
    fs::create_directories(folder, error);
    if (!error) fs::copy_file(MOTOTYOU_EXECUTABLE, executable, replace, error);
    if (!error) fs::copy_file(library, folder / library.filename(), replace, error);
    // Any user may run the copy, whatever the umask or the built files' modes.
    for (const fs::path& path : {folder, executable, folder / library.filename()}) {
        if (!error) fs::permissions(path, fs::perms(0755), error);
    }
    return error ? fs::path() : executable;
}
