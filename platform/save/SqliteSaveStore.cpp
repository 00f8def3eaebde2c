#include "platform/save/SqliteSaveStore.h"

#include "platform/log/Debug.h"

#include <cstdlib>
#include <ctime>
#include <exception>
#include <functional>
#include <limits>
#include <sqlite3.h>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The one table. Its value column has no declared type, so SQLite stores each value as it was bound.
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS save_values (key TEXT PRIMARY KEY NOT NULL, "
                                     "type TEXT NOT NULL, value) WITHOUT ROWID";

// These words are written to the type column of save files, so changing one makes ReadValue reject
// the rows already stored under it.
constexpr const char* kTypeInt = "int";
constexpr const char* kTypeFloat = "float";
constexpr const char* kTypeBool = "bool";

// Codes that mean the file itself is bad, as opposed to being locked, unreadable or out of space.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Why a file could not be used as it is.
struct OpenProblem {
    bool damaged = false;
    std::string reason;
};

// Runs one statement to the end, handing each row to onRow. Returns SQLITE_OK or the failing code, with
// SQLite's message in *message.
int Run(sqlite3* db, const char* sql, std::string* message,
        const std::function<void(sqlite3_stmt*)>& onRow = nullptr) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            if (onRow) onRow(statement);
        }
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) *message = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return rc;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr
               ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
               : std::string();
}

// One row of the table as a typed value; false when the row holds something this version cannot read.
bool ReadValue(sqlite3_stmt* row, SaveValue& value) {
    const std::string type = ColumnText(row, 1);
    // The storage class is taken before the value is read, because SQLite's column calls convert
    // quietly: the text 'abc' read as an integer gives 0.
    const int storage = sqlite3_column_type(row, 2);
    if (type == kTypeInt && storage == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(row, 2);
        // A number that does not fit makes the row unreadable instead of being wrapped: with a
        // 32-bit int, 2147483648 is rejected.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return false;
        value = static_cast<int>(number);
        return true;
    }
    // A whole number is accepted for a float as well, so a row holding the integer 2 loads as 2.0.
    if (type == kTypeFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        value = static_cast<float>(sqlite3_column_double(row, 2));
        return true;
    }
    if (type == kTypeFloat && storage == SQLITE_NULL) {
        value = std::numeric_limits<float>::quiet_NaN(); // SQLite stores a bound NaN as NULL
        return true;
    }
    if (type == kTypeBool && storage == SQLITE_INTEGER) {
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
    // The -wal name must be free too, because MoveAside puts the log there and a rename would
    // replace a file already in place. symlink_status also sees a link whose target is gone, which
    // a plain exists would miss.
    for (int counter = 2; fs::exists(fs::symlink_status(candidate, ec)) ||
                          fs::exists(fs::symlink_status(candidate + "-wal", ec));
         ++counter) {
        candidate = base + "-" + std::to_string(counter);
    }
    return candidate;
}

constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// Which of the file's companions exist now, in the order of kCompanionSuffixes.
std::vector<bool> ExistingCompanions(const fs::path& file) {
    std::vector<bool> existing;
    std::error_code ec;
    for (const char* suffix : kCompanionSuffixes) existing.push_back(fs::exists(file.string() + suffix, ec));
    return existing;
}

// Moves the file and the companions it had (hadCompanions) to target; companions that only checking the
// file made are removed. A companion left behind would be read with the fresh file, so failing to move
// one fails the whole move.
bool MoveAside(const fs::path& file, const fs::path& target, const std::vector<bool>& hadCompanions,
               std::string& error) {
    std::error_code ec;
    // The main file goes first, so a failure here leaves it and its companions where they were.
    fs::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    for (std::size_t i = 0; i < std::size(kCompanionSuffixes); ++i) {
        const fs::path companion = file.string() + kCompanionSuffixes[i];
        if (!fs::exists(fs::symlink_status(companion, ec))) continue;
        if (hadCompanions[i]) {
            // The suffix follows the new name, so SQLite finds the log again when the moved file
            // is opened.
            fs::rename(companion, target.string() + kCompanionSuffixes[i], ec);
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

// Checks a freshly opened file: it passes PRAGMA quick_check and holds our table, or nothing at all.
// True when the file can be used.
bool CheckFile(sqlite3* db, OpenProblem& problem) {
    std::string message;
    const auto fail = [&](int code, std::string reason) {
        problem.damaged = IsDamage(code);
        problem.reason = std::move(reason);
        return false;
    };

    std::string check;
    int rc = Run(db, "PRAGMA quick_check", &message, [&](sqlite3_stmt* row) {
        if (check.empty()) check = ColumnText(row, 0);
    });
    if (rc != SQLITE_OK) return fail(rc, message);
    if (check != "ok") return fail(SQLITE_CORRUPT, "quick_check: " + check);

    // Either our table, or an empty database that gets it; anything else is not a Fendra save.
    bool hasTable = false;
    int otherObjects = 0;
    rc = Run(db, "SELECT name = 'save_values' AND type = 'table' FROM sqlite_master", &message,
             [&](sqlite3_stmt* row) {
                 if (sqlite3_column_int(row, 0) != 0) {
                     hasTable = true;
                 } else {
                     ++otherObjects;
                 }
             });
    if (rc != SQLITE_OK) return fail(rc, message);
    if (hasTable) {
        std::string columns;
        rc = Run(db, "SELECT name, pk FROM pragma_table_info('save_values') ORDER BY cid", &message,
                 [&](sqlite3_stmt* row) { columns += ColumnText(row, 0) + ":" + ColumnText(row, 1) + " "; });
        if (rc != SQLITE_OK) return fail(rc, message);
        if (columns != "key:1 type:0 value:0 ")
            return fail(SQLITE_CORRUPT, "its save table has the wrong columns");
    } else if (otherObjects > 0) {
        return fail(SQLITE_CORRUPT, "it holds another program's tables");
    }
    return true;
}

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
        // Statements go before the database: sqlite3_close_v2 keeps the file open for as long as
        // one of them is left.
        for (sqlite3_stmt* statement : {begin, commit, rollback, upsert, remove}) sqlite3_finalize(statement);
        sqlite3_close_v2(db);
    }

    // Opens the file (creating it when missing) and reads every value into cache. Null with the problem
    // when it cannot.
    static std::unique_ptr<Connection> Open(const fs::path& file, SaveCache& cache, OpenProblem& problem,
                                            int& unreadable) {
        auto connection = std::make_unique<Connection>();
        sqlite3*& db = connection->db;
        std::string message;
        const auto fail = [&](int code, std::string reason) {
            problem.damaged = IsDamage(code);
            problem.reason = std::move(reason);
            return nullptr;
        };

        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return fail(rc, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));

        // Until the file has passed its checks, closing must leave it as it was found: by default the last
        // connection to close folds the -wal into the file and deletes it.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (!CheckFile(db, problem)) return nullptr;
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

        if ((rc = Run(db, "PRAGMA journal_mode = WAL", &message)) != SQLITE_OK ||
            (rc = Run(db, "PRAGMA synchronous = NORMAL", &message)) != SQLITE_OK ||
            (rc = Run(db, kCreateTable, &message)) != SQLITE_OK) {
            return fail(rc, message);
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

    // Writes the commit's keys in one transaction; on failure rolls back and gives SQLite's message.
    bool Write(const SaveCommit& changes, const SaveCache& cache, std::string& error) {
        const auto step = [&](sqlite3_stmt* statement) {
            const int rc = sqlite3_step(statement);
            if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
            // Reset whether or not the step worked, because SQLite refuses new bindings on a
            // statement that is still running.
            sqlite3_reset(statement);
            return rc == SQLITE_DONE;
        };
        const auto bindKey = [](sqlite3_stmt* statement, const std::string& key) {
            // SQLITE_STATIC makes no copy of the text, so the key must stay in place until the
            // step; the keys belong to the commit, which outlives the call.
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        };
        const auto fail = [&] {
            // Autocommit is off only inside a transaction, so nothing is rolled back when BEGIN
            // itself failed or SQLite has already ended the transaction. The rollback does not go
            // through `step`, which could replace the message of the first failure.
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
                sqlite3_bind_text(upsert, 2, kTypeInt, -1, SQLITE_STATIC);
                sqlite3_bind_int(upsert, 3, *number);
            } else if (const float* real = std::get_if<float>(value)) {
                sqlite3_bind_text(upsert, 2, kTypeFloat, -1, SQLITE_STATIC);
                // A float widens to double exactly, so narrowing it again in ReadValue gives back
                // the same number.
                sqlite3_bind_double(upsert, 3, static_cast<double>(*real));
            } else {
                sqlite3_bind_text(upsert, 2, kTypeBool, -1, SQLITE_STATIC);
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

// Tries XDG_DATA_HOME, then HOME, then the current folder, and treats an empty variable as unset.
// With HOME=/home/player and no XDG_DATA_HOME, the folder lies under /home/player/.local/share.
// This only builds the path; Connect creates the folder.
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

SqliteSaveStore::SqliteSaveStore(fs::path file) : _file(std::move(file)) {}
SqliteSaveStore::~SqliteSaveStore() = default;

std::unique_ptr<SqliteSaveStore> SqliteSaveStore::Open(const fs::path& file) {
    std::error_code ec;
    fs::path absolute = fs::absolute(file, ec);
    if (ec) absolute = file;
    std::unique_ptr<SqliteSaveStore> store(new SqliteSaveStore(std::move(absolute)));
    try {
        store->Connect();
    } catch (const std::exception& e) {
        store->_connection.reset();
        store->Cache() = SaveCache();
        Debug::LogError("Could not open save file " + store->_file.string() + " (" + e.what() +
                        "); keeping saves in memory only");
    }
    return store;
}

void SqliteSaveStore::Connect() {
    const std::string name = _file.string();
    std::error_code ec;
    if (const fs::path folder = _file.parent_path(); !folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) {
            Debug::LogError("Could not create the folder of save file " + name + " (" + ec.message() +
                            "); keeping saves in memory only");
            return;
        }
    }

    SaveCache cache;
    OpenProblem problem;
    int unreadable = 0;
    const std::vector<bool> hadCompanions = ExistingCompanions(_file);
    std::unique_ptr<Connection> connection = Connection::Open(_file, cache, problem, unreadable);
    if (connection == nullptr && problem.damaged) {
        // No connection is open by now, so the file can move.
        const fs::path moved = DamagedName(_file);
        std::string error;
        if (!MoveAside(_file, moved, hadCompanions, error)) {
            Debug::LogError("Save file " + name + " is damaged (" + problem.reason +
                            ") and could not be moved to " + moved.string() + " (" + error +
                            "); keeping saves in memory only");
            return;
        }
        Debug::LogWarning("Save file " + name + " is damaged (" + problem.reason + "); moved it to " +
                          moved.string() + " and started with defaults");
        cache = SaveCache();
        unreadable = 0;
        problem = OpenProblem();
        connection = Connection::Open(_file, cache, problem, unreadable);
    }
    if (connection == nullptr) {
        Debug::LogError("Could not open save file " + name + " (" + problem.reason +
                        "); keeping saves in memory only");
        return;
    }
    if (unreadable > 0) {
        Debug::LogWarning("Save file " + name + ": ignored " + std::to_string(unreadable) +
                          " entries this version cannot read");
    }
    _connection = std::move(connection);
    Cache() = std::move(cache);
}

bool SqliteSaveStore::WriteCommit(const SaveCommit& commit) {
    if (_connection == nullptr) return true;
    std::string error;
    if (_connection->Write(commit, Cache(), error)) return true;
    Debug::LogError("Could not write save file " + _file.string() + " (" + error +
                    "); the changes stay pending");
    return false;
}

} // namespace Engine
