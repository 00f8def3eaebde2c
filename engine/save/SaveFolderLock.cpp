#include "engine/save/SaveFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace Engine {

std::unique_ptr<SaveFolderLock> SaveFolderLock::Acquire(const std::filesystem::path& saveFile,
                                                        std::string& error) {
    std::error_code ec;
    if (const auto folder = saveFile.parent_path(); !folder.empty())
        std::filesystem::create_directories(folder, ec);
    const std::string lockFile = saveFile.string() + ".lock";
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::unique_ptr<SaveFolderLock>(new SaveFolderLock(-1));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK) {
            error = "another copy of the game is using the save folder " + saveFile.parent_path().string();
            return nullptr;
        }
        return std::unique_ptr<SaveFolderLock>(new SaveFolderLock(-1));
    }
    return std::unique_ptr<SaveFolderLock>(new SaveFolderLock(fd));
}

SaveFolderLock::~SaveFolderLock() {
    if (_fd >= 0) ::close(_fd);
}

} // namespace Engine
