/*
 * Takes an flock on a file named after the save's real path and keeps the descriptor open for as
 * long as the lock is held. Acquire and Hold both go through TryLock, which separates a lock held
 * elsewhere from one that cannot be made; only the first makes Acquire return null.
 */
#include "engine/save/SaveFolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Links are followed by hand at the last step, which weakly_canonical leaves alone when its target is
// missing; the bound stops a loop of links.
constexpr int MaxLinks = 40;

} // namespace

fs::path RealPathOf(const fs::path& file) {
    std::error_code ec;
    fs::path path = fs::absolute(file, ec);
    if (ec) path = file;
    for (int i = 0; i < MaxLinks && fs::is_symlink(fs::symlink_status(path, ec)); ++i) {
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) break;
        // A relative target counts from the link's own folder: /a/save linking to ../b/save
        // becomes /a/../b/save, tidied below.
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    const fs::path real = fs::weakly_canonical(path, ec);
    return ec ? path.lexically_normal() : real;
}

std::unique_ptr<SaveFolderLock> SaveFolderLock::Acquire(const fs::path& saveFile, std::string& error) {
    std::error_code ec;
    if (const auto folder = saveFile.parent_path(); !folder.empty()) fs::create_directories(folder, ec);
    std::unique_ptr<SaveFolderLock> lock(new SaveFolderLock(RealPathOf(saveFile).string() + ".lock"));
    if (lock->TryLock() == Result::HeldElsewhere) {
        error = "another copy of the game is using the save folder " + saveFile.parent_path().string();
        return nullptr;
    }
    return lock;
}

SaveFolderLock::~SaveFolderLock() {
    if (_fd >= 0) ::close(_fd);
}

bool SaveFolderLock::Hold() { return TryLock() == Result::Held; }

SaveFolderLock::Result SaveFolderLock::TryLock() {
    if (_fd >= 0) {
        struct stat held {};
        struct stat there {};
        // The lock belongs to the opened file, not its name. A different device or inode at the
        // path means the file was replaced, so the old lock no longer guards it.
        if (::fstat(_fd, &held) == 0 && ::stat(_lockFile.c_str(), &there) == 0 &&
            held.st_dev == there.st_dev && held.st_ino == there.st_ino) {
            return Result::Held;
        }
        ::close(_fd);
        _fd = -1;
    }
    int fd = ::open(_lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // An existing file that cannot be opened for writing can still be locked through a read-only
    // descriptor.
    if (fd < 0) fd = ::open(_lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Result::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept before close, which may overwrite errno.
        const int reason = errno;
        ::close(fd);
        return reason == EWOULDBLOCK ? Result::HeldElsewhere : Result::Unavailable;
    }
    _fd = fd;
    return Result::Held;
}

} // namespace Engine
