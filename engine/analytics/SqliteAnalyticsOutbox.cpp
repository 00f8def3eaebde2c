/*
 * Writes each progression event as one row through a single prepared insert that lives as long as
 * its connection. Opening always yields an outbox; if the file failed, the connection stays null
 * and tracking returns at once. A failed insert is tallied by SQLite result code, and the
 * destructor logs the tallies.
 */
#include "engine/analytics/SqliteAnalyticsOutbox.h"

#include "engine/log/Debug.h"
#include "engine/save/SqliteSaveStore.h"

#include <algorithm>
#include <chrono>
#include <sqlite3.h>
#include <string>
#include <utility>

namespace Engine {
namespace {

// The synchronous setting lasts only for one connection, so it is made on each open. An existing
// table keeps its rows.
constexpr const char* SetupSql =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
    "CREATE TABLE IF NOT EXISTS progression_events ("
    "id INTEGER PRIMARY KEY, time INTEGER NOT NULL, status INTEGER NOT NULL, "
    "name TEXT NOT NULL, score INTEGER NOT NULL, sent INTEGER NOT NULL DEFAULT 0)";

// A statement on its own is a transaction of its own: each event is committed alone.
constexpr const char* InsertSql =
    "INSERT INTO progression_events (time, status, name, score, sent) VALUES (?1, ?2, ?3, ?4, 0)";

sqlite3_int64 MillisecondsSinceEpoch() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

struct SqliteAnalyticsOutbox::Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* insert = nullptr;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    // The statement goes before the connection it belongs to. Both calls accept null, so a
    // connection that failed partway through opening is released here too.
    ~Connection() {
        sqlite3_finalize(insert);
        sqlite3_close_v2(db);
    }

    // Null, with SQLite's reason, when the file cannot serve as an outbox.
    static std::unique_ptr<Connection> Open(const std::filesystem::path& file, std::string& reason) {
        auto connection = std::make_unique<Connection>();
        int rc = sqlite3_open_v2(file.c_str(), &connection->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
        // Set before the setup SQL, so that the wait for a lock already covers it.
        if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(connection->db, SqliteSaveStore::BusyTimeoutMs);
        if (rc == SQLITE_OK) rc = sqlite3_exec(connection->db, SetupSql, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_prepare_v2(connection->db, InsertSql, -1, &connection->insert, nullptr);
        if (rc == SQLITE_OK) return connection;
        // The message belongs to the handle, so it is copied before returning destroys the
        // connection. Without a handle only the code can be described.
        reason = connection->db != nullptr ? sqlite3_errmsg(connection->db) : sqlite3_errstr(rc);
        return nullptr;
    }

    // SQLite's primary result code, SQLITE_DONE once the row is written, and its reason otherwise.
    int Insert(const ProgressionEvent& event, std::string& reason) {
        sqlite3_bind_int64(insert, 1, MillisecondsSinceEpoch());
        sqlite3_bind_int(insert, 2, static_cast<int>(event.status));
        // SQLITE_STATIC lets SQLite read the name in place, so its bytes must outlive the step;
        // the bindings are cleared before this method returns.
        sqlite3_bind_text(insert, 3, event.name.data(), static_cast<int>(event.name.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert, 4, event.score);
        const int rc = sqlite3_step(insert);
        if (rc != SQLITE_DONE) reason = sqlite3_errmsg(db);
        // Needed after a failure as well as a success: new values cannot be bound to a statement
        // that has not been reset.
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
        // The low byte is the primary code: an extended SQLITE_IOERR_WRITE, 778, becomes
        // SQLITE_IOERR, 10, so related failures share one tally.
        return rc & 0xff;
    }
};

SqliteAnalyticsOutbox::SqliteAnalyticsOutbox(std::filesystem::path file) : _file(std::move(file)) {}
SqliteAnalyticsOutbox::~SqliteAnalyticsOutbox() {
    for (const Drops& drops : _drops) {
        Debug::LogWarning("Analytics outbox " + _file.string() + " dropped " + std::to_string(drops.count) +
                          (drops.count == 1 ? " progression event (" : " progression events (") +
                          drops.reason + ")");
    }
}

std::unique_ptr<SqliteAnalyticsOutbox> SqliteAnalyticsOutbox::Open(const std::filesystem::path& file) {
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<SqliteAnalyticsOutbox> outbox(new SqliteAnalyticsOutbox(file));
    std::string reason;
    outbox->_connection = Connection::Open(file, reason);
    if (!outbox->_connection) {
        Debug::LogWarning("Analytics outbox " + file.string() + " could not be opened (" + reason +
                          "); progression events are not kept");
    }
    return outbox;
}

void SqliteAnalyticsOutbox::Track(const ProgressionEvent& event) {
    if (!_connection) return;
    std::string reason;
    const int result = _connection->Insert(event, reason);
    if (result != SQLITE_DONE) NoteDrop(result, reason);
}

int SqliteAnalyticsOutbox::DroppedEvents() const {
    int dropped = 0;
    for (const Drops& drops : _drops) dropped += drops.count;
    return dropped;
}

// Three failures with SQLITE_FULL leave one entry with a count of 3 and the first one's reason,
// and only the first logs here.
void SqliteAnalyticsOutbox::NoteDrop(int kind, const std::string& reason) {
    const auto known =
        std::find_if(_drops.begin(), _drops.end(), [kind](const Drops& drops) { return drops.kind == kind; });
    if (known != _drops.end()) {
        ++known->count;
        return;
    }
    _drops.push_back({kind, reason, 1});
    Debug::LogWarning("Analytics outbox " + _file.string() + " could not keep an event (" + reason +
                      "); it counts the events it drops for this reason");
}

} // namespace Engine
