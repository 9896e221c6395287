#pragma once

// Runs of the program as another user (nobody). That user must be able to
// enter every folder above the program it starts and above the books it
// reads, which a checkout in root's home or under a `mktemp -d` folder does
// not allow. So the program, with its Qt part, is copied into a folder of the
// test's own under a temporary folder every user can enter, and the test
// writes its books there too. The run's own temporary files (Qt's runtime
// folder among them) go in a folder of it that every user may write.

#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "program_copy.h"
#include "program_run.h"

class OtherUserRun {
  public:
    OtherUserRun() { unavailable_ = Prepare(); }
    ~OtherUserRun() {
        std::error_code error;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, error);
    }
    OtherUserRun(const OtherUserRun&) = delete;
    OtherUserRun& operator=(const OtherUserRun&) = delete;

    // Why the program cannot be run as another user here; empty when it can.
    const std::string& unavailable() const { return unavailable_; }
    // The test's own folder, which every user can enter: its books go here.
    const std::filesystem::path& folder() const { return folder_; }
    // Starts the copy as the other user.
    ProgramSetup Setup() const {
        ProgramSetup setup;
        setup.executable = executable_;
        setup.environment = {{"TMPDIR", TemporaryFolder().string()}};
        setup.user = user_;
        setup.group = group_;
        return setup;
    }

  private:
    std::string Prepare() {
        if (geteuid() != 0) return "needs root to run the program as another user";
        const passwd* nobody = getpwnam("nobody");
        if (nobody == nullptr) return "needs a user nobody";
        user_ = nobody->pw_uid;
        group_ = nobody->pw_gid;
        const std::filesystem::path parent = TemporaryFolderForEveryone();
        if (parent.empty()) return "no temporary folder (TMPDIR, /tmp) every user can enter";
        std::string pattern = (parent / "other-user-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            return "cannot make a folder in " + parent.string() + ": " + std::strerror(errno);
        }
        folder_ = pattern;
        return PlaceProgram();
    }

    std::string PlaceProgram() {
        namespace fs = std::filesystem;
        std::error_code error;
        fs::permissions(folder_, fs::perms(0755), error);
        if (!error) executable_ = CopyProgramInto(folder_ / "bin", error);
        if (!error) fs::create_directory(TemporaryFolder(), error);
        if (!error)
            fs::permissions(TemporaryFolder(), fs::perms::all | fs::perms::sticky_bit, error);
        if (!error) return "";
        return "cannot place the program in " + folder_.string() + ": " + error.message();
    }

    std::filesystem::path TemporaryFolder() const { return folder_ / "tmp"; }

    // TMPDIR's folder or else /tmp, whichever every user can enter and run
    // programs from; empty when neither.
    static std::filesystem::path TemporaryFolderForEveryone() {
        std::error_code error;
        const std::filesystem::path fromEnvironment = std::filesystem::temp_directory_path(error);
        for (const std::filesystem::path& candidate :
             {fromEnvironment, std::filesystem::path("/tmp")}) {
            if (!candidate.empty() && EveryoneCanRunFrom(candidate)) return candidate;
        }
        return {};
    }

    // Whether every folder from the root down to `folder` lets others enter,
    // and its file system lets programs run.
    static bool EveryoneCanRunFrom(const std::filesystem::path& folder) {
        std::error_code error;
        std::filesystem::path path = std::filesystem::canonical(folder, error);
        struct statvfs fileSystem {};
        if (error || statvfs(path.c_str(), &fileSystem) != 0) return false;
        if ((fileSystem.f_flag & ST_NOEXEC) != 0) return false;
        for (;; path = path.parent_path()) {
            struct stat status {};
            if (stat(path.c_str(), &status) != 0 || (status.st_mode & S_IXOTH) == 0) return false;
            if (path == path.root_path()) return true;
        }
    }

    std::string unavailable_;
    std::filesystem::path folder_;
    std::filesystem::path executable_;
    uid_t user_ = 0;
    gid_t group_ = 0;
};
