#pragma once

// Running a shell command from a test and reading what it printed.

#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

// `text` in single quotes for the shell (the tests' paths hold none).
inline std::string Quoted(const std::string& text) { return "'" + text + "'"; }

struct ShellRun {
    int status = -1;  // the exit status; -1 when it did not exit
    std::string out;  // its standard output
};

// Runs `command` with /bin/sh and waits for it.
inline ShellRun RunShell(const std::string& command) {
    ShellRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// What `command` prints on its standard output.
inline std::string Output(const std::string& command) { return RunShell(command).out; }

// `text` without any white space, ideographic spaces included: a PDF's pages
// draw many texts character by character, which pdftotext spaces apart.
inline std::string WithoutWhiteSpace(std::string_view text) {
    std::string compact;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "\u3000") == 0) {
            i += 2;
        } else if (!std::isspace(static_cast<unsigned char>(text[i]))) {
            compact += text[i];
        }
    }
    return compact;
}
