/*
 * Sits between the runtime and its input, acting on Command events while they pass through. They
 * stay in the list, and other commands are passed on without action here.
 */
#include "app/ScriptCommands.h"

#include "app/TraceKinds.h"
#include "engine/log/Debug.h"
#include "framework/modules/sceneloader/SceneLoader.h"

namespace Fendra::App {
namespace {

using Vantor::Modules::SceneLoaderSystem::SceneLoader;

void Reload() {
    SceneLoader* loader = SceneLoader::Instance();
    if (!loader) {
        Engine::Debug::LogWarning("Script: no scene loader to reload the scene with");
        return;
    }
    const bool accepted = loader->ReloadCurrentScene();
    // A refusal is traced as well, so the trace tells a reload that began from one turned down.
    TraceKinds::Command("reload", accepted);
    if (!accepted) Engine::Debug::Log("Script: reload refused, a scene load is under way");
}

} // namespace

void ScriptCommands::Poll(double time, std::vector<Engine::InputEvent>& events) {
    const std::size_t first = events.size();
    _inner.Poll(time, events);
    // Looks only at events this poll added; acting on earlier ones could repeat a command.
    for (std::size_t i = first; i < events.size(); ++i) {
        const Engine::InputEvent& event = events[i];
        if (event.type != Engine::InputEventType::Command) continue;
        if (event.command == "reload") Reload();
        // The taker may be empty, and calling an empty std::function would throw.
        if (event.command == "screenshot" && _takeScreenshot) _takeScreenshot(event.argument);
    }
}

} // namespace Fendra::App
