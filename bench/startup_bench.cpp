// Start-up of the headless runner, from nothing to its first frame done: save store opened, first
// scene built and activated, framework set up.

#include "app/HeadlessRunner.h"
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

void HeadlessStartToFirstFrame(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "fendra-startup-bench";
    std::filesystem::remove_all(folder);
    Fendra::App::RunOptions options;
    options.headless = true;
    options.saveFolder = folder;
    SilentLog silent;
    for (auto _ : state) {
        Fendra::App::HeadlessRunner runner(options);
        runner.Step();
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK(HeadlessStartToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
