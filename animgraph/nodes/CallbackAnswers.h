#pragma once
// How a program answers the callback actions of event-callback nodes. The graph tool does the haptic
// presets, messages and log lines itself; sounds and menus are the program's, which installs its answers
// once before graphs play (SetCallbackAnswers). An action that cannot be done (no answer installed, a
// name the answer does not know, a message no component takes) is one warning naming the graph file,
// the node and the field, never dropped in silence.

#include "animgraph/KinetraFwd.h"
#include "animgraph/core/CallbackAction.h"
#include "engine/EngineFwd.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Kinetra::Nodes {

struct CallbackAnswers {
    // Each acts on a name and returns false, doing nothing, for a name it does not know.
    std::function<bool(const std::string&)> playSound;
    std::function<bool(const std::string&)> openMenu;
    std::function<bool(const std::string&)> closeMenu;
};

void SetCallbackAnswers(CallbackAnswers answers);

// Runs `action`, the one at `index` in the callback list of `node`, a node of `player`.
void RunCallbackAction(const Core::CallbackAction& action, std::size_t index, Core::AnimationPlayer& player,
                       const Core::BaseNode& node);

// The object at `path`, counted from the root objects of `scene` ("Interface/Menus/Win"); null for none.
Engine::GameObject* FindInScene(const Engine::Scene& scene, std::string_view path);

} // namespace Kinetra::Nodes
