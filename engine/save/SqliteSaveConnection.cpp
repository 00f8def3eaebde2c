#include "engine/save/SqliteSaveConnection.h"

#include "engine/save/SaveRowChecksum.h"
#include "engine/save/SqliteSaveStore.h"

#include <cctype>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

namespace Engine::SqliteSave {
namespace {

namespace fs = std::filesystem;

constexpr const char* TypeInt = "int";
constexpr const char* TypeFloat = "float";
constexpr const char* TypeBool = "bool";

// One row of the table as a typed value; false when the row holds something this version cannot read.
bool ReadValue(const SaveRow& row, SaveValue& value) {
    const StoredValue& stored = row.value;
    if (row.type == TypeInt && stored.storageClass == SQLITE_INTEGER) {
        if (stored.integer < std::numeric_limits<int>::min() ||
            stored.integer > std::numeric_limits<int>::max())
            return false;
        value = static_cast<int>(stored.integer);
        return true;
    }
    if (row.type == TypeFloat && stored.storageClass == SQLITE_FLOAT) {
        value = static_cast<float>(stored.real);
        return true;
    }
    if (row.type == TypeFloat && stored.storageClass == SQLITE_INTEGER) {
        value = static_cast<float>(static_cast<double>(stored.integer));
        return true;
    }
    if (row.type == TypeFloat && stored.storageClass == SQLITE_NULL) {
        value = std::numeric_limits<float>::quiet_NaN(); // SQLite stores a bound NaN as NULL
        return true;
    }
    if (row.type == TypeBool && stored.storageClass == SQLITE_INTEGER) {
        if (stored.integer != 0 && stored.integer != 1) return false;
        value = stored.integer == 1;
        return true;
    }
    return false;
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

} // namespace

bool WalHasFrames(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file.string() + "-wal", ec);
    return !ec && size > 0;
}

Connection::~Connection() {
    for (sqlite3_stmt* statement : {_begin, _commit, _rollback, _upsert, _remove})
        sqlite3_finalize(statement);
    sqlite3_close_v2(_db);
}

std::unique_ptr<Connection> Connection::Open(const fs::path& file, Mode mode, bool tableRequired,
                                             OpenedValues& values, OpenProblem& problem) {
    auto connection = std::make_unique<Connection>();
    sqlite3*& db = connection->_db;
    std::string message;
    const auto fail = [&](int code, std::string reason) {
        problem.damaged = IsDamage(code);
        problem.reason = std::move(reason);
        return nullptr;
    };
    const bool walHasFrames = WalHasFrames(file);

    // A connection serves one store, which is used from one thread: SQLite need not lock it around every
    // call, a lock each of the thousands of column reads that opening makes.
    int rc = SQLITE_OK;
    if (mode == Mode::ReadWrite) {
        rc = sqlite3_open_v2(file.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    } else {
        // A write-ahead log needs its shared-memory file; where that cannot be made, the file is read as
        // it stands.
        for (const char* parameters : {"mode=ro", "immutable=1"}) {
            sqlite3_close_v2(db);
            db = nullptr;
            rc = sqlite3_open_v2(FileUri(file, parameters).c_str(), &db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
            if (rc == SQLITE_OK) rc = Run(db, "SELECT count(*) FROM sqlite_master", &message);
            if (rc == SQLITE_OK || IsDamage(rc)) break;
        }
    }
    if (rc != SQLITE_OK) return fail(rc, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_busy_timeout(db, SqliteSaveStore::BusyTimeoutMs);

    // Until the file has passed its checks, closing must leave it as it was found: by default the last
    // connection to close folds the -wal into the file and deletes it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The values are read by the pass that checks the rows, and kept only when the whole file passes.
    OpenedValues read;
    const SaveRowReader readRow = [&read](const SaveRow& row) {
        SaveValue value;
        if (row.keyClass != SQLITE_TEXT || !ReadValue(row, value)) {
            ++read.unreadable;
            return;
        }
        std::string key(row.key);
        if (!row.checksum) read.unchecked.push_back(key);
        read.cache.Load(std::move(key), value);
    };
    CheckedFile checked;
    if (!CheckSaveFile(db, walHasFrames, problem, checked, readRow)) return nullptr;
    if (checked.table == SaveTable::None && tableRequired) {
        std::error_code ec;
        const bool empty = fs::file_size(file, ec) == 0 && !ec;
        return fail(SQLITE_CORRUPT, empty ? "it is empty" : "it holds no save table");
    }
    if (mode == Mode::ReadWrite) {
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        // A file whose header already asks for the log keeps it; a table already in its current shape
        // needs neither making nor changing.
        if ((!checked.walMode && (rc = Run(db, "PRAGMA journal_mode = WAL", &message)) != SQLITE_OK) ||
            (rc = Run(db, "PRAGMA synchronous = NORMAL", &message)) != SQLITE_OK ||
            (checked.table == SaveTable::None && (rc = Run(db, SaveTableSql, &message)) != SQLITE_OK) ||
            (checked.table == SaveTable::WithoutChecksums &&
             (rc = Run(db, AddChecksumColumnSql, &message)) != SQLITE_OK)) {
            return fail(rc, message);
        }
    }
    values = std::move(read);
    return connection;
}

bool Connection::PrepareWrites(std::string& error) {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&_begin, "BEGIN IMMEDIATE"},
        {&_commit, "COMMIT"},
        {&_rollback, "ROLLBACK"},
        {&_upsert, "INSERT OR REPLACE INTO save_values (key, type, value, checksum) VALUES (?1, ?2, ?3, ?4)"},
        {&_remove, "DELETE FROM save_values WHERE key = ?1"},
    };
    for (const auto& [statement, sql] : statements) {
        if (*statement != nullptr) continue;
        if (sqlite3_prepare_v2(_db, sql, -1, statement, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(_db);
            return false;
        }
    }
    return true;
}

bool Connection::Write(const SaveCommit& changes, const SaveCache& cache, std::string& error) {
    const auto step = [&](sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        if (rc != SQLITE_DONE) error = sqlite3_errmsg(_db);
        sqlite3_reset(statement);
        return rc == SQLITE_DONE;
    };
    const auto bindKey = [](sqlite3_stmt* statement, const std::string& key) {
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    };
    const auto fail = [&] {
        if (sqlite3_get_autocommit(_db) == 0) {
            sqlite3_step(_rollback);
            sqlite3_reset(_rollback);
        }
        return false;
    };

    if (!PrepareWrites(error)) return false;
    if (!step(_begin)) return fail();
    for (const std::string& key : changes.writtenKeys) {
        const SaveValue* value = cache.Find(key);
        if (value == nullptr) continue;
        bindKey(_upsert, key);
        const char* type = TypeBool;
        StoredValue stored;
        if (const int* number = std::get_if<int>(value)) {
            type = TypeInt;
            stored = StoredInteger(*number);
            sqlite3_bind_int(_upsert, 3, *number);
        } else if (const float* real = std::get_if<float>(value)) {
            type = TypeFloat;
            stored = StoredReal(static_cast<double>(*real));
            sqlite3_bind_double(_upsert, 3, static_cast<double>(*real));
        } else {
            stored = StoredInteger(std::get<bool>(*value) ? 1 : 0);
            sqlite3_bind_int(_upsert, 3, std::get<bool>(*value) ? 1 : 0);
        }
        sqlite3_bind_text(_upsert, 2, type, -1, SQLITE_STATIC);
        sqlite3_bind_int64(_upsert, 4, RowChecksum(key, type, stored));
        if (!step(_upsert)) return fail();
    }
    for (const std::string& key : changes.deletedKeys) {
        bindKey(_remove, key);
        if (!step(_remove)) return fail();
    }
    if (!step(_commit)) return fail();
    return true;
}

} // namespace Engine::SqliteSave
