/*
 * Runs one scene load at a time behind a covering canvas group. Both LoadScene overloads wrap
 * their way of starting the load in a callable, and IELoad runs the shared sequence: cover, fade
 * in, load, call back, fade out, uncover. _isLoading is true from cover to uncover, and LoadScene
 * returns false during that time without keeping the new callback.
 */
#include "framework/modules/sceneloader/SceneLoader.h"

#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/TraceKinds.h"
#include "framework/modules/sceneloader/SceneLoaderAnimation.h"

#include <utility>

namespace Vantor::Modules::SceneLoaderSystem {

void SceneLoader::Setup(Core::VantorManager* vantor) {
    _vantorManager = vantor;
    _instance = this;
    canvasGroup->SetAlpha(0.0f);
    // ShowOverlay never changes this, so the overlay stays non-interactable and only blocks the
    // pointer while it is shown.
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksRaycasts(false);
}

bool SceneLoader::LoadScene(const std::string& sceneName, std::function<void()> onComplete) {
    if (_isLoading) return false;
    return StartLoading(IELoadScene(sceneName), std::move(onComplete));
}

bool SceneLoader::LoadScene(int sceneIndex, std::function<void()> onComplete) {
    if (_isLoading) return false;
    return StartLoading(IELoadScene(sceneIndex), std::move(onComplete));
}

bool SceneLoader::ReloadCurrentScene(std::function<void()> onComplete) {
    const Engine::Scene* active = Engine::Runtime::Current().Scenes().ActiveScene();
    // With no active scene the first build index, 0, is loaded; during a load this is refused like
    // any other request.
    return LoadScene(active ? active->BuildIndex() : 0, std::move(onComplete));
}

bool SceneLoader::StartLoading(Engine::Routine routine, std::function<void()> onComplete) {
    // The handle is not cleared when a load ends, so it may still refer to the previous run.
    if (_loadingRoutine) StopRoutine(_loadingRoutine);
    _onLoadComplete = std::move(onComplete);
    _loadingRoutine = StartRoutine(std::move(routine));
    return true;
}

Engine::Routine SceneLoader::IELoadScene(int sceneIndex) {
    return IELoad([sceneIndex] { return Engine::Runtime::Current().Scenes().LoadSceneAsync(sceneIndex); });
}

Engine::Routine SceneLoader::IELoadScene(std::string sceneName) {
    return IELoad([sceneName = std::move(sceneName)] {
        return Engine::Runtime::Current().Scenes().LoadSceneAsync(sceneName);
    });
}

// Takes the starter by value so that the routine owns it, and the scene name inside it, across
// every wait.
Engine::Routine SceneLoader::IELoad(LoadStarter startLoad) {
    ShowOverlay(true);
    co_await StartRoutine(sceneLoaderAnimation->FadeIn());

    // A scene the build does not have is refused by the engine, which says so; the screen is then
    // uncovered again and the caller's callback, which expects a new scene, is dropped.
    if (const std::shared_ptr<Engine::AsyncOperation> operation = startLoad()) {
        while (!operation->IsDone()) co_await Engine::NextFrame();
        // The member is emptied before the call, so the callback runs once. It runs while the
        // screen is still covered and _isLoading is true, so a LoadScene made from inside it
        // returns false.
        if (_onLoadComplete) std::exchange(_onLoadComplete, {})();
    } else {
        _onLoadComplete = {};
    }

    co_await StartRoutine(sceneLoaderAnimation->FadeOut());
    ShowOverlay(false);
}

void SceneLoader::ShowOverlay(bool shown) {
    if (shown) {
        canvasGroup->SetAlpha(1.0f);
        _isLoading = true;
        canvasGroup->SetBlocksRaycasts(true);
    } else {
        // Input is released and the flag lowered before the trace below, which therefore reports
        // false for an uncovered screen.
        canvasGroup->SetBlocksRaycasts(false);
        _isLoading = false;
        canvasGroup->SetAlpha(0.0f);
    }
    Core::TraceKinds::SceneLoader(_isLoading);
}

} // namespace Vantor::Modules::SceneLoaderSystem
