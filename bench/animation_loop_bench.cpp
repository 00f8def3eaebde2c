// Cost of 1,000 sine loops in one frame: the loops' own per-frame maths, and a whole engine frame over a
// scene that holds nothing else.

#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "framework/modules/animation/MoveAnimationLoop.h"
#include "framework/modules/animation/RotateAnimationLoop.h"
#include "framework/modules/animation/ScaleAnimationLoop.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace Vantor::Modules::AnimationSystem;

// Split by i % 3 this makes 334 move loops, 333 rotate loops and 333 scale loops.
constexpr int Loops = 1000;

// A third of the loops of each kind, one per object.
std::vector<Engine::Component*> BuildLoops(Engine::Runtime& runtime) {
    std::vector<Engine::Component*> loops;
    // The builder fills the local vector by reference, so the scene has to be built before this
    // function returns.
    runtime.Scenes().AddScene("Bench", [&loops](Engine::Scene& scene) {
        for (int i = 0; i < Loops; ++i) {
            Engine::GameObject& object = scene.CreateGameObject("Swinging");
            switch (i % 3) {
            case 0:
                loops.push_back(&object.AddComponent<MoveAnimationLoop>());
                break;
            case 1:
                loops.push_back(&object.AddComponent<RotateAnimationLoop>());
                break;
            default:
                loops.push_back(&object.AddComponent<ScaleAnimationLoop>());
                break;
            }
        }
    });
    runtime.Scenes().LoadScene(0);
    // One frame runs ahead of the measurement, which keeps first-frame work out of the timings.
    runtime.Tick(1.0 / 60.0);
    return loops;
}

void SineLoopUpdates(benchmark::State& state) {
    Engine::Runtime runtime;
    // The scene owns the components, so these pointers are good only while the runtime above
    // lives.
    const std::vector<Engine::Component*> loops = BuildLoops(runtime);
    for (auto _ : state) {
        for (Engine::Component* loop : loops) loop->Update();
        // Makes the compiler treat the written memory as read, so it cannot drop the updates'
        // stores.
        benchmark::ClobberMemory();
    }
    // Counts single loops, not passes: 50 iterations report 50,000 items.
    state.SetItemsProcessed(state.iterations() * Loops);
}

void FrameOfSineLoops(benchmark::State& state) {
    Engine::Runtime runtime;
    BuildLoops(runtime);
    // Same scene through a whole Tick, so the gap to SineLoopUpdates is what the engine's frame
    // adds.
    for (auto _ : state) runtime.Tick(1.0 / 60.0);
}

BENCHMARK(SineLoopUpdates)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOfSineLoops)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
