/*
 * Awake runs a fixed chain in which each step may rely on the ones before: claim the instance,
 * find the settings, apply the frame rate, set the services up, load their saves. Losing focus and
 * quitting both lead to SaveAllData, which works on the list of save services that Awake gathered.
 * Between OnEnable and OnDisable a scoped subscription turns scene loads into actions.
 */
#include "framework/core/VantorManager.h"

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/save/SaveStore.h"
#include "framework/core/ActionEvent.h"
#include "framework/core/VantorSettings.h"

namespace Vantor::Core {

void VantorManager::Awake() {
    // A second manager stops here, so it neither overwrites the static debug flag nor sets
    // services up again.
    if (!HandleSingleton()) return;
    SetupSettings();
    SetupGame();
    SetupSetups();
    SetupSaves();
}

bool VantorManager::HandleSingleton() {
    if (VantorManager* live = _instance.Get(); live && live != this) {
        Engine::Destroy(GetGameObject());
        return false;
    }
    _instance = this;
    Engine::DontDestroyOnLoad(GetGameObject());
    return true;
}

void VantorManager::SetupSettings() {
    // Settings given through SetSettings beforehand win over the asset.
    if (!_settings) _settings = Engine::Resources::Load<VantorSettings>("Settings");
    // A missing asset is logged and start-up goes on; GetSettings tries the load again on each
    // call while the pointer is null.
    if (!_settings) {
        Engine::Debug::LogError(
            "No Settings Found in Resources folder! \nplease ensure there is a One under the "
            "name Settings in the Resources Folder");
    }
}

void VantorManager::SetupGame() {
    _useDebug = useDebug;
    Engine::Application::SetTargetFrameRate(frameRate);
}

void VantorManager::SetupSetups() {
    // The list is complete before the first Setup runs, so a service can already find the others
    // through Setups().
    _setups = GetComponentsInChildren<ISetup>(true);
    for (ISetup* setup : _setups) setup->Setup(this);
}

void VantorManager::SetupSaves() {
    _saves.clear();
    // The component handle tells whether the service still lives; the interface pointer is what
    // gets called. Loading waits until the whole list is built.
    GetGameObject().VisitComponentsInChildren(true, [this](Engine::Component& component) {
        if (auto* save = component.As<ISave>()) _saves.emplace_back(&component, save);
        return false;
    });
    for (auto& [component, save] : _saves) save->LoadSave();
}

std::vector<ISave*> VantorManager::Saves() const {
    std::vector<ISave*> saves;
    for (const auto& [component, save] : _saves) {
        if (component) saves.push_back(save);
    }
    return saves;
}

VantorSettings* VantorManager::GetSettings() {
    if (!_settings) SetupSettings();
    return _settings;
}

void VantorManager::SaveAllData() {
    // The services go first so that what they write is in the store before it is saved. Listeners
    // of the Save action run after both.
    for (ISave* save : Saves()) save->Save();
    Engine::SaveStore::Save();
    ActionEvent::Trigger(ActionType::Save, false);
}

void VantorManager::OpenPrivacyPolicy() {
    if (VantorSettings* settings = GetSettings()) Engine::Application::OpenURL(settings->PrivacyPolicy());
}

void VantorManager::RestoreIAP() { Engine::Debug::Log("Reset IAP"); }

void VantorManager::OnEnable() {
    _sceneLoaded = Engine::Runtime::Current().Scenes().SceneLoaded.SubscribeScoped(
        [this](Engine::Scene& scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void VantorManager::OnDisable() { _sceneLoaded.Release(); }

void VantorManager::OnSceneLoaded(Engine::Scene&, Engine::LoadSceneMode) {
    ActionEvent::Trigger(ActionType::SceneLoaded, false);
}

void VantorManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) SaveAllData();
}

void VantorManager::OnApplicationQuit() { SaveAllData(); }

} // namespace Vantor::Core
