#pragma once
// A scene with one animated object, "Menu", holding an AnimationPlayer and a panel below it with a
// canvas group, run in quarter-second frames (exact in floats, so tween ends land on whole frames).
// A player initializes on its first frame, so tests add their nodes in Load, while the scene is built.

#include "animgraph/core/AnimationPlayer.h"
#include "animgraph/core/BaseNode.h"
#include "animgraph/nodes/AnimationGroupNode.h"
#include "engine/core/Scene.h"
#include "engine/log/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/RuntimeFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace Fendra::Testing {

class GraphFixture : public RuntimeFixture {
protected:
    static constexpr double FrameStep = 0.25;

    // Builds the scene, lets `buildGraph` add nodes, and runs the first frame. Once per test: a scene
    // loaded later only activates at the end of its frame.
    void Load(const std::function<void()>& buildGraph = {}) {
        LoadScene("Graph", [&](Engine::Scene& scene) {
            menu = &scene.CreateGameObject("Menu");
            menu->UseTransform<Engine::RectTransform>();
            panel = &menu->CreateChild("Panel");
            panelRect = &panel->UseTransform<Engine::RectTransform>();
            group = &panel->AddComponent<Engine::CanvasGroup>();
            player = &menu->AddComponent<Kinetra::Core::AnimationPlayer>();
            if (buildGraph) buildGraph();
        });
    }

    void Step(int frames = 1) { RunFrames(frames, FrameStep); }

    static void Link(Kinetra::Core::NodePortOutput& port, const Kinetra::Core::BaseNode& to) {
        port.TryAddConnection(to.ID());
    }

    // Plays the event, recording the names the callback and OnClipCompleted are given.
    void PlayRecorded(const std::string& eventName) {
        player->Play(eventName, [this](const std::string& clip) { callbacks.push_back(clip); });
    }
    void RecordCompletions() {
        player->OnClipCompleted.Subscribe([this](const std::string& clip) { completions.push_back(clip); });
    }

    Engine::GameObject* menu = nullptr;
    Engine::GameObject* panel = nullptr;
    Engine::RectTransform* panelRect = nullptr;
    Engine::CanvasGroup* group = nullptr;
    Kinetra::Core::AnimationPlayer* player = nullptr;
    std::vector<std::string> callbacks;
    std::vector<std::string> completions;
    Engine::CaptureLogSink log;
};

} // namespace Fendra::Testing
