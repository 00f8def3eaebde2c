#pragma once
// Reads the analytics outbox beside a save: one text per progression event, oldest first, each the
// row's `columns` joined by spaces (status 1 start, 2 complete, 3 fail).

#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace Fendra::Testing {

inline std::vector<std::string> OutboxRows(const std::filesystem::path& file,
                                           const std::string& columns = "status || ' ' || name") {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        const std::string sql = "SELECT " + columns + " FROM progression_events ORDER BY id";
        sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int, char** values, char**) {
                static_cast<std::vector<std::string>*>(out)->push_back(values[0]);
                return 0;
            },
            &rows, nullptr);
    }
    sqlite3_close_v2(db);
    return rows;
}

} // namespace Fendra::Testing
