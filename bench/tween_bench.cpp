// Cost of the tween manager: a frame over many running tweens, making tweens, and a storm of tweens made
// and finished every frame. Every heap allocation of the process is counted, so that the benchmarks can
// show that frames and reused pools allocate nothing, and that memory goes back once the tweens are over.

#include "bench/support/AllocationCounter.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenProperty.h"

#include <benchmark/benchmark.h>
#include <type_traits>
#include <vector>

namespace {

constexpr float Frame = 1.0f / 60.0f;

Engine::Ease MixedEase(std::size_t i) { return static_cast<Engine::Ease>(i % Engine::EaseCount); }

template <class Value>
Value StartValue() {
    if constexpr (std::is_same_v<Value, glm::quat>)
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    else
        return Value(0.0f);
}

template <class Value>
Value EndValue() {
    if constexpr (std::is_same_v<Value, glm::quat>)
        return glm::angleAxis(2.0f, glm::vec3(0.0f, 1.0f, 0.0f));
    else
        return Value(1.0f);
}

// Tweens that outlast any run, over every ease in turn.
template <class Value>
void StartLongTweens(std::vector<Value>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        Engine::TweenValue(values[i], EndValue<Value>(), 1000.0f)
            .SetEase(MixedEase(i))
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

void ReportPerTween(benchmark::State& state, std::size_t tweensPerIteration, std::size_t allocations) {
    const auto tweens = static_cast<double>(state.iterations()) * static_cast<double>(tweensPerIteration);
    state.SetItemsProcessed(static_cast<std::int64_t>(tweens));
    state.counters["per_tween"] =
        benchmark::Counter(tweens, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_iteration"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

template <class Value>
void AdvanceRunningTweens(benchmark::State& state) {
    Engine::Runtime runtime;
    std::vector<Value> values(static_cast<std::size_t>(state.range(0)), StartValue<Value>());
    StartLongTweens(values);
    Engine::TweenManager& tweens = runtime.Tweens();
    tweens.Advance(Frame, Frame);
    const std::size_t allocationsBefore = Fendra::Bench::AllocationCount();
    for (auto _ : state) {
        tweens.Advance(Frame, Frame);
        benchmark::DoNotOptimize(values.data());
    }
    ReportPerTween(state, values.size(), Fendra::Bench::AllocationCount() - allocationsBefore);
}

BENCHMARK(AdvanceRunningTweens<float>)->Arg(1000)->Arg(10000)->Arg(64000)->Arg(100000);
BENCHMARK(AdvanceRunningTweens<glm::vec3>)->Arg(1000)->Arg(10000)->Arg(64000)->Arg(100000);
BENCHMARK(AdvanceRunningTweens<glm::vec4>)->Arg(1000)->Arg(100000);
BENCHMARK(AdvanceRunningTweens<glm::quat>)->Arg(1000)->Arg(100000);

// A quarter each of floats, vec2, vec3 and colours, interleaved as a game makes them.
void AdvanceMixedTweens(benchmark::State& state) {
    Engine::Runtime runtime;
    const auto count = static_cast<std::size_t>(state.range(0)) / 4;
    std::vector<float> floats(count, 0.0f);
    std::vector<glm::vec2> pairs(count, glm::vec2(0.0f));
    std::vector<glm::vec3> points(count, glm::vec3(0.0f));
    std::vector<glm::vec4> colours(count, glm::vec4(0.0f));
    for (std::size_t i = 0; i < count; ++i) {
        Engine::TweenValue(floats[i], 1.0f, 1000.0f).SetEase(MixedEase(i));
        Engine::TweenValue(pairs[i], glm::vec2(1.0f), 1000.0f).SetEase(MixedEase(i + 1));
        Engine::TweenValue(points[i], glm::vec3(1.0f), 1000.0f).SetEase(MixedEase(i + 2));
        Engine::TweenValue(colours[i], glm::vec4(1.0f), 1000.0f).SetEase(MixedEase(i + 3));
    }
    Engine::TweenManager& tweens = runtime.Tweens();
    const std::size_t allocationsBefore = Fendra::Bench::AllocationCount();
    for (auto _ : state) tweens.Advance(Frame, Frame);
    ReportPerTween(state, count * 4, Fendra::Bench::AllocationCount() - allocationsBefore);
}

BENCHMARK(AdvanceMixedTweens)->Arg(1000)->Arg(10000)->Arg(64000)->Arg(100000);

// Making tweens into a pool that has grown already; the batch is killed untimed between iterations.
void CreateTweens(benchmark::State& state) {
    Engine::Runtime runtime;
    constexpr std::size_t Batch = 10000;
    std::vector<float> values(Batch, 0.0f);
    StartLongTweens(values);
    runtime.Tweens().KillAll();
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = Fendra::Bench::AllocationCount();
        for (std::size_t i = 0; i < Batch; ++i) {
            Engine::TweenValue(values[i], 1.0f, 0.5f).SetEase(MixedEase(i)).SetDelay(0.1f);
        }
        allocations += Fendra::Bench::AllocationCount() - before;
        state.PauseTiming();
        runtime.Tweens().KillAll();
        state.ResumeTiming();
    }
    ReportPerTween(state, Batch, allocations);
}

BENCHMARK(CreateTweens);

// 10,000 tweens made every frame, each done within the frame, half of them with an OnComplete; 100
// frames. Memory is measured from before the first tween: what the pool keeps afterwards, and what is
// left once it is shrunk.
void CreateAndCompleteEveryFrame(benchmark::State& state) {
    constexpr std::size_t PerFrame = 10000;
    std::vector<float> values(PerFrame, 0.0f);
    int completions = 0;
    auto runtime = std::make_unique<Engine::Runtime>();
    const std::size_t bytesAtStart = Fendra::Bench::LiveBytes();
    std::size_t allocationsAfterFirstFrame = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < PerFrame; ++i) {
            const Engine::Tween tween =
                Engine::TweenValue(values[i], 1.0f, Frame / 2.0f).SetEase(MixedEase(i));
            if (i % 2 == 0) tween.OnComplete([&completions] { ++completions; });
        }
        runtime->Tweens().Advance(Frame, Frame);
        if (allocationsAfterFirstFrame == 0) allocationsAfterFirstFrame = Fendra::Bench::AllocationCount();
    }
    const std::size_t steadyAllocations = Fendra::Bench::AllocationCount() - allocationsAfterFirstFrame;
    const std::size_t bytesKept = Fendra::Bench::LiveBytes() - bytesAtStart;
    runtime->Tweens().ShrinkToFit();
    const std::size_t bytesAfterShrink = Fendra::Bench::LiveBytes() - bytesAtStart;
    ReportPerTween(state, PerFrame, 0);
    state.counters.erase("allocs_per_iteration");
    state.counters["completions"] = completions;
    state.counters["allocs_after_frame_1"] = static_cast<double>(steadyAllocations);
    state.counters["pool_bytes_kept"] = static_cast<double>(bytesKept);
    state.counters["bytes_after_shrink"] = static_cast<double>(bytesAfterShrink);
    state.counters["tweens_alive"] = static_cast<double>(runtime->Tweens().ActiveCount());
}

BENCHMARK(CreateAndCompleteEveryFrame)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
