#pragma once
// The framework manager: the first component of the first scene. It makes itself the one instance,
// survives every scene load with the services beneath it, loads the settings, sets every ISetup
// service up and then loads every ISave service, saves them all when the application loses focus or
// quits, and announces each scene load on the action channel.

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/events/Event.h"
#include "framework/VantorFwd.h"
#include "framework/core/ISave.h"
#include "framework/core/ISetup.h"

#include <utility>
#include <vector>

namespace Vantor::Core {

class VantorManager final : public Engine::Component {
public:
    static bool UseDebug() { return _useDebug; }
    static VantorManager* Instance() { return _instance.Get(); }

    bool useDebug = true;
    int frameRate = 60;

    // Set by the scene that places the manager; when left empty the asset named "Settings" is loaded.
    void SetSettings(VantorSettings* settings) { _settings = settings; }
    VantorSettings* GetSettings();
    void SaveAllData();
    void OpenPrivacyPolicy();
    void RestoreIAP();

    const std::vector<ISetup*>& Setups() const { return _setups; }
    std::vector<ISave*> Saves() const;

    // Before every other component, so that services are set up before anything else wakes.
    int ExecutionOrder() const override { return -10000; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    bool HandleSingleton();
    void SetupSettings();
    void SetupGame();
    void SetupSetups();
    void SetupSaves();
    void OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode loadSceneMode);

    inline static bool _useDebug = false;
    inline static Engine::WeakRef<VantorManager> _instance;

    VantorSettings* _settings = nullptr;
    std::vector<ISetup*> _setups;
    // Each save service with a handle on its component, so a service destroyed since set-up is
    // skipped rather than called.
    std::vector<std::pair<Engine::WeakRef<Engine::Component>, ISave*>> _saves;
    Engine::Subscription _sceneLoaded;
};

} // namespace Vantor::Core
