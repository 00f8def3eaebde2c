#pragma once
// Helpers for the save store tests: a raw SQLite connection to look at or prepare a file behind the
// store's back, and the shared temporary folder.

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace Engine::TestSupport {

using Fendra::Testing::TempFolder;

// A plain connection to a database file, for tests that look at or shape a file directly.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &_db) != SQLITE_OK) ADD_FAILURE() << "cannot open " << file;
    }
    ~RawDatabase() { sqlite3_close_v2(_db); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // Runs statements; returns SQLite's message on failure, an empty string on success.
    std::string Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return {};
        std::string message = error != nullptr ? error : "error";
        sqlite3_free(error);
        return message;
    }

    // The first column of the first row as text ("" when there is no row).
    std::string QueryText(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::string result;
        if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(_db);
            return result;
        }
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            if (text != nullptr) result = text;
        }
        sqlite3_finalize(statement);
        return result;
    }

    long long QueryInt(const std::string& sql) {
        const std::string text = QueryText(sql);
        return text.empty() ? 0 : std::stoll(text);
    }

private:
    sqlite3* _db = nullptr;
};

} // namespace Engine::TestSupport
