// The SQLite save store on a real file: one Save() of 100 changed keys (one transaction), and opening a
// store of 1,000 keys (checking the file and loading every value) beside its floor, SQLite's own open,
// integrity check and read of every row of the same file. Then what guarding the file costs, on
// a save of the game's size (30 keys, two pages) and on one of 10,000 keys: opening (which runs the full
// integrity check), the integrity check and the quick check alone, and a session's first Save(), which
// also refreshes the last good copy, against a later one, which does not. Beside it, the analytics
// outbox: keeping one progression event, which the game does on the main thread as a game starts, is
// won or is lost.

#include "engine/analytics/SqliteAnalyticsOutbox.h"
#include "engine/save/SqliteSaveStore.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed afterwards.
class BenchFolder {
public:
    explicit BenchFolder(const std::string& name)
        : _path(fs::temp_directory_path() /
                ("fendra-save-bench-" + name + "-" + std::to_string(::getpid()))) {
        std::error_code ec;
        fs::remove_all(_path, ec);
        fs::create_directories(_path, ec);
    }
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    fs::path File() const { return _path / Engine::SaveFileName; }
    fs::path Outbox() const { return _path / Engine::AnalyticsOutboxFileName; }

private:
    fs::path _path;
};

std::vector<std::string> KeyNames(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("progress.stage." + std::to_string(i) + ".best_score");
    return keys;
}

void SaveOf100ChangedKeys(benchmark::State& state) {
    BenchFolder folder("save");
    auto store = Engine::SqliteSaveStore::Open(folder.File());
    if (!store->IsPersistent()) {
        state.SkipWithError("the save file could not be opened");
        return;
    }
    const std::vector<std::string> keys = KeyNames(100);
    int generation = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++generation;
        for (const std::string& key : keys) store->SetInt(key, generation);
        state.ResumeTiming();
        if (!store->Save()) {
            state.SkipWithError("Save() failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(SaveOf100ChangedKeys)->Unit(benchmark::kMicrosecond);

// A store of 1,000 keys of every type, closed.
void WriteStoreOf1000Keys(const fs::path& file, benchmark::State& state) {
    auto store = Engine::SqliteSaveStore::Open(file);
    const std::vector<std::string> keys = KeyNames(1000);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        switch (i % 3) {
        case 0:
            store->SetInt(keys[i], static_cast<int>(i));
            break;
        case 1:
            store->SetFloat(keys[i], static_cast<float>(i) * 0.5f);
            break;
        default:
            store->SetBool(keys[i], i % 2 == 0);
            break;
        }
    }
    if (!store->IsPersistent() || !store->Save()) state.SkipWithError("the save file could not be written");
}

void OpenStoreOf1000Keys(benchmark::State& state) {
    BenchFolder folder("open");
    WriteStoreOf1000Keys(folder.File(), state);
    for (auto _ : state) {
        auto store = Engine::SqliteSaveStore::Open(folder.File());
        benchmark::DoNotOptimize(store->GetInt("progress.stage.0.best_score"));
        state.PauseTiming();
        if (!store->IsPersistent() || !store->HasKey("progress.stage.999.best_score")) {
            state.SkipWithError("the store did not load");
        }
        store.reset(); // closing is not counted
        state.ResumeTiming();
    }
}
BENCHMARK(OpenStoreOf1000Keys)->Unit(benchmark::kMicrosecond);

// The floor of the open above: SQLite opening the same file, checking it whole and reading every row.
void SqliteOpenCheckAndReadOf1000Keys(benchmark::State& state) {
    BenchFolder folder("open-floor");
    WriteStoreOf1000Keys(folder.File(), state);
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(folder.File().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        if (sqlite3_step(check) != SQLITE_ROW ||
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) != "ok") {
            state.SkipWithError("the check did not pass");
        }
        sqlite3_finalize(check);
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, type, value FROM save_values", -1, &read, nullptr);
        std::vector<std::pair<std::string, double>> rows;
        while (sqlite3_step(read) == SQLITE_ROW) {
            rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)),
                              sqlite3_column_double(read, 2));
        }
        sqlite3_finalize(read);
        if (rows.size() != 1000) state.SkipWithError("the rows did not read");
        state.PauseTiming();
        sqlite3_close_v2(db);
        state.ResumeTiming();
    }
}
BENCHMARK(SqliteOpenCheckAndReadOf1000Keys)->Unit(benchmark::kMicrosecond);

// A save file of `keys` int keys, closed so that all of it is in the main file, with no last good copy.
void WriteSave(const fs::path& file, int keys) {
    {
        auto store = Engine::SqliteSaveStore::Open(file);
        for (const std::string& key : KeyNames(keys)) store->SetInt(key, keys);
        store->Save();
    }
    std::error_code ec;
    fs::remove(Engine::SqliteSaveStore::BackupFileOf(file), ec);
}

constexpr int GameSizedSave = 30;

void OpenStoreWithItsIntegrityCheck(benchmark::State& state) {
    BenchFolder folder("open-checked");
    WriteSave(folder.File(), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto store = Engine::SqliteSaveStore::Open(folder.File());
        state.PauseTiming();
        if (!store->IsPersistent()) state.SkipWithError("the store did not open");
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenStoreWithItsIntegrityCheck)->Arg(GameSizedSave)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One PRAGMA on an open connection to the file.
void Pragma(benchmark::State& state, const char* pragma) {
    BenchFolder folder(std::string("pragma-") + pragma);
    WriteSave(folder.File(), static_cast<int>(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open_v2(folder.File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    const std::string sql = std::string("PRAGMA ") + pragma;
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
        if (sqlite3_step(statement) != SQLITE_ROW ||
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) != "ok") {
            state.SkipWithError("the check did not pass");
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(db);
}
void IntegrityCheck(benchmark::State& state) { Pragma(state, "integrity_check"); }
void QuickCheck(benchmark::State& state) { Pragma(state, "quick_check"); }
BENCHMARK(IntegrityCheck)->Arg(GameSizedSave)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(QuickCheck)->Arg(GameSizedSave)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A Save() of one changed key, the first of a session (with the refresh of the last good copy) or a later
// one (within the minute, without).
void SaveOfOneKey(benchmark::State& state, bool firstOfSession) {
    BenchFolder folder(firstOfSession ? "first-save" : "later-save");
    WriteSave(folder.File(), static_cast<int>(state.range(0)));
    auto store = Engine::SqliteSaveStore::Open(folder.File());
    store->SetInt("warm-up", 0);
    store->Save();
    int generation = 0;
    for (auto _ : state) {
        if (firstOfSession) {
            state.PauseTiming();
            store.reset();
            store = Engine::SqliteSaveStore::Open(folder.File());
            store->SetInt("progress.stage.0.best_score", ++generation);
            state.ResumeTiming();
        } else {
            store->SetInt("progress.stage.0.best_score", ++generation);
        }
        if (!store->Save()) state.SkipWithError("Save() failed");
    }
}
void FirstSaveOfASession(benchmark::State& state) { SaveOfOneKey(state, true); }
void LaterSave(benchmark::State& state) { SaveOfOneKey(state, false); }
BENCHMARK(FirstSaveOfASession)->Arg(GameSizedSave)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LaterSave)->Arg(GameSizedSave)->Arg(10000)->Unit(benchmark::kMicrosecond);

void OutboxWriteOfOneEvent(benchmark::State& state) {
    BenchFolder folder("outbox");
    auto outbox = Engine::SqliteAnalyticsOutbox::Open(folder.Outbox());
    if (!outbox->IsOpen()) {
        state.SkipWithError("the outbox could not be opened");
        return;
    }
    const Engine::ProgressionEvent event{Engine::ProgressionStatus::Complete, "Stage 12", 0};
    for (auto _ : state) outbox->Track(event);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(OutboxWriteOfOneEvent)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
