#pragma once
// The save store's connection to its SQLite file: opening it (its checks, then every value read into
// memory) and writing one commit in one transaction. Only the store's own sources include this header.

#include "engine/save/SaveCache.h"
#include "engine/save/SqliteFileCheck.h"

#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace Engine::SqliteSave {

// What opening a file read from it.
struct OpenedValues {
    SaveCache cache;
    // Rows this version cannot read, left in the file.
    int unreadable = 0;
    // Keys whose rows carry no checksum yet (files of older versions): written again with one at the next
    // commit.
    std::vector<std::string> unchecked;
};

class Connection {
public:
    enum class Mode { ReadWrite, ReadOnly };

    // Opens the file (creating it when missing, unless read-only) and reads every value. Null with the
    // problem when it cannot. With `tableRequired`, a file holding no save table is damage: where a last
    // good copy exists, an empty file is a lost save rather than a new one. A read-only connection serves
    // only that first read.
    static std::unique_ptr<Connection> Open(const std::filesystem::path& file, Mode mode, bool tableRequired,
                                            OpenedValues& values, OpenProblem& problem);

    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Writes the commit's keys in one transaction; on failure rolls back and gives SQLite's message.
    bool Write(const SaveCommit& changes, const SaveCache& cache, std::string& error);

    sqlite3* Handle() const { return _db; }

private:
    // The statements a commit uses, made at the first one: a session that only reads never needs them.
    bool PrepareWrites(std::string& error);

    sqlite3* _db = nullptr;
    sqlite3_stmt* _begin = nullptr;
    sqlite3_stmt* _commit = nullptr;
    sqlite3_stmt* _rollback = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _remove = nullptr;
};

// True when a non-empty -wal lies beside the file.
bool WalHasFrames(const std::filesystem::path& file);

} // namespace Engine::SqliteSave
