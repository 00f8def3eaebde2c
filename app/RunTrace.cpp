#include "app/RunTrace.h"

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
    for (std::size_t i = first; i < events.size(); ++i) {
        const Engine::InputEvent& event = events[i];
        Engine::Trace::Record("input", {{"event", Engine::InputEventTypeName(event.type)},
                                        {"key", Engine::KeyCodeName(event.key)},
                                        {"pointer", event.pointerId},
                                        {"x", event.position.x},
                                        {"y", event.position.y}});
    }
}

RunTrace::RunTrace(Engine::Runtime& runtime, Engine::ISaveStore& store) {
    Vantor::Core::ActionEvent::AddListener(this);
    _sceneLoaded =
        runtime.Scenes().SceneLoaded.SubscribeScoped([](Engine::Scene& scene, Engine::LoadSceneMode mode) {
            Engine::Trace::Record("scene_loaded",
                                  {{"scene", scene.Name()}, {"mode", Engine::LoadSceneModeName(mode)}});
        });
    _committed = store.OnCommitted.SubscribeScoped([](const Engine::SaveCommit& commit) {
        Engine::Trace::Record("save", {{"written", Joined(commit.writtenKeys)},
                                       {"deleted", Joined(commit.deletedKeys)},
                                       {"count", commit.writtenKeys.size() + commit.deletedKeys.size()}});
    });
}

RunTrace::~RunTrace() { Vantor::Core::ActionEvent::RemoveListener(this); }

void RunTrace::OnActionTriggered(Vantor::Core::ActionType actionType) {
    Engine::Trace::Record("action", {{"action", Vantor::Core::ActionTypeName(actionType)}});
}

} // namespace Fendra::App
