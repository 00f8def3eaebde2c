#pragma once
// The real executable started in the background, its standard output and error sent to a file, for tests
// that act on a run while it plays (signals, a second copy, storage that fails under it).

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Fendra::Testing {

class BackgroundRun {
public:
    // `environment` holds NAME=value entries added for the run.
    BackgroundRun(const std::vector<std::string>& arguments, const std::filesystem::path& output,
                  const std::vector<std::string>& environment = {}) {
        std::vector<const char*> argv{FENDRA_EXECUTABLE};
        for (const std::string& argument : arguments) argv.push_back(argument.c_str());
        argv.push_back(nullptr);
        std::vector<const char*> envp;
        for (const std::string& entry : environment) envp.push_back(entry.c_str());
        for (char** entry = environ; *entry != nullptr; ++entry) envp.push_back(*entry);
        envp.push_back(nullptr);
        _pid = fork();
        if (_pid == 0) {
            if (std::freopen(output.c_str(), "w", stdout) == nullptr) _exit(126);
            dup2(STDOUT_FILENO, STDERR_FILENO);
            execve(FENDRA_EXECUTABLE, const_cast<char* const*>(argv.data()),
                   const_cast<char* const*>(envp.data()));
            _exit(127);
        }
    }
    ~BackgroundRun() {
        if (_pid > 0 && !_waited) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }
    BackgroundRun(const BackgroundRun&) = delete;
    BackgroundRun& operator=(const BackgroundRun&) = delete;

    void Signal(int signal) const { kill(_pid, signal); }
    // The exit code, or -signal when a signal ended it.
    int Wait() {
        int status = 0;
        waitpid(_pid, &status, 0);
        _waited = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

private:
    pid_t _pid = -1;
    bool _waited = false;
};

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Waits until the file holds `text`, for at most `seconds`.
inline bool WaitFor(const std::filesystem::path& file, const std::string& text, double seconds = 5) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (ReadAll(file).find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace Fendra::Testing
