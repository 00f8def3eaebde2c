#include "engine/save/SqliteFileCheck.h"

#include "engine/save/SaveRowChecksum.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace Engine::SqliteSave {
namespace {

bool Fail(OpenProblem& problem, int code, std::string reason) {
    problem.damaged = IsDamage(code);
    problem.reason = std::move(reason);
    return false;
}

// The main file as SQLite holds it open: reading its header and its size through the open handle costs no
// second open of the file and no lookup of its path.
struct MainFile {
    std::array<unsigned char, 100> header{};
    // Empty when SQLite holds no file or cannot say.
    std::optional<long long> size;
};

MainFile ReadMainFile(sqlite3* db) {
    MainFile main;
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || file == nullptr ||
        file->pMethods == nullptr) {
        return main;
    }
    // A header cut short reads as if it went on with zeros, as SQLite reads it.
    file->pMethods->xRead(file, main.header.data(), static_cast<int>(main.header.size()), 0);
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) == SQLITE_OK) main.size = size;
    return main;
}

bool IsSqliteHeader(const MainFile& main) {
    constexpr std::string_view magic("SQLite format 3\0", 16);
    return std::memcmp(main.header.data(), magic.data(), magic.size()) == 0;
}

// A header that names file format versions SQLite 3 never wrote (only 1 and 2 exist), or a schema format
// beyond 4, is refused by SQLite with a plain error, the same code as for a locked file; for a save file
// it means a damaged header. A file that is not SQLite at all is left to SQLite, which says so.
bool CheckHeader(const MainFile& main, OpenProblem& problem) {
    if (!IsSqliteHeader(main)) return true;
    const auto& header = main.header;
    const int writeVersion = header[18];
    const int readVersion = header[19];
    if (writeVersion < 1 || writeVersion > 2 || readVersion < 1 || readVersion > 2) {
        return Fail(problem, SQLITE_CORRUPT,
                    "its header names file format versions " + std::to_string(writeVersion) + " and " +
                        std::to_string(readVersion) + ", which SQLite 3 cannot read");
    }
    const std::uint32_t schemaFormat = (std::uint32_t{header[44]} << 24) | (std::uint32_t{header[45]} << 16) |
                                       (std::uint32_t{header[46]} << 8) | std::uint32_t{header[47]};
    if (schemaFormat > 4) {
        return Fail(problem, SQLITE_CORRUPT,
                    "its header names schema format " + std::to_string(schemaFormat) +
                        ", which SQLite 3 cannot read");
    }
    return true;
}

// SQLite reads a file cut short as if the missing bytes were zeros, which can pass every check of the
// pages themselves; the size tells. Not while the log holds frames: a checkpoint cut short leaves the file
// any size, and the log still holds every page it was writing, which SQLite's recovery reads in their
// place; the integrity check then judges the whole.
//
// Reading the page count first plays back a rollback journal that a transaction killed before its commit
// left hot: the first one of a new file, which switches it to the log, or a refresh of the last good copy.
// The playback cuts off the pages that transaction had added, none of which ever committed; a new file's
// first transaction leaves a whole page of them, and SQLite then reads the file as empty. So the size that
// counts is the one after the playback, and `main` becomes the file as it is then. The size found before
// still counts where it was smaller: the playback makes up the missing end of a file cut short with zeros.
bool CheckSize(sqlite3* db, MainFile& main, bool walHasFrames, OpenProblem& problem) {
    if (walHasFrames) return true;
    std::string message;
    long long pageCount = 0;
    const int rc = Run(db, "PRAGMA page_count", &message,
                       [&](sqlite3_stmt* row) { pageCount = sqlite3_column_int64(row, 0); });
    if (rc != SQLITE_OK) return Fail(problem, rc, message);
    const std::optional<long long> foundSize = main.size;
    main = ReadMainFile(db);
    // The page size as the header gives it (1 standing for 65536), which is the one SQLite uses once it
    // has read the file, as page_count just did; it refuses a header whose size is not a valid one.
    const long long headerPageSize = static_cast<long long>(main.header[16]) << 8 | main.header[17];
    const long long pageSize = !IsSqliteHeader(main) ? 0 : headerPageSize == 1 ? 65536 : headerPageSize;

    if (!main.size || !foundSize || pageSize <= 0) return true;
    const long long size = std::min(*main.size, *foundSize);
    const std::string sizeText = std::to_string(size) + " bytes";
    if (size % pageSize != 0) {
        return Fail(problem, SQLITE_CORRUPT,
                    "its size, " + sizeText + ", is not a whole number of " + std::to_string(pageSize) +
                        "-byte pages");
    }
    if (size != pageSize * pageCount) {
        return Fail(problem, SQLITE_CORRUPT,
                    "its size, " + sizeText + ", does not match its " + std::to_string(pageCount) +
                        " pages of " + std::to_string(pageSize) + " bytes");
    }
    return true;
}

std::string_view TextOf(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text != nullptr ? std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value)))
                           : std::string_view();
}

// Each column is read once, its class before its value: asking SQLite for a value in another form may
// convert it, after which its class is no longer the stored one. The columns are read as the values the
// row holds: each sqlite3_column_* call checks the statement again, which costs more than the reading on
// a row this small. Such values are unprotected, which only matters to a connection that several threads
// share; a store's is used from one.
SaveRow ReadRow(sqlite3_stmt* statement) {
    SaveRow row;
    sqlite3_value* key = sqlite3_column_value(statement, 0);
    row.keyClass = sqlite3_value_type(key);
    row.key = TextOf(key);
    row.type = TextOf(sqlite3_column_value(statement, 1));
    row.value = StoredColumn(sqlite3_column_value(statement, 2));
    if (sqlite3_value* checksum = sqlite3_column_value(statement, 3);
        sqlite3_value_type(checksum) != SQLITE_NULL)
        row.checksum = sqlite3_value_int64(checksum);
    return row;
}

// Rows written before checksums existed have none, and pass. A table of an older version has no checksum
// column: its rows are read only for a caller that wants them.
bool CheckRows(sqlite3* db, SaveTable table, const SaveRowReader& onRow, OpenProblem& problem) {
    if (table == SaveTable::WithoutChecksums && !onRow) return true;
    const char* select = table == SaveTable::WithChecksums
                             ? "SELECT key, type, value, checksum FROM save_values"
                             : "SELECT key, type, value, NULL FROM save_values";
    // Stepped here rather than through Run, whose callback would cost a call through std::function a row.
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, select, -1, &statement, nullptr);
    RowChecksumCheck checksums;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            const SaveRow row = ReadRow(statement);
            if (row.checksum) checksums.Add(row.key, row.type, row.value, *row.checksum);
            if (onRow) onRow(row);
        }
    }
    const std::string message = rc == SQLITE_DONE ? std::string() : std::string(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return Fail(problem, rc, message);
    if (const std::optional<std::string> mismatch = checksums.Finish())
        return Fail(problem, SQLITE_CORRUPT,
                    "the value of \"" + *mismatch + "\" does not match its checksum");
    return true;
}

} // namespace

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

int Run(sqlite3* db, const char* sql, std::string* message, const std::function<void(sqlite3_stmt*)>& onRow) {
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
    return std::string(ColumnView(statement, column));
}

std::string_view ColumnView(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr
               ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
               : std::string_view();
}

bool CheckSaveFile(sqlite3* db, bool walHasFrames, OpenProblem& problem, CheckedFile& checked,
                   const SaveRowReader& onRow) {
    checked = CheckedFile();
    MainFile main = ReadMainFile(db);
    if (!CheckHeader(main, problem) || !CheckSize(db, main, walHasFrames, problem)) return false;

    std::string message;
    std::string check;
    int rc = Run(db, "PRAGMA integrity_check", &message, [&](sqlite3_stmt* row) {
        if (check.empty()) check = ColumnText(row, 0);
    });
    if (rc != SQLITE_OK) return Fail(problem, rc, message);
    if (check != "ok") return Fail(problem, SQLITE_CORRUPT, "integrity_check: " + check);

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
    if (rc != SQLITE_OK) return Fail(problem, rc, message);
    checked.walMode = IsSqliteHeader(main) && main.header[18] == 2 && main.header[19] == 2;
    if (!hasTable) {
        if (otherObjects > 0) return Fail(problem, SQLITE_CORRUPT, "it holds another program's tables");
        return true;
    }
    std::string columns;
    // The pragma itself, not its table-valued form, which costs a virtual table; it lists the columns in
    // order.
    rc = Run(db, "PRAGMA table_info(save_values)", &message, [&](sqlite3_stmt* row) {
        columns += ColumnView(row, 1);
        columns += ':';
        columns += ColumnView(row, 5);
        columns += ' ';
    });
    if (rc != SQLITE_OK) return Fail(problem, rc, message);
    SaveTable table = SaveTable::None;
    if (columns == "key:1 type:0 value:0 ") {
        table = SaveTable::WithoutChecksums;
    } else if (columns == "key:1 type:0 value:0 checksum:0 ") {
        table = SaveTable::WithChecksums;
    } else {
        return Fail(problem, SQLITE_CORRUPT, "its save table has the wrong columns");
    }
    if (!CheckRows(db, table, onRow, problem)) return false;
    checked.table = table;
    return true;
}

} // namespace Engine::SqliteSave
