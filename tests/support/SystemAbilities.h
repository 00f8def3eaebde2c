#pragma once
// What the system under the tests can do. A WebAssembly build run by node has one process, one thread,
// file locks that lock nothing and no named pipes; tests that need these skip themselves there.

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace Fendra::Testing {

// Whether a second exclusive lock on a locked file is refused.
inline bool FileLocksHold() {
    char path[] = "/tmp/fendra-lock-probe-XXXXXX";
    const int first = mkstemp(path);
    if (first < 0) return false;
    const int second = open(path, O_RDWR);
    const bool holds =
        flock(first, LOCK_EX | LOCK_NB) == 0 && second >= 0 && flock(second, LOCK_EX | LOCK_NB) != 0;
    if (second >= 0) close(second);
    close(first);
    std::remove(path);
    return holds;
}

// Whether named pipes behave as on Linux: one is known as a pipe, one without a writer reads as ended,
// and a byte written into one reaches its reader.
inline bool NamedPipesWork() {
    const std::string path = "/tmp/fendra-pipe-probe-" + std::to_string(getpid());
    if (mkfifo(path.c_str(), 0600) != 0) return false;
    std::error_code unknown;
    if (!std::filesystem::is_fifo(path, unknown)) {
        std::remove(path.c_str());
        return false;
    }
    char byte = 'x';
    const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    const bool endsWithoutWriter = reader >= 0 && read(reader, &byte, 1) == 0;
    const int writer = endsWithoutWriter ? open(path.c_str(), O_WRONLY | O_NONBLOCK) : -1;
    const bool works = writer >= 0 && write(writer, &byte, 1) == 1 && read(reader, &byte, 1) == 1;
    if (writer >= 0) close(writer);
    if (reader >= 0) close(reader);
    std::remove(path.c_str());
    return works;
}

inline bool ThreadsRun() {
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

} // namespace Fendra::Testing
