/*
 * Writes input events, actions, scene loads and save commits to the trace. The input wrapper works
 * inside the poll chain, while the other three arrive through listeners that last as long as the
 * RunTrace object: the action listener is removed by hand, the two subscriptions end with their
 * members.
 */
#include "app/RunTrace.h"

#include "app/TraceKinds.h"
#include "engine/runtime/Runtime.h"
#include "engine/save/ISaveStore.h"
#include "engine/trace/Trace.h"
#include "framework/core/ActionEvent.h"

namespace Fendra::App {
namespace {

std::string Joined(const std::vector<std::string>& keys) {
    std::string joined;
    for (const auto& key : keys) joined += (joined.empty() ? "" : ",") + key;
    return joined;
}

} // namespace

void TracedInputSource::Poll(double time, std::vector<Engine::InputEvent>& events) {
    const std::size_t first = events.size();
    _inner.Poll(time, events);
    if (!Engine::Trace::Enabled()) return;
    // Starts at the first event the inner source appended, as the list may already hold others.
    // With 2 present and 3 added, indices 2 to 4 are traced.
    for (std::size_t i = first; i < events.size(); ++i) {
        const Engine::InputEvent& event = events[i];
        TraceKinds::Input(Engine::InputEventTypeName(event.type), Engine::KeyCodeName(event.key),
                          event.pointerId, event.position.x, event.position.y);
    }
}

RunTrace::RunTrace(Engine::Runtime& runtime, Engine::ISaveStore& store) {
    Vantor::Core::ActionEvent::AddListener(this);
    _sceneLoaded =
        runtime.Scenes().SceneLoaded.SubscribeScoped([](Engine::Scene& scene, Engine::LoadSceneMode mode) {
            TraceKinds::SceneLoaded(scene.Name(), Engine::LoadSceneModeName(mode));
        });
    // The last value counts both lists: two keys written and one deleted give 3.
    _committed = store.OnCommitted.SubscribeScoped([](const Engine::SaveCommit& commit) {
        TraceKinds::Save(Joined(commit.writtenKeys), Joined(commit.deletedKeys),
                         commit.writtenKeys.size() + commit.deletedKeys.size());
    });
}

RunTrace::~RunTrace() { Vantor::Core::ActionEvent::RemoveListener(this); }

void RunTrace::OnActionTriggered(Vantor::Core::ActionType actionType) {
    TraceKinds::Action(Vantor::Core::ActionTypeName(actionType));
}

} // namespace Fendra::App
