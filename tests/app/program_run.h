#pragma once

// Runs the mototyou executable as a child process under conditions a test
// sets: its standard output, its environment, a memory cap, another user, a
// time limit. The child's stderr and stdout are collected in files of the
// test's folder. A run in which the program never started fails the test.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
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
    std::filesystem::path executable = MOTOTYOU_EXECUTABLE;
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

// Says on the child's stderr which step failed and why (the errno `cause`),
// and ends the child with `status`: the program was never started.
[[noreturn]] inline void AbandonChild(int cause, const std::string& step, int status) {
    const std::string said = "cannot " + step + ": " + std::strerror(cause) + "\n";
    [[maybe_unused]] const ssize_t written = write(2, said.data(), said.size());
    _exit(status);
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
        if (setgid(setup.group) != 0 || setuid(setup.user) != 0) {
            const int cause = errno;
            AbandonChild(cause, "become user " + std::to_string(setup.user), 125);
        }
    }
    const std::string executable = setup.executable.string();
    std::vector<char*> argv{const_cast<char*>(executable.c_str())};
    for (const std::string& argument : setup.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(executable.c_str(), argv.data());
    const int cause = errno;
    AbandonChild(cause, "start " + executable, cause == ENOENT ? 127 : 126);
}

// The child's own 125, or 126 and 127 from exec or the dynamic loader: the
// exit is not the program's answer, whatever the test expects of it.
inline void ExpectStarted(const ProgramResult& result) {
    if (result.exited && result.status >= 125 && result.status <= 127) {
        ADD_FAILURE() << "the program could not be started (exit " << result.status
                      << "): " << result.err;
    }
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
    ExpectStarted(result);
    return result;
}
