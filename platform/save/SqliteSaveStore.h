#pragma once
// The save store the game uses: one SQLite file, every value loaded into memory when it opens, pending
// changes written at Save() in one transaction (WAL journal, synchronous NORMAL), so that a process killed
// at any moment leaves each Save() either wholly on disk or not at all.
//
// Open() never fails: a damaged file (not a database, truncated, failing PRAGMA quick_check, or holding
// another program's tables) is moved aside beside it as "<name>.damaged-YYYYMMDD-HHMMSS", with one warning
// line in the log, and the store starts empty; when no file can be opened at all (say, the folder is not
// writable) one error line is logged and the store keeps its values in memory only.
// Destroying the store drops changes not yet saved.

#include "platform/save/CachedSaveStore.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace Engine {

// The name of the game's save file inside DefaultSaveFolder().
inline constexpr std::string_view SaveFileName = "save.db";

// $XDG_DATA_HOME/fendra when XDG_DATA_HOME holds an absolute path, else $HOME/.local/share/fendra when
// HOME is set and non-empty, else "fendra-save" in the current directory.
std::filesystem::path DefaultSaveFolder();

class SqliteSaveStore final : public CachedSaveStore {
public:
    // Creates the file (and its parent folders) when missing. Never throws and never returns null.
    static std::unique_ptr<SqliteSaveStore> Open(const std::filesystem::path& file);
    ~SqliteSaveStore() override;

    // False when no file could be opened and values live in memory only (Save() then just commits them).
    bool IsPersistent() const { return _connection != nullptr; }
    // The file as opened, made absolute.
    const std::filesystem::path& File() const { return _file; }

protected:
    bool WriteCommit(const SaveCommit& commit) override;

private:
    struct Connection;

    explicit SqliteSaveStore(std::filesystem::path file);
    void Connect();

    std::filesystem::path _file;
    std::unique_ptr<Connection> _connection;
};

} // namespace Engine
