// Cost of node graphs on top of the tweens they make: playing an event on a clip of 10 tween nodes
// against making the same 10 tweens by hand, a frame of 1,000 players each running such a clip against
// the same 10,000 tweens started without graphs, and reading 1,000 graphs of 20 nodes from JSON (with
// the JSON library's parse alone beside it). The graph's own cost is the difference of each pair.

#include "animgraph/animations/ColorTweens.h"
#include "animgraph/core/AnimationPlayer.h"
#include "animgraph/files/GraphFile.h"
#include "animgraph/nodes/AnimationGroupNode.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenProperty.h"
#include "engine/ui/CanvasGroup.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

constexpr double Frame = 1.0 / 60.0;
constexpr int TweensPerClip = 10;

using Kinetra::Animations::CanvasGroupFadeTween;
using Kinetra::Core::AnimationPlayer;
using Kinetra::Nodes::AnimationGroupNode;

// One object per player, with ten faded children; `endless` clips keep their tweens running.
struct Players {
    Engine::Runtime runtime;
    std::vector<AnimationPlayer*> players;
    std::vector<Engine::CanvasGroup*> groups;

    Players(int count, bool endless) {
        runtime.Scenes().AddScene("Bench", [&](Engine::Scene& scene) {
            for (int p = 0; p < count; ++p) {
                Engine::GameObject& menu = scene.CreateGameObject("Menu");
                auto& player = menu.AddComponent<AnimationPlayer>();
                auto& clip = player.AddNode<AnimationGroupNode>("Enter");
                for (int t = 0; t < TweensPerClip; ++t) {
                    auto& group = menu.CreateChild("Item").AddComponent<Engine::CanvasGroup>();
                    auto& fade = player.AddNode<CanvasGroupFadeTween>();
                    fade.target.component = &group;
                    fade.loopCount = endless ? -1 : 0;
                    clip.enterPort.TryAddConnection(fade.ID());
                    groups.push_back(&group);
                }
                players.push_back(&player);
            }
        });
        runtime.Scenes().LoadScene("Bench");
        runtime.Tick(Frame);
    }
};

// What a fade node asks of the tweens, made by hand.
Engine::Tween Fade(Engine::CanvasGroup& group, bool endless) {
    return Engine::TweenProperty<&Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha>(group, 1.0f,
                                                                                              0.5f)
        .From(0.0f, Engine::FromValue::Absolute, Engine::ApplyFrom::OnStart)
        .SetEase(Engine::Ease::InOutSine)
        .SetDelay(0.0f)
        .SetUpdate(false)
        .SetLoops(endless ? -1 : 0, Engine::LoopType::Yoyo)
        .OnComplete([] {});
}

void ReportPerPlay(benchmark::State& state) {
    state.counters["per_play"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Each Play clears the clip's tweens of the Play before and starts ten new ones.
void PlayClipOfTenTweens(benchmark::State& state) {
    Players scene(1, false);
    AnimationPlayer& player = *scene.players[0];
    for (auto _ : state) player.Play("Enter", [](const std::string&) {});
    ReportPerPlay(state);
}
BENCHMARK(PlayClipOfTenTweens);

// The same work without a graph: kill ten tweens, set ten start values, make ten tweens.
void StartTenTweensByHand(benchmark::State& state) {
    Players scene(1, false);
    std::vector<Engine::Tween> tweens(TweensPerClip);
    std::function<void(const std::string&)> callback = [](const std::string&) {};
    for (auto _ : state) {
        for (Engine::Tween& tween : tweens) tween.Kill();
        for (Engine::CanvasGroup* group : scene.groups) group->SetAlpha(0.0f);
        for (int t = 0; t < TweensPerClip; ++t) tweens[t] = Fade(*scene.groups[t], false);
        benchmark::DoNotOptimize(callback);
    }
    ReportPerPlay(state);
}
BENCHMARK(StartTenTweensByHand);

void FrameOfPlayersRunningClips(benchmark::State& state) {
    Players scene(static_cast<int>(state.range(0)), true);
    for (AnimationPlayer* player : scene.players) player->Play("Enter");
    for (auto _ : state) scene.runtime.Tick(Frame);
    state.counters["tweens"] = static_cast<double>(scene.runtime.Tweens().ActiveCount());
}
BENCHMARK(FrameOfPlayersRunningClips)->Arg(1000)->Unit(benchmark::kMicrosecond);

void FrameOfTheSameTweensWithoutGraphs(benchmark::State& state) {
    Players scene(static_cast<int>(state.range(0)), true);
    for (Engine::CanvasGroup* group : scene.groups) Fade(*group, true);
    for (auto _ : state) scene.runtime.Tick(Frame);
    state.counters["tweens"] = static_cast<double>(scene.runtime.Tweens().ActiveCount());
}
BENCHMARK(FrameOfTheSameTweensWithoutGraphs)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A clip of 19 fades, each starting the next, as a graph file.
std::string GraphOfTwentyNodes() {
    std::vector<std::unique_ptr<Kinetra::Core::BaseNode>> nodes;
    auto clip = std::make_unique<AnimationGroupNode>("Enter");
    Kinetra::Core::NodePortOutput* previous = &clip->enterPort;
    nodes.push_back(std::move(clip));
    for (int i = 0; i < 19; ++i) {
        auto fade = std::make_unique<CanvasGroupFadeTween>();
        fade->target.path = "Panel/Item " + std::to_string(i);
        previous->TryAddConnection(fade->ID());
        previous = &fade->completePort;
        nodes.push_back(std::move(fade));
    }
    return Kinetra::Files::GraphText(Kinetra::Files::WriteGraph(true, "", nodes));
}

void ReadThousandGraphsOfTwentyNodes(benchmark::State& state) {
    const std::string text = GraphOfTwentyNodes();
    std::vector<std::string> problems;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            Kinetra::Core::AnimationGraph graph =
                Kinetra::Files::ReadGraph(nlohmann::json::parse(text), "bench.json", problems);
            benchmark::DoNotOptimize(graph.nodes.data());
        }
    }
    state.counters["bytes_per_graph"] = static_cast<double>(text.size());
}
BENCHMARK(ReadThousandGraphsOfTwentyNodes)->Unit(benchmark::kMillisecond);

// The JSON library's share of the above: the documents alone.
void ParseThousandGraphDocuments(benchmark::State& state) {
    const std::string text = GraphOfTwentyNodes();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            nlohmann::json document = nlohmann::json::parse(text);
            benchmark::DoNotOptimize(document);
        }
    }
}
BENCHMARK(ParseThousandGraphDocuments)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
