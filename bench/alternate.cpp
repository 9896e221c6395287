// alternate RUNS COMMAND_A... -- COMMAND_B...: runs the two commands by
// turns, RUNS times each, their output thrown away, and prints the median
// and fastest wall time of each and the ratio of the medians (A / B). Taking
// turns puts both under the same conditions of a machine whose load changes.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Command = std::vector<char*>;

// Milliseconds from start to exit; exits the tool when the command fails.
double Run(Command& command) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        execvp(command[0], command.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "alternate: %s failed\n", command[0]);
        std::exit(1);
    }
    return elapsed.count();
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

void Report(const char* label, Command& command, const std::vector<double>& times) {
    std::printf("%s: median %.1f ms, fastest %.1f ms  (%s)\n", label, Median(times),
                *std::min_element(times.begin(), times.end()), command[0]);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
    Command a, b;
    Command* filling = &a;
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--" && filling == &a) {
            filling = &b;
        } else {
            filling->push_back(argv[i]);
        }
    }
    if (runs < 1 || a.empty() || b.empty()) {
        std::fprintf(stderr, "usage: alternate RUNS COMMAND_A... -- COMMAND_B...\n");
        return 2;
    }
    a.push_back(nullptr);
    b.push_back(nullptr);
    Run(a);  // once each first, so that both start from warm caches
    Run(b);
    std::vector<double> timesA, timesB;
    for (int run = 0; run < runs; ++run) {
        timesA.push_back(Run(a));
        timesB.push_back(Run(b));
    }
    Report("A", a, timesA);
    Report("B", b, timesB);
    std::printf("ratio A / B of the medians: %.3f\n", Median(timesA) / Median(timesB));
    return 0;
}
