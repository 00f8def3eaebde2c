#include "engine/save/SqliteFileCheck.h"

#include "engine/save/SaveRowChecksum.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace Engine::SqliteSave {
namespace {

namespace fs = std::filesystem;

bool Fail(OpenProblem& problem, int code, std::string reason) {
    problem.damaged = IsDamage(code);
    problem.reason = std::move(reason);
    return false;
}

// A header that names file format versions SQLite 3 never wrote (only 1 and 2 exist), or a schema format
// beyond 4, is refused by SQLite with a plain error, the same code as for a locked file; for a save file
// it means a damaged header.
bool CheckHeader(const fs::path& file, OpenProblem& problem) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 100> header{};
    in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
    constexpr std::string_view magic("SQLite format 3\0", 16);
    // Not SQLite at all: SQLite itself says so. A header cut short reads as if it went on with zeros.
    if (in.gcount() < static_cast<std::streamsize>(magic.size()) ||
        std::memcmp(header.data(), magic.data(), magic.size()) != 0) {
        return true;
    }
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
bool CheckSize(sqlite3* db, const fs::path& file, bool walHasFrames, OpenProblem& problem) {
    if (walHasFrames) return true;
    std::string message;
    long long pageSize = 0;
    long long pageCount = 0;
    int rc = Run(db, "PRAGMA page_size", &message,
                 [&](sqlite3_stmt* row) { pageSize = sqlite3_column_int64(row, 0); });
    if (rc == SQLITE_OK)
        rc = Run(db, "PRAGMA page_count", &message,
                 [&](sqlite3_stmt* row) { pageCount = sqlite3_column_int64(row, 0); });
    if (rc != SQLITE_OK) return Fail(problem, rc, message);

    std::error_code ec;
    const auto size = static_cast<long long>(fs::file_size(file, ec));
    if (ec || pageSize <= 0) return true;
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

// Rows written before checksums existed have none, and pass.
bool CheckRows(sqlite3* db, OpenProblem& problem) {
    std::string message;
    std::optional<std::string> mismatch;
    const int rc = Run(db, "SELECT key, type, value, checksum FROM save_values WHERE checksum IS NOT NULL",
                       &message, [&](sqlite3_stmt* row) {
                           const std::string key = ColumnText(row, 0);
                           if (!mismatch && sqlite3_column_int64(row, 3) !=
                                                RowChecksum(key, ColumnText(row, 1), StoredColumn(row, 2)))
                               mismatch = key;
                       });
    if (rc != SQLITE_OK) return Fail(problem, rc, message);
    if (mismatch)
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
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr
               ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
               : std::string();
}

bool CheckSaveFile(sqlite3* db, const fs::path& file, bool walHasFrames, OpenProblem& problem,
                   SaveTable& table) {
    table = SaveTable::None;
    if (!CheckHeader(file, problem) || !CheckSize(db, file, walHasFrames, problem)) return false;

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
    if (!hasTable) {
        if (otherObjects > 0) return Fail(problem, SQLITE_CORRUPT, "it holds another program's tables");
        return true;
    }
    std::string columns;
    rc = Run(db, "SELECT name, pk FROM pragma_table_info('save_values') ORDER BY cid", &message,
             [&](sqlite3_stmt* row) { columns += ColumnText(row, 0) + ":" + ColumnText(row, 1) + " "; });
    if (rc != SQLITE_OK) return Fail(problem, rc, message);
    if (columns == "key:1 type:0 value:0 ") {
        table = SaveTable::WithoutChecksums;
        return true;
    }
    if (columns != "key:1 type:0 value:0 checksum:0 ")
        return Fail(problem, SQLITE_CORRUPT, "its save table has the wrong columns");
    if (!CheckRows(db, problem)) return false;
    table = SaveTable::WithChecksums;
    return true;
}

} // namespace Engine::SqliteSave
