#pragma once
// What the system under the tests can do. A WebAssembly build run by node has one process, one thread
// and file locks that lock nothing; tests that need these skip themselves there.

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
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

inline bool ThreadsRun() {
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

} // namespace Fendra::Testing
