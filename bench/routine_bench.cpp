// Cost of routines: resuming 1,000 that wait a frame each, and starting and stopping one.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>

namespace {

Engine::Routine EveryFrame() {
    // Each resume runs one turn of the loop and waits again, so the routine never finishes by
    // itself.
    for (;;) co_await Engine::NextFrame();
}

// A million seconds is over 11 days, far beyond the single 1/60 s tick a Bench makes.
Engine::Routine Waiting() { co_await Engine::WaitForSeconds(1e6f); }

struct Bench {
    Engine::Runtime runtime;
    Engine::Component* owner = nullptr;

    Bench() {
        runtime.Scenes().AddScene("Bench", [this](Engine::Scene& scene) {
            owner = &scene.CreateGameObject("owner").AddComponent<Engine::Component>();
        });
        runtime.Scenes().LoadScene(0);
        runtime.Tick(1.0 / 60.0);
    }
};

void ResumeRoutinesEveryFrame(benchmark::State& state) {
    Bench bench;
    // Started before the timed loop, so only the ticks are measured.
    for (int i = 0; i < state.range(0); ++i) bench.owner->StartRoutine(EveryFrame());
    for (auto _ : state) bench.runtime.Tick(1.0 / 60.0);
    state.counters["routines"] = static_cast<double>(state.range(0));
}

BENCHMARK(ResumeRoutinesEveryFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

void StartAndStopARoutine(benchmark::State& state) {
    Bench bench;
    // These keep waiting on the owner, so the pair below is timed among 100 others; it stops what
    // it starts.
    for (int i = 0; i < 100; ++i) bench.owner->StartRoutine(Waiting());
    for (auto _ : state) bench.owner->StopRoutine(bench.owner->StartRoutine(Waiting()));
}

BENCHMARK(StartAndStopARoutine);

} // namespace

BENCHMARK_MAIN();
