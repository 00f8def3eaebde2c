// Cost of one engine frame over a scene of 1,000 objects with 3 components each.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>

namespace {

// Overrides the per-frame hooks with empty bodies, so every frame calls all of them.
struct EmptyUpdates final : Engine::Component {
    void Update() override {}
    void LateUpdate() override {}
};

// Has no per-frame hook at all; the runtime never lists it.
struct Passive final : Engine::Component {};

template <class T>
void FrameOverObjects(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    Engine::Runtime runtime;
    runtime.Scenes().AddScene("Bench", [objects](Engine::Scene& scene) {
        for (int i = 0; i < objects; ++i) {
            Engine::GameObject& object = scene.CreateGameObject("object");
            for (int c = 0; c < 3; ++c) object.AddComponent<T>();
        }
    });
    runtime.Scenes().LoadScene(0);
    runtime.Tick(1.0 / 60.0);
    for (auto _ : state) runtime.Tick(1.0 / 60.0);
    state.counters["components"] = objects * 3;
}

BENCHMARK(FrameOverObjects<EmptyUpdates>)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOverObjects<Passive>)->Arg(1000)->Unit(benchmark::kMicrosecond);

void LoadSceneOfObjects(benchmark::State& state) {
    Engine::Runtime runtime;
    runtime.Scenes().AddScene("Bench", [](Engine::Scene& scene) {
        for (int i = 0; i < 1000; ++i) {
            Engine::GameObject& object = scene.CreateGameObject("object");
            for (int c = 0; c < 3; ++c) object.AddComponent<EmptyUpdates>();
        }
    });
    for (auto _ : state) {
        runtime.Scenes().LoadScene(0);
        runtime.Tick(1.0 / 60.0);
    }
}

BENCHMARK(LoadSceneOfObjects)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
