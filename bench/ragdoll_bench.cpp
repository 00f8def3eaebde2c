// Cost of the ragdoll: one fixed step of a killed fighter's body while it falls, and how long after
// its death it comes to rest on the floor, in game seconds and in the time it takes to work out,
// limp and with its head thrown back as the game's death does it.

#include "engine/assets/Resources.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/ragdoll/Ragdoll.h"
#include "engine/ragdoll/RagdollProfile.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

// One frame per fixed step, so that every tick steps the body once.
constexpr double FrameStep = 0.02;
constexpr int FallSteps = 50;

// A fighter's four bones over a floor, as the game's rigs have them.
class FallingFighter {
public:
    explicit FallingFighter(bool headThrownBack) {
        _runtime.Scenes().AddScene("Arena", [this](Engine::Scene& scene) {
            scene.CreateGameObject("Floor").AddComponent<Engine::PlaneCollider>();
            Engine::GameObject& fighter = scene.CreateGameObject("Enemy");
            fighter.CreateChild("Torso").GetTransform().SetLocalPosition({0, 1.05f, 0});
            fighter.CreateChild("Head").GetTransform().SetLocalPosition({0, 1.72f, 0});
            fighter.CreateChild("HandLeft").GetTransform().SetLocalPosition({-0.32f, 1.38f, 0.32f});
            fighter.CreateChild("HandRight").GetTransform().SetLocalPosition({0.32f, 1.38f, 0.32f});
            ragdoll = &fighter.AddComponent<Engine::Ragdoll>();
            ragdoll->bones = Engine::Resources::Load<Engine::RagdollProfile>("FighterRagdoll")->Bones();
        });
        _runtime.Scenes().LoadScene("Arena");
        _runtime.Tick(FrameStep);
        if (headThrownBack) {
            _death = ragdoll->OnDeath.SubscribeScoped([this] {
                for (const Engine::RagdollMuscle& muscle : ragdoll->Muscles(Engine::MuscleGroup::Head))
                    muscle.Rigidbody().SetVelocity({0, 0, -10});
            });
        }
        ragdoll->Kill();
    }

    void Step() { _runtime.Tick(FrameStep); }

    Engine::Ragdoll* ragdoll = nullptr;

private:
    Engine::Runtime _runtime;
    Engine::Subscription _death;
};

// The first second of the fall, when every body moves and touches the floor.
void KilledBodyStep(benchmark::State& state) {
    std::size_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto fighter = std::make_unique<FallingFighter>(state.range(0) != 0);
        state.ResumeTiming();
        for (int step = 0; step < FallSteps; ++step) fighter->Step();
        steps += FallSteps;
        state.PauseTiming();
        fighter.reset();
        state.ResumeTiming();
    }
    state.counters["per_step"] = benchmark::Counter(
        static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(KilledBodyStep)->ArgName("head_thrown_back")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void DeathToRest(benchmark::State& state) {
    double gameSeconds = 0.0;
    double workSeconds = 0.0;
    for (auto _ : state) {
        FallingFighter fighter(state.range(0) != 0);
        const auto start = std::chrono::steady_clock::now();
        int steps = 0;
        while (!fighter.ragdoll->IsResting() && steps < 1000) {
            fighter.Step();
            ++steps;
        }
        workSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += steps * FrameStep;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["game_seconds_to_rest"] = gameSeconds / runs;
    state.counters["work_us_to_rest"] = workSeconds / runs * 1e6;
}

BENCHMARK(DeathToRest)->ArgName("head_thrown_back")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
