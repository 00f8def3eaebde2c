#pragma once
// One running game per save folder: an exclusive lock on a lock file beside the save. The system drops
// the lock when the process ends, however it ends, so a crashed game never leaves a folder locked.
//
// The lock file sits beside the save file's real path, its symbolic links followed, so that a save
// reached through a link from another folder is the same save, under the same lock.

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class SaveFolderLock {
public:
    // The lock on "<real path of saveFile>.lock". Null when another process holds it, with `error` saying
    // so. A folder where the lock file cannot be made at all (read-only, missing) is not refused: the lock
    // is then not held, and the store does not write until Hold() takes it.
    static std::unique_ptr<SaveFolderLock> Acquire(const std::filesystem::path& saveFile, std::string& error);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    bool IsHeld() const { return _fd >= 0; }
    // True when this process holds the lock on the file now at the lock's path: takes it when it could
    // not be taken before, and again when that file was replaced or deleted (the folder deleted and made
    // again). False while the file cannot be made or another process holds it.
    bool Hold();

    const std::filesystem::path& LockFile() const { return _lockFile; }

private:
    explicit SaveFolderLock(std::filesystem::path lockFile) : _lockFile(std::move(lockFile)) {}
    enum class Result { Held, HeldElsewhere, Unavailable };
    Result TryLock();

    std::filesystem::path _lockFile;
    int _fd = -1;
};

// The file's path with every symbolic link on its way followed, the file itself included, even where
// its target does not exist yet.
std::filesystem::path RealPathOf(const std::filesystem::path& file);

} // namespace Engine
