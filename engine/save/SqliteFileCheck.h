#pragma once
// What the save store asks of a SQLite file before it trusts the values in it, and the small statement
// helpers the store and its checks share. Only the store's own sources include this header.

#include "engine/save/SaveRowChecksum.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <string_view>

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
// The column's text without copying it; it lives as long as the row.
std::string_view ColumnView(sqlite3_stmt* statement, int column);

// What a file that passed its checks holds: no save table (an empty database), or the table, as older
// versions wrote it or with a checksum for each row.
enum class SaveTable { None, WithoutChecksums, WithChecksums };

// What the checks learnt of a file that passed them.
struct CheckedFile {
    SaveTable table = SaveTable::None;
    // Its header asks for a write-ahead log, which SQLite then keeps without being asked again.
    bool walMode = false;
};

// One row of the save table as the checks read it, each column read once, in the form SQLite stores it;
// its text lives as long as the row.
struct SaveRow {
    int keyClass = SQLITE_NULL;
    std::string_view key;
    std::string_view type;
    StoredValue value;
    // Empty for rows written before checksums existed.
    std::optional<std::int64_t> checksum;
};

using SaveRowReader = std::function<void(const SaveRow&)>;

// True when the file behind db can be used: its header names a file format SQLite 3 reads, its size is
// exactly the pages it declares once SQLite has played back a rollback journal left beside it, and was no
// smaller before (unless a write-ahead log holds frames to add to it), it passes PRAGMA
// integrity_check, it holds the save table or nothing at all, and every row with a checksum matches it.
// `walHasFrames` says whether a non-empty -wal lay beside it before it was opened. With `onRow`, the pass
// that checks the rows hands each of them over as well, so that a caller reading the values needs no
// second one; rows handed over by a file that then fails are the caller's to drop.
bool CheckSaveFile(sqlite3* db, bool walHasFrames, OpenProblem& problem, CheckedFile& checked,
                   const SaveRowReader& onRow = nullptr);

// The one table. Its value column has no declared type, so SQLite stores each value as it was bound; the
// checksum covers the row's key, type and value (SaveRowChecksum.h).
inline constexpr const char* SaveTableSql =
    "CREATE TABLE IF NOT EXISTS save_values (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value, "
    "checksum INTEGER) WITHOUT ROWID";
// Brings a table of an older version to the current shape; its rows get their checksums when next written.
inline constexpr const char* AddChecksumColumnSql = "ALTER TABLE save_values ADD COLUMN checksum INTEGER";

} // namespace Engine::SqliteSave
