#include "engine/save/SqliteSaveStore.h"

#include "engine/log/Debug.h"
#include "engine/save/SqliteFileCheck.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <limits>
#include <sqlite3.h>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* TypeInt = "int";
constexpr const char* TypeFloat = "float";
constexpr const char* TypeBool = "bool";

using SqliteSave::ColumnText;
using SqliteSave::IsDamage;
using SqliteSave::OpenProblem;
using SqliteSave::Run;

// One row of the table as a typed value; false when the row holds something this version cannot read.
bool ReadValue(sqlite3_stmt* row, SaveValue& value) {
    const std::string type = ColumnText(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (type == TypeInt && storage == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(row, 2);
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return false;
        value = static_cast<int>(number);
        return true;
    }
    if (type == TypeFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        value = static_cast<float>(sqlite3_column_double(row, 2));
        return true;
    }
    if (type == TypeFloat && storage == SQLITE_NULL) {
        value = std::numeric_limits<float>::quiet_NaN(); // SQLite stores a bound NaN as NULL
        return true;
    }
    if (type == TypeBool && storage == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(row, 2);
        if (number != 0 && number != 1) return false;
        value = number == 1;
        return true;
    }
    return false;
}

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
    fs::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    for (std::size_t i = 0; i < std::size(CompanionSuffixes); ++i) {
        const fs::path companion = file.string() + CompanionSuffixes[i];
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

// A file: URI for SQLite, so that query parameters can ask for a read-only open.
std::string FileUri(const fs::path& file, std::string_view parameters) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) != 0 ||
            std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos) {
            uri += static_cast<char>(c);
        } else {
            constexpr char hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 0xf];
        }
    }
    return uri + "?" + std::string(parameters);
}

bool WalHasFrames(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file.string() + "-wal", ec);
    return !ec && size > 0;
}

// Copies every page of `from` into `to` with SQLite's online backup, in one transaction of `to`.
bool CopyDatabase(sqlite3* from, sqlite3* to, std::string& error) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (backup == nullptr) {
        error = sqlite3_errmsg(to);
        return false;
    }
    const int stepped = sqlite3_backup_step(backup, -1);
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
    ~Database() { sqlite3_close_v2(db); }
    int Open(const fs::path& file) {
        const int rc =
            sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_busy_timeout(db, SqliteSaveStore::BusyTimeoutMs);
        return rc;
    }
};

} // namespace

struct SqliteSaveStore::Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        for (sqlite3_stmt* statement : {begin, commit, rollback, upsert, remove}) sqlite3_finalize(statement);
        sqlite3_close_v2(db);
    }

    enum class Mode { ReadWrite, ReadOnly };

    // Opens the file (creating it when missing, unless read-only) and reads every value into cache. Null
    // with the problem when it cannot. A read-only connection serves only that first read.
    static std::unique_ptr<Connection> Open(const fs::path& file, Mode mode, SaveCache& cache,
                                            OpenProblem& problem, int& unreadable) {
        auto connection = std::make_unique<Connection>();
        sqlite3*& db = connection->db;
        std::string message;
        const auto fail = [&](int code, std::string reason) {
            problem.damaged = IsDamage(code);
            problem.reason = std::move(reason);
            return nullptr;
        };
        const bool walHasFrames = WalHasFrames(file);

        int rc = SQLITE_OK;
        if (mode == Mode::ReadWrite) {
            rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        } else {
            // A write-ahead log needs its shared-memory file; where that cannot be made, the file is read
            // as it stands.
            for (const char* parameters : {"mode=ro", "immutable=1"}) {
                sqlite3_close_v2(db);
                db = nullptr;
                rc = sqlite3_open_v2(FileUri(file, parameters).c_str(), &db,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
                if (rc == SQLITE_OK) rc = Run(db, "SELECT count(*) FROM sqlite_master", &message);
                if (rc == SQLITE_OK || IsDamage(rc)) break;
            }
        }
        if (rc != SQLITE_OK) return fail(rc, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_busy_timeout(db, SqliteSaveStore::BusyTimeoutMs);

        // Until the file has passed its checks, closing must leave it as it was found: by default the last
        // connection to close folds the -wal into the file and deletes it.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (!SqliteSave::CheckSaveFile(db, file, walHasFrames, problem)) return nullptr;
        if (mode == Mode::ReadWrite) {
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
            if ((rc = Run(db, "PRAGMA journal_mode = WAL", &message)) != SQLITE_OK ||
                (rc = Run(db, "PRAGMA synchronous = NORMAL", &message)) != SQLITE_OK ||
                (rc = Run(db, SqliteSave::SaveTableSql, &message)) != SQLITE_OK) {
                return fail(rc, message);
            }
        } else if (!HasSaveTable(db)) {
            return connection;
        }

        rc = Run(db, "SELECT key, type, value FROM save_values", &message, [&](sqlite3_stmt* row) {
            SaveValue value;
            if (sqlite3_column_type(row, 0) != SQLITE_TEXT || !ReadValue(row, value)) {
                ++unreadable;
                return;
            }
            cache.Load(ColumnText(row, 0), value);
        });
        if (rc != SQLITE_OK) return fail(rc, message);
        if (mode == Mode::ReadOnly) return connection;

        const std::pair<sqlite3_stmt**, const char*> statements[] = {
            {&connection->begin, "BEGIN IMMEDIATE"},
            {&connection->commit, "COMMIT"},
            {&connection->rollback, "ROLLBACK"},
            {&connection->upsert,
             "INSERT OR REPLACE INTO save_values (key, type, value) VALUES (?1, ?2, ?3)"},
            {&connection->remove, "DELETE FROM save_values WHERE key = ?1"},
        };
        for (const auto& [statement, sql] : statements) {
            rc = sqlite3_prepare_v2(db, sql, -1, statement, nullptr);
            if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
        }
        return connection;
    }

    static bool HasSaveTable(sqlite3* db) {
        std::string message;
        bool found = false;
        Run(db, "SELECT 1 FROM sqlite_master WHERE name = 'save_values' AND type = 'table'", &message,
            [&](sqlite3_stmt*) { found = true; });
        return found;
    }

    // Writes the commit's keys in one transaction; on failure rolls back and gives SQLite's message.
    bool Write(const SaveCommit& changes, const SaveCache& cache, std::string& error) {
        const auto step = [&](sqlite3_stmt* statement) {
            const int rc = sqlite3_step(statement);
            if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
            sqlite3_reset(statement);
            return rc == SQLITE_DONE;
        };
        const auto bindKey = [](sqlite3_stmt* statement, const std::string& key) {
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        };
        const auto fail = [&] {
            if (sqlite3_get_autocommit(db) == 0) {
                sqlite3_step(rollback);
                sqlite3_reset(rollback);
            }
            return false;
        };

        if (!step(begin)) return fail();
        for (const std::string& key : changes.writtenKeys) {
            const SaveValue* value = cache.Find(key);
            if (value == nullptr) continue;
            bindKey(upsert, key);
            if (const int* number = std::get_if<int>(value)) {
                sqlite3_bind_text(upsert, 2, TypeInt, -1, SQLITE_STATIC);
                sqlite3_bind_int(upsert, 3, *number);
            } else if (const float* real = std::get_if<float>(value)) {
                sqlite3_bind_text(upsert, 2, TypeFloat, -1, SQLITE_STATIC);
                sqlite3_bind_double(upsert, 3, static_cast<double>(*real));
            } else {
                sqlite3_bind_text(upsert, 2, TypeBool, -1, SQLITE_STATIC);
                sqlite3_bind_int(upsert, 3, std::get<bool>(*value) ? 1 : 0);
            }
            if (!step(upsert)) return fail();
        }
        for (const std::string& key : changes.deletedKeys) {
            bindKey(remove, key);
            if (!step(remove)) return fail();
        }
        if (!step(commit)) return fail();
        return true;
    }
};

fs::path DefaultSaveFolder() {
    // The XDG base directory rules say a relative XDG_DATA_HOME is to be ignored.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome != '\0') {
        if (const fs::path folder(dataHome); folder.is_absolute()) return folder / "fendra";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return fs::path(home) / ".local" / "share" / "fendra";
    }
    std::error_code ec;
    const fs::path current = fs::current_path(ec);
    return (ec ? fs::path() : current) / "fendra-save";
}

SqliteSaveStore::SqliteSaveStore(fs::path file, std::unique_ptr<SaveFolderLock> folderLock)
    : _file(std::move(file)), _folderLock(std::move(folderLock)) {}

SqliteSaveStore::~SqliteSaveStore() {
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
    fs::path absolute = fs::absolute(file, ec);
    if (ec) absolute = file;
    std::unique_ptr<SqliteSaveStore> store(new SqliteSaveStore(std::move(absolute), std::move(folderLock)));
    try {
        store->Connect();
    } catch (const std::exception& e) {
        store->_connection.reset();
        store->Cache() = SaveCache();
        store->OpenWithoutWriting(e.what());
    }
    return store;
}

void SqliteSaveStore::Connect() {
    const std::string name = _file.string();
    std::error_code ec;
    if (const fs::path folder = _file.parent_path(); !folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) {
            OpenWithoutWriting("cannot create its folder: " + ec.message());
            return;
        }
    }

    SaveCache cache;
    OpenProblem problem;
    int unreadable = 0;
    const std::vector<bool> hadCompanions = ExistingCompanions(_file);
    std::unique_ptr<Connection> connection =
        Connection::Open(_file, Connection::Mode::ReadWrite, cache, problem, unreadable);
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
        std::string backupProblem;
        const std::string backupName = BackupFileOf(_file).string();
        if (RestoreBackup(backupProblem)) {
            Debug::LogWarning("Save file " + name + " is damaged (" + problem.reason + "); moved it to " +
                              moved.string() + " and restored the last good copy " + backupName);
            AddPlayerNotice(std::string(RestoredNotice));
        } else {
            Debug::LogWarning(
                "Save file " + name + " is damaged (" + problem.reason + "); moved it to " + moved.string() +
                (backupProblem.empty()
                     ? ""
                     : ", could not use the last good copy " + backupName + " (" + backupProblem + ")") +
                " and started with defaults");
            AddPlayerNotice(std::string(LostNotice));
        }
        cache = SaveCache();
        unreadable = 0;
        problem = OpenProblem();
        connection = Connection::Open(_file, Connection::Mode::ReadWrite, cache, problem, unreadable);
    }
    if (connection == nullptr) {
        if (!problem.damaged) {
            OpenWithoutWriting(problem.reason);
        } else {
            Debug::LogError("Could not open save file " + name + " (" + problem.reason +
                            "); keeping saves in memory only");
            AddPlayerNotice(std::string(CannotSaveNotice));
        }
        return;
    }
    if (unreadable > 0) {
        Debug::LogWarning("Save file " + name + ": ignored " + std::to_string(unreadable) +
                          " entries this version cannot read");
    }
    _connection = std::move(connection);
    Cache() = std::move(cache);
}

void SqliteSaveStore::OpenWithoutWriting(const std::string& reason) {
    const std::string name = _file.string();
    AddPlayerNotice(std::string(CannotSaveNotice));
    std::error_code ec;
    if (fs::is_regular_file(_file, ec)) {
        SaveCache cache;
        OpenProblem problem;
        int unreadable = 0;
        if (Connection::Open(_file, Connection::Mode::ReadOnly, cache, problem, unreadable) != nullptr) {
            Debug::LogWarning("Could not open save file " + name + " for writing (" + reason +
                              "); read it read-only, and changes stay pending until it can be written");
            Cache() = std::move(cache);
            _readOnly = true;
            return;
        }
    }
    Debug::LogError("Could not open save file " + name + " (" + reason +
                    "); keeping changes in memory until it can be written");
}

bool SqliteSaveStore::RestoreBackup(std::string& problem) const {
    const fs::path backupFile = BackupFileOf(_file);
    std::error_code ec;
    if (!fs::is_regular_file(backupFile, ec)) return false;

    Database backup;
    OpenProblem checked;
    if (const int rc = backup.Open(backupFile); rc != SQLITE_OK) {
        problem = sqlite3_errstr(rc);
        return false;
    }
    if (!SqliteSave::CheckSaveFile(backup.db, backupFile, WalHasFrames(backupFile), checked)) {
        problem = checked.reason;
        return false;
    }
    Database restored;
    if (const int rc = restored.Open(_file); rc != SQLITE_OK) {
        problem = sqlite3_errstr(rc);
        return false;
    }
    if (!CopyDatabase(backup.db, restored.db, problem)) {
        sqlite3_close_v2(restored.db);
        restored.db = nullptr;
        fs::remove(_file, ec);
        return false;
    }
    return true;
}

void SqliteSaveStore::RefreshBackup(bool closing) {
    if (_connection == nullptr || !_openedIntact || !_writtenSinceBackup) return;
    const auto now = std::chrono::steady_clock::now();
    if (!closing && _lastBackup && now - *_lastBackup < BackupInterval) return;
    Database backup;
    std::string error;
    if (const int rc = backup.Open(BackupFileOf(_file)); rc != SQLITE_OK) {
        error = sqlite3_errstr(rc);
    } else if (CopyDatabase(_connection->db, backup.db, error)) {
        _lastBackup = now;
        _writtenSinceBackup = false;
        return;
    }
    // Tried again a minute on, and when the store closes.
    _lastBackup = now;
    Debug::LogWarning("Could not refresh the last good copy " + BackupFileOf(_file).string() +
                      " of save file " + _file.string() + " (" + error + ")");
}

bool SqliteSaveStore::ReadyToWrite() {
    if (_connection != nullptr) return true;
    std::error_code ec;
    if (const fs::path folder = _file.parent_path(); !folder.empty()) fs::create_directories(folder, ec);
    SaveCache storage;
    OpenProblem problem;
    int unreadable = 0;
    // The player has been told, and the log said why at open; retries stay quiet until one works.
    auto connection = Connection::Open(_file, Connection::Mode::ReadWrite, storage, problem, unreadable);
    if (connection == nullptr) return false;

    const std::vector<std::string> dropped = Cache().Rebase(storage);
    std::string message = "Save file " + _file.string() + " can be written again";
    if (!dropped.empty()) {
        message += "; the file changed meanwhile, so its newer values stay for";
        for (std::size_t i = 0; i < dropped.size(); ++i) message += (i == 0 ? " " : ", ") + dropped[i];
    }
    Debug::Log(message);
    _connection = std::move(connection);
    _readOnly = false;
    return true;
}

bool SqliteSaveStore::WriteCommit(const SaveCommit& commit) {
    std::string error;
    if (!_connection->Write(commit, Cache(), error)) {
        Debug::LogError("Could not write save file " + _file.string() + " (" + error +
                        "); the changes stay pending");
        return false;
    }
    _writtenSinceBackup = true;
    RefreshBackup(false);
    return true;
}

} // namespace Engine
