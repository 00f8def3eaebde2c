#pragma once
// Runs a shell command, as the end-to-end tests run the real executable, and keeps what it printed.

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace Fendra::Testing {

struct RunResult {
    int exitCode = -1;
    std::string output; // standard output and standard error together
};

inline RunResult RunCommand(const std::string& command) {
    RunResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace Fendra::Testing
