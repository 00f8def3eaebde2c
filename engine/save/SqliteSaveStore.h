#pragma once
// The save store the game uses: one SQLite file, every value loaded into memory when it opens, pending
// changes written at Save() in one transaction (WAL journal, synchronous NORMAL), so that a process killed
// at any moment leaves each Save() either wholly on disk or not at all. A write waits up to
// BusyTimeoutMs for another holder of the file (a backup or sync tool) before it fails.
//
// Open() never fails. The file must pass its checks (size against its pages, PRAGMA integrity_check, our
// table or nothing, each value against the checksum written with it); a damaged one is moved aside beside it
// as "<name>.damaged-YYYYMMDD-HHMMSS" and the last good copy ("<name>.backup", refreshed by SQLite's online
// backup after saves of a session whose file opened intact, at most once a minute, and when the store closes
// after writing) takes its place; only when neither can be used does the store start empty. One warning line
// names both files. Beside a last good copy, an empty file or one without our table is damaged too, and a
// session that began without values never replaces a copy that holds some.
//
// A file that cannot be opened for writing (read-only folder, full disk) is read read-only, so the player
// keeps their values; changes stay pending and every Save() tries again, writing them as soon as storage
// allows, without writing over values that changed in the file meanwhile. With no readable file at all the
// values live in memory under the same rules. Either way the player is told once (TakePlayerNotices). The
// same holds when storage fails later: the first failed Save() tells the player, the next ones retry
// quietly, reopening the file where the old connection cannot recover (a file deleted with its folder is
// made again with every value). A damaged file with no room for its last good copy is read from the copy
// until the copy can take its place. With a folder lock, nothing is written while the lock is not held.
// Destroying the store drops changes not yet saved.

#include "engine/save/CachedSaveStore.h"
#include "engine/save/SaveFolderLock.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

namespace SqliteSave {
class Connection;
}

// The name of the game's save file inside DefaultSaveFolder().
inline constexpr std::string_view SaveFileName = "save.db";

// The player-facing notices the store raises.
inline constexpr std::string_view CannotSaveNotice = "Progress cannot be saved right now";
inline constexpr std::string_view RestoredNotice = "Your save was damaged; the last good copy was restored";
inline constexpr std::string_view LostNotice = "Your save was damaged and could not be restored";

// $XDG_DATA_HOME/fendra when XDG_DATA_HOME holds an absolute path, else $HOME/.local/share/fendra when
// HOME is set and non-empty, else "fendra-save" in the current directory.
std::filesystem::path DefaultSaveFolder();

class SqliteSaveStore final : public CachedSaveStore {
public:
    static constexpr int BusyTimeoutMs = 2000;
    static constexpr std::chrono::seconds BackupInterval{60};

    // Creates the file (and its parent folders) when missing. Never throws and never returns null. The
    // store keeps `folderLock`, when given, for as long as it lives.
    static std::unique_ptr<SqliteSaveStore> Open(const std::filesystem::path& file,
                                                 std::unique_ptr<SaveFolderLock> folderLock = nullptr);
    // "<file>.backup", the last good copy.
    static std::filesystem::path BackupFileOf(const std::filesystem::path& file);
    ~SqliteSaveStore() override;

    // True while Save() reaches the file.
    bool IsPersistent() const { return _connection != nullptr; }
    // True when the values came from a file that could not be written when it was opened.
    bool IsReadOnly() const { return _readOnly; }
    // The file as opened, made absolute.
    const std::filesystem::path& File() const { return _file; }

protected:
    bool ReadyToWrite() override;
    bool WriteCommit(const SaveCommit& commit) override;

private:
    explicit SqliteSaveStore(std::filesystem::path file, std::unique_ptr<SaveFolderLock> folderLock);
    enum class RestoreResult { Restored, Unusable, CannotWrite };

    void Connect();
    void OpenWithoutWriting(const std::string& reason);
    // A damaged file moved aside, with no room for its last good copy: the values come from the copy,
    // read-only, and the copy takes the file's place at the first save that can write it.
    void ReadBackupUntilRestored(const std::string& damaged, const std::string& error);
    // Unusable: no copy, or a damaged one. CannotWrite: a good copy that storage cannot take now.
    RestoreResult RestoreBackup(std::string& problem) const;
    bool BackupHoldsValues() const;
    // The first failure of a session that could write: one error line and the player told; quiet after.
    void ReportWriteFailure(const std::string& reason);
    void RefreshBackup(bool closing);
    // Rows stored without a checksum are written again, with one, at the next commit.
    void RewriteUnchecked(const std::vector<std::string>& keys);

    std::filesystem::path _file;
    std::unique_ptr<SaveFolderLock> _folderLock;
    std::unique_ptr<SqliteSave::Connection> _connection;
    bool _readOnly = false;
    // The file opened intact this session, so a copy of it is a good one.
    bool _openedIntact = false;
    bool _writtenSinceBackup = false;
    // The file held no values when the session began, and the last good copy does: the copy stays as it is.
    bool _backupKept = false;
    // The player has been told that progress cannot be saved, and the log why; quiet until the file is
    // opened again for writing. A full disk comes and goes by the block as files around it grow and
    // shrink: telling the player at each turn would only repeat the message.
    bool _writeFailing = false;
    bool _restorePending = false;
    std::optional<std::chrono::steady_clock::time_point> _lastBackup;
};

} // namespace Engine
