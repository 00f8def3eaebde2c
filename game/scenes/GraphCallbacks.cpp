/*
 * Links animation graphs to the game's sounds and menus, and lists the names those links can
 * answer. The installed answers look their service up at each call, so they can be installed
 * before the services exist. Each reports false for a name its service doesn't know. The listing
 * reads the same two services, then walks the given scenes for components that receive graph
 * messages.
 */
#include "game/scenes/GraphCallbacks.h"

#include "animgraph/nodes/CallbackAnswers.h"
#include "animgraph/nodes/IGraphMessageReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/modules/sound/SoundManager.h"
#include "framework/ui/menu/Menu.h"
#include "framework/ui/menu/MenuManager.h"

namespace Fendra::Scenes {
namespace {

using Vantor::UI::MenuSystem::MenuManager;

// False also while there is no menu registry, so a caller that got true may use the instance
// without a check of its own.
bool HasMenu(const std::string& name) {
    Vantor::UI::MenuSystem::Menu* menu = nullptr;
    return MenuManager::Instance() && MenuManager::Instance()->TryGetMenu(name, menu);
}

// Climbs from the object to its root, putting each parent's name in front: "Fist" becomes
// "Arm/Fist", then "Player/Arm/Fist".
std::string PathOf(const Engine::GameObject& object) {
    std::string path = object.Name();
    for (const Engine::GameObject* parent = object.Parent(); parent; parent = parent->Parent())
        path = parent->Name() + "/" + path;
    return path;
}

// Goes through the object and then its children, depth first. Messages are filed by path, so
// several receivers on one object, or objects sharing a path, add to the same entry.
void AddReceivers(const Engine::GameObject& object, Kinetra::Files::CallbackNames& names) {
    for (Engine::Component* component : object.GetComponents<Engine::Component>()) {
        if (const auto* receiver = dynamic_cast<const Kinetra::Nodes::IGraphMessageReceiver*>(component)) {
            auto& messages = names.objects[PathOf(object)];
            for (const std::string_view message : receiver->GraphMessages()) messages.emplace(message);
        }
    }
    for (std::size_t child = 0; child < object.ChildCount(); ++child)
        AddReceivers(object.GetChild(child), names);
}

} // namespace

void AnswerGraphCallbacks() {
    Kinetra::Nodes::CallbackAnswers answers;
    answers.playSound = [](const std::string& name) {
        const auto* sounds = Vantor::Modules::SoundSystem::SoundManager::Instance();
        // The answer tells whether the name is known, not whether the sound was heard: the result
        // of TryPlay is not passed on.
        if (!sounds || !sounds->HasSound(name)) return false;
        sounds->TryPlay(name);
        return true;
    };
    answers.openMenu = [](const std::string& name) {
        if (!HasMenu(name)) return false;
        MenuManager::Instance()->TryOpen(name, true, 0.0f, nullptr);
        return true;
    };
    answers.closeMenu = [](const std::string& name) {
        if (!HasMenu(name)) return false;
        MenuManager::Instance()->TryClose(name, true, 0.0f, nullptr);
        return true;
    };
    Kinetra::Nodes::SetCallbackAnswers(std::move(answers));
}

// Sounds and menus come from the live services, so without them those sets stay empty. The scene
// pointers must not be null.
Kinetra::Files::CallbackNames GameCallbackNames(const std::vector<Engine::Scene*>& scenes) {
    Kinetra::Files::CallbackNames names;
    if (const auto* sounds = Vantor::Modules::SoundSystem::SoundManager::Instance()) {
        for (const std::string& sound : sounds->SoundNames()) names.sounds.insert(sound);
    }
    if (const auto* menus = MenuManager::Instance()) {
        for (const auto* menu : menus->Menus()) names.menus.insert(menu->MenuName());
    }
    for (const Engine::Scene* scene : scenes) {
        for (const Engine::GameObject* root : scene->RootObjects()) AddReceivers(*root, names);
    }
    return names;
}

} // namespace Fendra::Scenes
