#pragma once
// One running game per save folder: an exclusive lock on a lock file beside the save. The system drops
// the lock when the process ends, however it ends, so a crashed game never leaves a folder locked.

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class SaveFolderLock {
public:
    // The lock on "<saveFile>.lock". Null when another process holds it, with `error` saying so. A folder
    // where the lock file cannot be made at all (read-only, missing) is not locked and not refused: the
    // store then cannot write there either.
    static std::unique_ptr<SaveFolderLock> Acquire(const std::filesystem::path& saveFile, std::string& error);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    bool IsHeld() const { return _fd >= 0; }

private:
    explicit SaveFolderLock(int fd) : _fd(fd) {}
    int _fd;
};

} // namespace Engine
