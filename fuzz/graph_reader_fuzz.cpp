// Feeds arbitrary bytes to the graph reader. A graph it accepts must write and read back to the same
// text, and must play without fault: every clip's event is played on a player in a small scene and the
// scene runs for a few frames, then goes.
//
//   build/fuzz/fuzz/graph_reader_fuzz -max_total_time=30 NEW_CORPUS assets/graphs
//   fuzz/regressions/graph_reader_fuzz
//
// Inputs that once failed are kept in fuzz/regressions/graph_reader_fuzz; the graph file tests read them too.

#include "animgraph/core/AnimationPlayer.h"
#include "animgraph/files/GraphFile.h"
#include "animgraph/nodes/AnimationGroupNode.h"
#include "engine/core/Scene.h"
#include "engine/log/Debug.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Keeps the log quiet: skipped targets and long waits are expected of random graphs.
class SilentSink final : public Engine::ILogSink {
public:
    void Write(Engine::LogLevel, std::string_view) override {}
};

void Play(Kinetra::Core::AnimationGraph graph) {
    std::vector<std::string> events;
    for (const auto& node : graph.nodes) {
        if (const auto* group = dynamic_cast<const Kinetra::Nodes::AnimationGroupNode*>(node.get())) {
            events.push_back(group->eventName);
        }
    }
    Engine::Runtime runtime;
    Kinetra::Core::AnimationPlayer* player = nullptr;
    runtime.Scenes().AddScene("Fuzz", [&](Engine::Scene& scene) {
        Engine::GameObject& menu = scene.CreateGameObject("Menu");
        menu.UseTransform<Engine::RectTransform>();
        menu.AddComponent<Engine::Canvas>();
        menu.AddComponent<Engine::CanvasGroup>();
        Engine::GameObject& panel = menu.CreateChild("Panel");
        panel.UseTransform<Engine::RectTransform>();
        panel.AddComponent<Engine::Image>();
        panel.AddComponent<Engine::CanvasGroup>();
        panel.CreateChild("Title").AddComponent<Engine::MeshRenderer>();
        player = &menu.AddComponent<Kinetra::Core::AnimationPlayer>();
        player->setAutoActiveOnPlay = graph.setAutoActiveOnPlay;
        for (auto& node : graph.nodes) player->TryAddNode(std::move(node));
    });
    runtime.Scenes().LoadScene("Fuzz");
    runtime.Tick(0.1);
    for (const std::string& event : events) {
        player->Play(event, [](const std::string&) {});
        runtime.Tick(0.1);
    }
    for (int frame = 0; frame < 10; ++frame) runtime.Tick(0.25);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SilentSink silent;
    static const bool quiet = (Engine::Debug::AddSink(&silent), true);
    (void)quiet;

    const nlohmann::json document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (document.is_discarded()) return 0;
    std::vector<std::string> problems;
    try {
        Kinetra::Core::AnimationGraph graph = Kinetra::Files::ReadGraph(document, "fuzz.json", problems);
        const std::string text = Kinetra::Files::GraphText(Kinetra::Files::WriteGraph(graph));
        const Kinetra::Core::AnimationGraph again =
            Kinetra::Files::ReadGraph(nlohmann::json::parse(text), "fuzz.json", problems);
        if (Kinetra::Files::GraphText(Kinetra::Files::WriteGraph(again)) != text) std::abort();
        Play(std::move(graph));
    } catch (const Kinetra::Files::GraphError&) {
    }
    return 0;
}
