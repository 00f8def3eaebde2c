// A long headless session played by a script: start, win and reload through the scene loader, a
// thousand times over. Reports the run time per cycle and the heap in use after the first cycle and
// after the last, which must match: a scene load may not leave anything behind.

#include "app/HeadlessRunner.h"
#include "bench/support/AllocationCounter.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int Cycles = 1000;
// Cover, load and uncover take about 1.2 s of real time; each cycle gets a little more.
constexpr double CycleSeconds = 1.5;
constexpr double FirstCycleAt = 0.5;

struct SilentLog final : Engine::ILogSink {
    SilentLog() { Engine::Debug::AddSink(this); }
    ~SilentLog() override { Engine::Debug::RemoveSink(this); }
    void Write(Engine::LogLevel, std::string_view) override {}
};

// Shift held throughout; each cycle presses S (start), W (win) and R (reload) with the debug keys.
std::string CycleScript() {
    std::string script = "0.1 key down LeftShift\n";
    for (int cycle = 0; cycle < Cycles; ++cycle) {
        const double at = FirstCycleAt + cycle * CycleSeconds;
        script += std::to_string(at) + " press S\n";
        script += std::to_string(at + 0.1) + " press W\n";
        script += std::to_string(at + 0.2) + " press R\n";
    }
    return script;
}

void StartWinReloadCycles(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "fendra-game-loop-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "cycles.script") << CycleScript();

    Fendra::App::RunOptions options;
    options.headless = true;
    options.saveFolder = folder / "save";
    options.scriptFile = folder / "cycles.script";
    SilentLog silent;

    for (auto _ : state) {
        Fendra::App::HeadlessRunner runner(options);
        const auto& clock = runner.GetRuntime().Clock();
        std::size_t bytesAfterFirstCycle = 0;
        std::size_t mostBytes = 0;
        int frames = 0;
        const double end = FirstCycleAt + Cycles * CycleSeconds;
        while (clock.unscaledTime < end && runner.Step()) {
            ++frames;
            if (bytesAfterFirstCycle == 0 && clock.unscaledTime >= FirstCycleAt + CycleSeconds - 0.05) {
                bytesAfterFirstCycle = Fendra::Bench::LiveBytes();
            }
            if (bytesAfterFirstCycle != 0 && Fendra::Bench::LiveBytes() > mostBytes) {
                mostBytes = Fendra::Bench::LiveBytes();
            }
        }
        const std::size_t bytesAfterLastCycle = Fendra::Bench::LiveBytes();
        state.counters["frames"] = frames;
        state.counters["bytes_after_first_cycle"] = static_cast<double>(bytesAfterFirstCycle);
        state.counters["bytes_after_last_cycle"] = static_cast<double>(bytesAfterLastCycle);
        state.counters["growth_bytes"] =
            static_cast<double>(bytesAfterLastCycle) - static_cast<double>(bytesAfterFirstCycle);
        state.counters["peak_bytes"] = static_cast<double>(mostBytes);
        state.counters["per_cycle"] = benchmark::Counter(
            Cycles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK(StartWinReloadCycles)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
