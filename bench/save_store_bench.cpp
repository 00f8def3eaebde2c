// The SQLite save store on a real file: one Save() of 100 changed keys (one transaction), and opening a
// store of 1,000 keys (checking the file and loading every value).
//
// By hand: g++ -std=c++20 -O2 -I. bench/save_store_bench.cpp platform/save/SaveCache.cpp
//          platform/save/SqliteSaveStore.cpp platform/log/Debug.cpp -lbenchmark -lpthread -lsqlite3

#include "platform/save/SqliteSaveStore.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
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

void OpenStoreOf1000Keys(benchmark::State& state) {
    BenchFolder folder("open");
    {
        auto store = Engine::SqliteSaveStore::Open(folder.File());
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
        if (!store->IsPersistent() || !store->Save()) {
            state.SkipWithError("the save file could not be written");
            return;
        }
    }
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

} // namespace

BENCHMARK_MAIN();
