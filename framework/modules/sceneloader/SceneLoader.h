#pragma once
// Replaces the running scene by another one behind a full-screen transition. The loader sits beneath
// the framework manager, so it, its overlay, its routine and the stored callback all survive the
// switch they cause.
//
// A load, one routine step per frame:
//   cover     overlay shown and blocking input; the transition's FadeIn runs to its end
//   load      the engine loads the scene; polled once a frame until it is active
//   callback  the caller's onComplete, once, while the overlay still hides the new scene
//   uncover   the transition's FadeOut runs to its end; the overlay is hidden and lets input through
// A load asked for while one is under way is refused (false) and leaves the running one untouched.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "framework/VantorFwd.h"
#include "framework/core/ISetup.h"

#include <functional>
#include <memory>
#include <string>

namespace Vantor::Modules::SceneLoaderSystem {

class SceneLoader final : public Engine::Component, public Core::ISetup {
public:
    static SceneLoader* Instance() { return _instance.Get(); }

    SceneLoaderAnimation* sceneLoaderAnimation = nullptr;
    Engine::CanvasGroup* canvasGroup = nullptr;

    Core::VantorManager* VantorManager() const override { return _vantorManager; }
    void Setup(Core::VantorManager* vantor) override;

    bool LoadScene(const std::string& sceneName, std::function<void()> onComplete = {});
    bool LoadScene(int sceneIndex, std::function<void()> onComplete = {});
    bool ReloadCurrentScene(std::function<void()> onComplete = {});

    bool IsLoading() const { return _isLoading; }

private:
    using LoadStarter = std::function<std::shared_ptr<Engine::AsyncOperation>()>;

    bool StartLoading(Engine::Routine routine, std::function<void()> onComplete);
    Engine::Routine IELoadScene(int sceneIndex);
    Engine::Routine IELoadScene(std::string sceneName);
    Engine::Routine IELoad(LoadStarter startLoad);
    void ShowOverlay(bool shown);

    inline static Engine::WeakRef<SceneLoader> _instance;

    Core::VantorManager* _vantorManager = nullptr;
    bool _isLoading = false;
    Engine::RoutineHandle _loadingRoutine;
    std::function<void()> _onLoadComplete;
};

} // namespace Vantor::Modules::SceneLoaderSystem
