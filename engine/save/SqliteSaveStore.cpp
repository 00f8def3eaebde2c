/*
 * Serves saved values from memory and commits changes to one SQLite file, with a last good copy
 * beside it. Opening loads the values; a damaged file is moved aside and the copy put in its
 * place. Where the file cannot be written, the store works from memory or a read-only load, and
 * ReadyToWrite later tries to connect again. WriteCommit uses the connection without testing it,
 * so ReadyToWrite must have returned true first. A successful commit may refresh the copy, and
 * closing the store tries once more. The flags _writeFailing, _restorePending, _openedIntact and
 * _backupKept carry what happened at opening into those later steps.
 */
#include "engine/save/SqliteSaveStore.h"

#include "engine/log/Debug.h"
#include "engine/save/SqliteSaveConnection.h"

#include <cstdlib>
#include <ctime>
#include <exception>
#include <sqlite3.h>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;

using SqliteSave::Connection;
using SqliteSave::OpenedValues;
using SqliteSave::OpenProblem;
using SqliteSave::WalHasFrames;

// A free name beside the file: "<file>.damaged-YYYYMMDD-HHMMSS", then "...-2", "...-3" when taken.
fs::path DamagedName(const fs::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32] = "";
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = file.string() + ".damaged-" + stamp;
    std::error_code ec;
    std::string candidate = base;
    // A rename replaces an existing target silently, so a name counts as taken when either the
    // file or its -wal is there. symlink_status also sees a link whose target is gone.
    for (int counter = 2; fs::exists(fs::symlink_status(candidate, ec)) ||
                          fs::exists(fs::symlink_status(candidate + "-wal", ec));
         ++counter) {
        candidate = base + "-" + std::to_string(counter);
    }
    return candidate;
}

constexpr const char* CompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// Which of the file's companions exist now, in the order of CompanionSuffixes.
std::vector<bool> ExistingCompanions(const fs::path& file) {
    std::vector<bool> existing;
    std::error_code ec;
    for (const char* suffix : CompanionSuffixes) existing.push_back(fs::exists(file.string() + suffix, ec));
    return existing;
}

// Moves the file and the companions it had (hadCompanions) to target; companions that only checking the
// file made are removed. A companion left behind would be read with the fresh file, so failing to move
// one fails the whole move.
bool MoveAside(const fs::path& file, const fs::path& target, const std::vector<bool>& hadCompanions,
               std::string& error) {
    std::error_code ec;
    // The main file goes first: if this fails, nothing has moved and the save is still whole in
    // its place. A failure further down does not move it back.
    fs::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    for (std::size_t i = 0; i < std::size(CompanionSuffixes); ++i) {
        const fs::path companion = file.string() + CompanionSuffixes[i];
        // A companion seen earlier may be gone by now, such as a -journal that SQLite played back
        // and deleted during the check.
        if (!fs::exists(fs::symlink_status(companion, ec))) continue;
        if (hadCompanions[i]) {
            fs::rename(companion, target.string() + CompanionSuffixes[i], ec);
        } else {
            fs::remove(companion, ec);
        }
        if (ec) {
            error = companion.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

// Copies every page of `from` into `to` with SQLite's online backup, in one transaction of `to`.
bool CopyDatabase(sqlite3* from, sqlite3* to, std::string& error) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (backup == nullptr) {
        error = sqlite3_errmsg(to);
        return false;
    }
    // A count of -1 copies all remaining pages in one step, so any result but SQLITE_DONE means
    // the copy is incomplete.
    const int stepped = sqlite3_backup_step(backup, -1);
    // Needed after a failed step too: it frees the backup object and rolls back what an unfinished
    // copy wrote. It also leaves the error on the destination connection, which is where the
    // message is read.
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK) {
        error = sqlite3_errmsg(to);
        return false;
    }
    return true;
}

// A connection closed when it goes out of scope.
struct Database {
    sqlite3* db = nullptr;
    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    // Closing null does nothing, so this also suits an object that was never opened or whose
    // handle was closed and nulled by hand.
    ~Database() { sqlite3_close_v2(db); }
    int Open(const fs::path& file) {
        // SQLite usually hands back a handle even when opening fails, and that handle must be
        // closed as well; the destructor does so whatever code is returned here.
        const int rc =
            sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_busy_timeout(db, SqliteSaveStore::BusyTimeoutMs);
        return rc;
    }
};

} // namespace

fs::path DefaultSaveFolder() {
    // The XDG base directory rules say a relative XDG_DATA_HOME is to be ignored.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome != '\0') {
        // For example, "/data" gives "/data/fendra", while the relative "data" falls through to
        // HOME.
        if (const fs::path folder(dataHome); folder.is_absolute()) return folder / "fendra";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return fs::path(home) / ".local" / "share" / "fendra";
    }
    std::error_code ec;
    const fs::path current = fs::current_path(ec);
    // When even the current folder is unknown, the empty path leaves the plain relative name
    // "fendra-save".
    return (ec ? fs::path() : current) / "fendra-save";
}

SqliteSaveStore::SqliteSaveStore(fs::path file, std::unique_ptr<SaveFolderLock> folderLock)
    : _file(std::move(file)), _folderLock(std::move(folderLock)) {}

SqliteSaveStore::~SqliteSaveStore() {
    // An exception leaving a destructor would end the program, so it is caught here. The refresh
    // runs in the body because the members, the connection among them, are destroyed only
    // afterwards.
    try {
        RefreshBackup(true);
    } catch (const std::exception& e) {
        Debug::LogWarning("Could not refresh the last good copy of save file " + _file.string() + " (" +
                          e.what() + ")");
    }
}

fs::path SqliteSaveStore::BackupFileOf(const fs::path& file) { return file.string() + ".backup"; }

std::unique_ptr<SqliteSaveStore> SqliteSaveStore::Open(const fs::path& file,
                                                       std::unique_ptr<SaveFolderLock> folderLock) {
    std::error_code ec;
    // With an absolute path, later reopenings find the same file even if the working directory has
    // changed since.
    fs::path absolute = fs::absolute(file, ec);
    if (ec) absolute = file;
    std::unique_ptr<SqliteSaveStore> store(new SqliteSaveStore(std::move(absolute), std::move(folderLock)));
    try {
        store->Connect();
    } catch (const std::exception& e) {
        // Drops whatever Connect had set up before it threw. The connection goes first, so that
        // the read-only attempt does not meet one still open on the same file. The caller gets a
        // usable store either way.
        store->_connection.reset();
        store->Cache() = SaveCache();
        store->OpenWithoutWriting(e.what());
    }
    return store;
}

void SqliteSaveStore::Connect() {
    const std::string name = _file.string();
    std::error_code ec;
    // The parent is empty for a bare file name, which needs no folder. A folder that already
    // exists is not an error.
    if (const fs::path folder = _file.parent_path(); !folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) {
            OpenWithoutWriting("cannot create its folder: " + ec.message());
            return;
        }
    }
    // The lock comes before the first open, because opening can already create, move or restore
    // files. Without a lock object this step is skipped.
    if (_folderLock != nullptr && !_folderLock->Hold()) {
        OpenWithoutWriting("its lock file " + _folderLock->LockFile().string() + " cannot be held");
        return;
    }

    const fs::path backupFile = BackupFileOf(_file);
    // Where a last good copy exists, a file without our table is a save that lost its contents.
    const bool tableRequired = fs::is_regular_file(_file, ec) && fs::is_regular_file(backupFile, ec);
    // A missing file does not require a table: it is made anew, and the BackupHoldsValues test
    // below then protects the copy.
    OpenedValues values;
    OpenProblem problem;
    // Listed before the open, since SQLite may make a -wal and -shm while the file is being
    // checked. MoveAside needs to tell those from the ones that belong to the save.
    const std::vector<bool> hadCompanions = ExistingCompanions(_file);
    std::unique_ptr<Connection> connection =
        Connection::Open(_file, Connection::Mode::ReadWrite, tableRequired, values, problem);
    // Taken from the first attempt alone: a session that goes on with a restored or fresh file
    // keeps it false, so RefreshBackup leaves the last good copy untouched.
    _openedIntact = connection != nullptr;
    if (connection == nullptr && problem.damaged) {
        // No connection is open by now, so the file can move.
        const fs::path moved = DamagedName(_file);
        std::string error;
        if (!MoveAside(_file, moved, hadCompanions, error)) {
            Debug::LogError("Save file " + name + " is damaged (" + problem.reason +
                            ") and could not be moved to " + moved.string() + " (" + error +
                            "); keeping saves in memory only");
            AddPlayerNotice(std::string(CannotSaveNotice));
            return;
        }
        const std::string damaged =
            "Save file " + name + " is damaged (" + problem.reason + "); moved it to " + moved.string();
        std::string backupProblem;
        const RestoreResult restored = RestoreBackup(backupProblem);
        if (restored == RestoreResult::Restored) {
            Debug::LogWarning(damaged + " and restored the last good copy " + backupFile.string());
            AddPlayerNotice(std::string(RestoredNotice));
        } else if (restored == RestoreResult::CannotWrite) {
            ReadBackupUntilRestored(damaged, backupProblem);
            return;
        } else {
            // An empty backupProblem means there was no copy at all, so the message mentions one
            // only when it was found and rejected.
            Debug::LogWarning(damaged +
                              (backupProblem.empty() ? ""
                                                     : ", could not use the last good copy " +
                                                           backupFile.string() + " (" + backupProblem + ")") +
                              " and started with defaults");
            AddPlayerNotice(std::string(LostNotice));
        }
        // The second open meets either the restored copy or no file, in which case it makes one.
        // It does not require a table, so that starting with defaults is accepted.
        values = OpenedValues();
        problem = OpenProblem();
        connection = Connection::Open(_file, Connection::Mode::ReadWrite, false, values, problem);
    }
    if (connection == nullptr) {
        // A file that is merely locked or not writable may still be readable, so a read-only open
        // is worth trying. One found damaged again would fail the same checks.
        if (!problem.damaged) {
            OpenWithoutWriting(problem.reason);
        } else {
            Debug::LogError("Could not open save file " + name + " (" + problem.reason +
                            "); keeping saves in memory only");
            AddPlayerNotice(std::string(CannotSaveNotice));
        }
        return;
    }
    if (values.unreadable > 0) {
        Debug::LogWarning("Save file " + name + ": ignored " + std::to_string(values.unreadable) +
                          " entries this version cannot read");
    }
    // A session that began with nothing must not replace a copy that holds the player's progress.
    if (values.cache.Empty() && BackupHoldsValues()) {
        _backupKept = true;
        Debug::LogWarning("Save file " + name + " holds no values; its last good copy " +
                          backupFile.string() + " holds some, so this session leaves that copy as it is");
    }
    _connection = std::move(connection);
    Cache() = std::move(values.cache);
    // Has to follow the assignment above, which replaces the cache in which these keys are marked.
    RewriteUnchecked(values.unchecked);
}

void SqliteSaveStore::OpenWithoutWriting(const std::string& reason) {
    const std::string name = _file.string();
    AddPlayerNotice(std::string(CannotSaveNotice));
    // The notice has just been given, so setting this now keeps ReportWriteFailure from repeating
    // it at the next failed save.
    _writeFailing = true;
    std::error_code ec;
    if (fs::is_regular_file(_file, ec)) {
        OpenedValues values;
        OpenProblem problem;
        // The connection is a temporary that closes once the condition is evaluated; the values it
        // read live on in memory.
        if (Connection::Open(_file, Connection::Mode::ReadOnly, false, values, problem) != nullptr) {
            Debug::LogWarning("Could not open save file " + name + " for writing (" + reason +
                              "); read it read-only, and changes stay pending until it can be written");
            Cache() = std::move(values.cache);
            _readOnly = true;
            return;
        }
    }
    Debug::LogError("Could not open save file " + name + " (" + reason +
                    "); keeping changes in memory until it can be written");
}

void SqliteSaveStore::ReadBackupUntilRestored(const std::string& damaged, const std::string& error) {
    const fs::path backupFile = BackupFileOf(_file);
    _writeFailing = true;
    // Makes ReadyToWrite restore the copy before it opens the file. Otherwise a session that could
    // not even read the copy would begin a new file without its values.
    _restorePending = true;
    OpenedValues values;
    OpenProblem problem;
    if (Connection::Open(backupFile, Connection::Mode::ReadOnly, false, values, problem) == nullptr) {
        Debug::LogWarning(damaged + ", could not use the last good copy " + backupFile.string() + " (" +
                          error + "; " + problem.reason +
                          ") and started with defaults; it is restored as "
                          "soon as it can be");
        AddPlayerNotice(std::string(LostNotice));
        AddPlayerNotice(std::string(CannotSaveNotice));
        return;
    }
    Cache() = std::move(values.cache);
    _readOnly = true;
    Debug::LogWarning(damaged + "; could not restore the last good copy " + backupFile.string() + " (" +
                      error + "), so it is read read-only and restored as soon as it can be");
    AddPlayerNotice(std::string(RestoredNotice));
    AddPlayerNotice(std::string(CannotSaveNotice));
}

SqliteSaveStore::RestoreResult SqliteSaveStore::RestoreBackup(std::string& problem) const {
    const fs::path backupFile = BackupFileOf(_file);
    std::error_code ec;
    if (!fs::is_regular_file(backupFile, ec)) return RestoreResult::Unusable;

    Database backup;
    OpenProblem checkProblem;
    SqliteSave::CheckedFile checked;
    // A copy that cannot be read for want of room (its log's shared memory) is still a good copy.
    if (const int rc = backup.Open(backupFile); rc != SQLITE_OK) {
        problem = sqlite3_errstr(rc);
        // Unusable makes Connect give up on the copy and start with defaults, so it is returned
        // only for codes that prove damage. A busy or unopenable copy yields CannotWrite, which
        // leaves the restore pending.
        return SqliteSave::IsDamage(rc) ? RestoreResult::Unusable : RestoreResult::CannotWrite;
    }
    if (!SqliteSave::CheckSaveFile(backup.db, WalHasFrames(backupFile), checkProblem, checked)) {
        problem = checkProblem.reason;
        return checkProblem.damaged ? RestoreResult::Unusable : RestoreResult::CannotWrite;
    }
    // An empty database passes CheckSaveFile, but restoring it would give the player nothing back.
    if (checked.table == SqliteSave::SaveTable::None) {
        problem = "it holds no save table";
        return RestoreResult::Unusable;
    }
    // From here on the copy is good: what fails is the storage it goes to.
    Database restored;
    if (const int rc = restored.Open(_file); rc != SQLITE_OK) {
        problem = sqlite3_errstr(rc);
        return RestoreResult::CannotWrite;
    }
    if (!CopyDatabase(backup.db, restored.db, problem)) {
        // The handle is closed before its file is removed, and nulled because the destructor
        // closes it too. Removing the file keeps a failed copy from being taken for a save at the
        // next open.
        sqlite3_close_v2(restored.db);
        restored.db = nullptr;
        fs::remove(_file, ec);
        return RestoreResult::CannotWrite;
    }
    return RestoreResult::Restored;
}

bool SqliteSaveStore::BackupHoldsValues() const {
    OpenedValues values;
    OpenProblem problem;
    // The order matters: values is filled by Open and looked at only when that succeeded. A
    // missing or damaged copy therefore counts as holding nothing.
    return Connection::Open(BackupFileOf(_file), Connection::Mode::ReadOnly, false, values, problem) !=
               nullptr &&
           !values.cache.Empty();
}

void SqliteSaveStore::RefreshBackup(bool closing) {
    // There is nothing to copy without a connection or a new commit, and the other two flags
    // protect a copy that may be better than the current file.
    if (_connection == nullptr || !_openedIntact || !_writtenSinceBackup || _backupKept) return;
    const auto now = std::chrono::steady_clock::now();
    // _lastBackup is empty until the first attempt, so the first commit of a session refreshes at
    // once. Closing ignores the interval.
    if (!closing && _lastBackup && now - *_lastBackup < BackupInterval) return;
    Database backup;
    std::string error;
    if (const int rc = backup.Open(BackupFileOf(_file)); rc != SQLITE_OK) {
        error = sqlite3_errstr(rc);
    } else if (CopyDatabase(_connection->Handle(), backup.db, error)) {
        _lastBackup = now;
        // Cleared only on success: after a failure it stays set, so a later commit or the closing
        // refresh tries again.
        _writtenSinceBackup = false;
        return;
    }
    // Tried again a minute on, and when the store closes.
    _lastBackup = now;
    Debug::LogWarning("Could not refresh the last good copy " + BackupFileOf(_file).string() +
                      " of save file " + _file.string() + " (" + error + ")");
}

bool SqliteSaveStore::ReadyToWrite() {
    // No connection writes without the lock: it may have been out of reach at start, or its file deleted
    // with the folder since, and another copy may have taken the folder meanwhile.
    if (_folderLock != nullptr && !_folderLock->Hold()) {
        _connection.reset();
        ReportWriteFailure("its lock file " + _folderLock->LockFile().string() +
                           " is held by another copy of the game or cannot be made");
        return false;
    }
    // From here on, true means that _connection is open on a file that exists. Every failure below
    // returns with _connection null, so the next call starts over.
    std::error_code ec;
    // A connection to a file deleted under it would write where nothing can read.
    if (_connection != nullptr && fs::exists(_file, ec)) return true;
    _connection.reset();
    if (const fs::path folder = _file.parent_path(); !folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) {
            ReportWriteFailure("cannot create its folder: " + ec.message());
            return false;
        }
    }
    std::string message = "Save file " + _file.string() + " can be written again";
    if (_restorePending) {
        std::string problem;
        if (RestoreBackup(problem) != RestoreResult::Restored) {
            ReportWriteFailure("cannot restore its last good copy: " + problem);
            return false;
        }
        // A failed restore returned above with the flag still set, so the next call tries it
        // again.
        _restorePending = false;
        message += "; restored the last good copy " + BackupFileOf(_file).string();
    }
    // Asked before Open, which creates a missing file, and after the restore, so that a file just
    // restored counts as existing and its values are merged below.
    const bool fileExisted = fs::exists(_file, ec);
    OpenedValues storage;
    OpenProblem problem;
    auto connection = Connection::Open(_file, Connection::Mode::ReadWrite, false, storage, problem);
    if (connection == nullptr) {
        ReportWriteFailure(problem.reason);
        return false;
    }

    if (!fileExisted && Cache().HasStored()) {
        // The file went (its folder deleted): it is made again with every value, not read as the player
        // having deleted them all.
        Cache().ForgetStored();
        message += "; the file was gone, so it was made again with every value";
    } else {
        // Also reached when the file is new and the cache has nothing stored, in which case
        // storage is empty. The returned keys are those whose pending changes gave way to the
        // file's values.
        const std::vector<std::string> dropped = Cache().Rebase(storage.cache);
        if (!dropped.empty()) {
            message += "; the file changed meanwhile, so its newer values stay for";
            for (std::size_t i = 0; i < dropped.size(); ++i) message += (i == 0 ? " " : ", ") + dropped[i];
        }
        RewriteUnchecked(storage.unchecked);
    }
    Debug::Log(message);
    _connection = std::move(connection);
    _readOnly = false;
    // Cleared so that the next failure is logged and shown to the player again.
    _writeFailing = false;
    return true;
}

void SqliteSaveStore::ReportWriteFailure(const std::string& reason) {
    // One report covers a whole run of failures, until ReadyToWrite has reopened the file.
    if (_writeFailing) return;
    _writeFailing = true;
    Debug::LogError("Could not write save file " + _file.string() + " (" + reason +
                    "); the changes stay pending");
    AddPlayerNotice(std::string(CannotSaveNotice));
}

void SqliteSaveStore::RewriteUnchecked(const std::vector<std::string>& keys) {
    // Marks rows that have no checksum, so that the next commit writes them again with one, even
    // if their values have not changed.
    for (const std::string& key : keys) Cache().Rewrite(key);
}

bool SqliteSaveStore::WriteCommit(const SaveCommit& commit) {
    std::string error;
    if (!_connection->Write(commit, Cache(), error)) {
        // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, becomes
        // 5, which is SQLITE_BUSY.
        const int primary = sqlite3_extended_errcode(_connection->Handle()) & 0xff;
        ReportWriteFailure(error);
        // A full disk or another holder of the file only has to let go; any other failure (a folder
        // remounted read-only, broken shared memory) is opened again at the next save, as at start.
        if (primary != SQLITE_FULL && primary != SQLITE_BUSY) _connection.reset();
        return false;
    }
    // Set before the refresh, which returns at once when nothing was written. A failed refresh
    // only logs a warning; the commit still counts as written.
    _writtenSinceBackup = true;
    RefreshBackup(false);
    return true;
}

} // namespace Engine
