// Start-up of the headless runner, from nothing to the first frame of the game scene: save store
// opened, first scene built and activated, framework set up, every asset read from its file (loaded
// assets are let go between runs, as a new process would start without them), the game scene loaded
// and its first frame run.

#include "app/HeadlessRunner.h"
#include "platform/assets/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/log/Debug.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

// Swallows the log so the figures are not about the terminal.
struct SilentLog final : Engine::ILogSink {
    SilentLog() { Engine::Debug::AddSink(this); }
    ~SilentLog() override { Engine::Debug::RemoveSink(this); }
    void Write(Engine::LogLevel, std::string_view) override {}
};

bool InGameScene(Fendra::App::HeadlessRunner& runner) {
    const Engine::Scene* active = runner.GetRuntime().Scenes().ActiveScene();
    return active && active->Name() == "Game";
}

void HeadlessStartToFirstGameFrame(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "fendra-startup-bench";
    std::filesystem::remove_all(folder);
    Fendra::App::RunOptions options;
    options.headless = true;
    options.saveFolder = folder;
    SilentLog silent;
    for (auto _ : state) {
        {
            Fendra::App::HeadlessRunner runner(options);
            while (!InGameScene(runner) && runner.Step()) {
            }
            runner.Step();
        }
        Engine::Resources::UnloadAll();
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK(HeadlessStartToFirstGameFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
