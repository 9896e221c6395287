#pragma once

// Runs the mototyou executable as a child process under conditions a test
// sets: its standard output, its environment, a memory cap, another user, a
// time limit. The child's stderr and stdout are collected in files of the
// test's folder.

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Where the child's standard output goes.
// Drained: a pipe whose bytes the parent counts and drops (for outputs too
// large to keep).
enum class StandardOutput { File, DiskFull, Closed, Drained };

struct ProgramSetup {
    std::string executable = MOTOTYOU_EXECUTABLE;
    std::vector<std::string> arguments;  // after the program's name
    std::filesystem::path folder;        // where stdout.txt and stderr.txt go
    StandardOutput out = StandardOutput::File;
    // Variables set ({"NAME", "value"}) or, with an empty value, unset.
    std::vector<std::pair<std::string, std::string>> environment;
    rlim_t addressSpace = 0;  // RLIMIT_AS in bytes; 0 for none
    rlim_t fileSize = 0;      // RLIMIT_FSIZE in bytes; 0 for none
    uid_t user = 0;           // runs as this user (and its group) unless 0
    gid_t group = 0;
    std::chrono::seconds timeLimit{60};
    // Called in the parent while the child runs, every few milliseconds,
    // with the child's id; the child is not waited for while it returns true.
    std::function<bool(pid_t)> whileRunning;
};

struct ProgramResult {
    bool hung = false;  // killed at the time limit
    bool exited = false;
    int status = -1;  // exit status, or the signal that ended it
    std::string out, err;
    long maxResidentKiB = 0;
    long long drainedBytes = 0;
};

inline std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

[[noreturn]] inline void ExecChild(const ProgramSetup& setup, int pipeEnd) {
    const std::string outFile = (setup.folder / "stdout.txt").string();
    const std::string errFile = (setup.folder / "stderr.txt").string();
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    dup2(err, 2);
    if (setup.out == StandardOutput::File) {
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        dup2(out, 1);
    } else if (setup.out == StandardOutput::DiskFull) {
        // Writing to the full device fails with ENOSPC; nothing is replaced.
        const int full = open("/dev/full", O_WRONLY);
        dup2(full, 1);
    } else if (setup.out == StandardOutput::Drained) {
        dup2(pipeEnd, 1);
    } else {
        close(1);
    }
    for (const auto& [name, value] : setup.environment) {
        if (value.empty()) {
            unsetenv(name.c_str());
        } else {
            setenv(name.c_str(), value.c_str(), 1);
        }
    }
    if (setup.addressSpace != 0) {
        const rlimit limit{setup.addressSpace, setup.addressSpace};
        setrlimit(RLIMIT_AS, &limit);
    }
    if (setup.fileSize != 0) {
        const rlimit limit{setup.fileSize, setup.fileSize};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // A signal that dumps core leaves no core file in the test's folder.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    if (setup.user != 0) {
        setgroups(0, nullptr);
        if (setgid(setup.group) != 0 || setuid(setup.user) != 0) _exit(125);
    }
    std::vector<char*> argv{const_cast<char*>(setup.executable.c_str())};
    for (const std::string& argument : setup.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(setup.executable.c_str(), argv.data());
    _exit(127);
}

inline ProgramResult RunProgram(const ProgramSetup& setup) {
    int ends[2] = {-1, -1};
    if (setup.out == StandardOutput::Drained) pipe2(ends, O_CLOEXEC);
    const pid_t child = fork();
    if (child == 0) ExecChild(setup, ends[1]);
    ProgramResult result;
    if (ends[1] >= 0) {
        close(ends[1]);
        fcntl(ends[0], F_SETFL, O_NONBLOCK);
    }
    const auto drain = [&] {
        char buffer[1 << 16];
        for (ssize_t n; ends[0] >= 0 && (n = read(ends[0], buffer, sizeof buffer)) > 0;) {
            result.drainedBytes += n;
        }
    };
    const auto deadline = std::chrono::steady_clock::now() + setup.timeLimit;
    int status = 0;
    rusage usage{};
    bool watching = static_cast<bool>(setup.whileRunning);
    while (true) {
        const pid_t done = wait4(child, &status, WNOHANG, &usage);
        drain();
        if (done == child) break;
        if (watching) watching = setup.whileRunning(child);
        if (std::chrono::steady_clock::now() > deadline) {
            result.hung = true;
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            break;
        }
        if (ends[0] >= 0) {
            pollfd ready{ends[0], POLLIN, 0};
            poll(&ready, 1, 2);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    drain();
    if (ends[0] >= 0) close(ends[0]);
    result.exited = WIFEXITED(status);
    result.status = result.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    result.maxResidentKiB = usage.ru_maxrss;
    result.out = ReadWhole(setup.folder / "stdout.txt");
    result.err = ReadWhole(setup.folder / "stderr.txt");
    return result;
}
