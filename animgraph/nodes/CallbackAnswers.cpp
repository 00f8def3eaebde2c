/*
 * Carries out one callback action and warns when it cannot be done. RunCallbackAction sends sounds
 * and menus to the functions installed through SetCallbackAnswers, haptics and log lines to the
 * engine, and messages to the object FindInScene finds, where Deliver looks for components that
 * take them. A case that fails only fills in a fault text, and the single warning at the end is
 * built from it. The installed answers are one set shared by all players.
 */
#include "animgraph/nodes/CallbackAnswers.h"

#include "animgraph/core/AnimationPlayer.h"
#include "animgraph/core/BaseNode.h"
#include "animgraph/core/NodeTarget.h"
#include "animgraph/nodes/IGraphMessageReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Haptics.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <utility>

namespace Kinetra::Nodes {
namespace {

CallbackAnswers& Answers() {
    // Made on first use, so answers can be installed even while other static objects are still
    // being constructed.
    static CallbackAnswers answers;
    return answers;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool Answer(const std::function<bool(const std::string&)>& answer, const std::string& name) {
    // An answer that was not installed counts as one that does not know the name; calling an empty
    // std::function would throw.
    return answer && answer(name);
}

// True when some component of the object takes the message; each that does is given it.
bool Deliver(Engine::GameObject& object, std::string_view message) {
    // Receivers are collected first and called afterwards, so no handler runs while the components
    // are still being looked through.
    std::vector<IGraphMessageReceiver*> takers;
    for (Engine::Component* component : object.GetComponents<Engine::Component>()) {
        auto* receiver = dynamic_cast<IGraphMessageReceiver*>(component);
        if (!receiver) continue;
        const auto messages = receiver->GraphMessages();
        if (std::find(messages.begin(), messages.end(), message) != messages.end())
            takers.push_back(receiver);
    }
    for (IGraphMessageReceiver* receiver : takers) receiver->OnGraphMessage(message);
    return !takers.empty();
}

} // namespace

// Replaces the whole set: an answer left empty in the new one is no longer installed, even if it
// was before.
void SetCallbackAnswers(CallbackAnswers answers) { Answers() = std::move(answers); }

Engine::GameObject* FindInScene(const Engine::Scene& scene, std::string_view path) {
    // "Interface/Menus/Win" splits into the root "Interface" and the rest "Menus/Win". Without a
    // slash the whole path is the root name and the rest is empty.
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Engine::GameObject* root : scene.RootObjects()) {
        if (root->Name() != rootName) continue;
        // Several roots may share a name, so a root without the rest of the path does not end the
        // search.
        if (Engine::GameObject* found = Core::FindByPath(*root, rest)) return found;
    }
    return nullptr;
}

void RunCallbackAction(const Core::CallbackAction& action, std::size_t index, Core::AnimationPlayer& player,
                       const Core::BaseNode& node) {
    using Core::CallbackActionKind;
    const std::string& name = action.argument;
    std::string fault;
    // The field a warning blames is the argument, unless the object of a message is not found;
    // that case switches it to "path".
    std::string_view field = Core::ArgumentField(action.kind);
    switch (action.kind) {
    case CallbackActionKind::PlaySound:
        if (!Answer(Answers().playSound, name)) fault = "no sound is named " + Quoted(name);
        break;
    case CallbackActionKind::PlayHaptic:
        if (const auto preset = Engine::HapticPresetFromName(name))
            Engine::Haptics::Play(*preset);
        else
            fault = "no haptic preset is named " + Quoted(name);
        break;
    case CallbackActionKind::OpenMenu:
        if (!Answer(Answers().openMenu, name)) fault = "no menu is named " + Quoted(name);
        break;
    case CallbackActionKind::CloseMenu:
        if (!Answer(Answers().closeMenu, name)) fault = "no menu is named " + Quoted(name);
        break;
    case CallbackActionKind::SendMessage:
        // The path is looked up anew on each run, so it finds the object as the scene stands at
        // that moment.
        if (Engine::GameObject* object = FindInScene(player.GetGameObject().GetScene(), action.path)) {
            if (!Deliver(*object, name))
                fault = "no component of " + Quoted(action.path) + " takes " + Quoted(name);
        } else {
            field = "path";
            fault = Quoted(action.path) + " finds no object";
        }
        break;
    case CallbackActionKind::Log:
        Engine::Debug::Log(name);
        break;
    }
    // An empty fault means that the action was done.
    if (fault.empty()) return;
    // For a second action whose object is missing, the field reads "onEnterEvent[1].path", which
    // points to its entry in the graph file.
    Engine::Debug::LogWarning(player.GraphFile() + ": " + Core::NodeLabel(node) + ": field \"onEnterEvent[" +
                              std::to_string(index) + "]." + std::string(field) + "\": " + fault +
                              "; the callback does nothing");
}

} // namespace Kinetra::Nodes
