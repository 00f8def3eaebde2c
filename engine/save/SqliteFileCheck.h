#pragma once
// What the save store asks of a SQLite file before it trusts the values in it, and the small statement
// helpers the store and its checks share. Only the store's own sources include this header.

#include <filesystem>
#include <functional>
#include <sqlite3.h>
#include <string>

namespace Engine::SqliteSave {

// Why a file could not be used as it is. `damaged` means the file itself is bad, as opposed to being
// locked, unreadable or out of space.
struct OpenProblem {
    bool damaged = false;
    std::string reason;
};

bool IsDamage(int code);

// Runs one statement to the end, handing each row to onRow. Returns SQLITE_OK or the failing code, with
// SQLite's message in *message.
int Run(sqlite3* db, const char* sql, std::string* message,
        const std::function<void(sqlite3_stmt*)>& onRow = nullptr);

std::string ColumnText(sqlite3_stmt* statement, int column);

// What a file that passed its checks holds: no save table (an empty database), or the table, as older
// versions wrote it or with a checksum for each row.
enum class SaveTable { None, WithoutChecksums, WithChecksums };

// True when the file behind db can be used: its header names a file format SQLite 3 reads, its size is
// exactly the pages it declares (unless a write-ahead log holds frames to add to it), it passes PRAGMA
// integrity_check, it holds the save table or nothing at all, and every row with a checksum matches it.
// `walHasFrames` says whether a non-empty -wal lay beside it before it was opened.
bool CheckSaveFile(sqlite3* db, const std::filesystem::path& file, bool walHasFrames, OpenProblem& problem,
                   SaveTable& table);

// The one table. Its value column has no declared type, so SQLite stores each value as it was bound; the
// checksum covers the row's key, type and value (SaveRowChecksum.h).
inline constexpr const char* SaveTableSql =
    "CREATE TABLE IF NOT EXISTS save_values (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value, "
    "checksum INTEGER) WITHOUT ROWID";
// Brings a table of an older version to the current shape; its rows get their checksums when next written.
inline constexpr const char* AddChecksumColumnSql = "ALTER TABLE save_values ADD COLUMN checksum INTEGER";

} // namespace Engine::SqliteSave
