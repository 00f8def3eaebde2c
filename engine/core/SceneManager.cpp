/*
 * Queues scene loads and carries them out in ProcessLoads, which builds each requested scene,
 * activates it when its turn comes and then drops it from the queue. The load calls share Request,
 * which hands the caller the same operation the queue holds, so the caller can follow it or hold
 * activation back. A built scene belongs to its operation until Activate moves it into _loaded.
 * Waking and destroying objects is left to the Lifecycle.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/log/Debug.h"

#include <algorithm>

namespace Engine {

const char* LoadSceneModeName(LoadSceneMode mode) {
    return mode == LoadSceneMode::Single ? "Single" : "Additive";
}

SceneManager::SceneManager(Lifecycle& lifecycle)
    : _lifecycle(lifecycle), _persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    // Set by hand, as the persistent scene is never queued and so no load activates it.
    _persistent->_activated = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::AddScene(std::string name, SceneBuilder builder) {
    _definitions.push_back({std::move(name), std::move(builder)});
}

std::optional<int> SceneManager::BuildIndexOf(std::string_view name) const {
    // Of scenes that share a name the first added is found; a later one can be loaded only by
    // index.
    for (std::size_t i = 0; i < _definitions.size(); ++i) {
        if (_definitions[i].name == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    return Request(BuildIndexOf(name), name, mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    return Request(buildIndex, std::to_string(buildIndex), mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Request(BuildIndexOf(name), name, mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Request(buildIndex, std::to_string(buildIndex), mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::Request(std::optional<int> buildIndex, std::string_view what,
                                                      LoadSceneMode mode, bool immediate) {
    // An unknown name arrives as no index at all. With three scenes listed, 0 to 2 pass, while -1
    // and 3 are refused and nothing is queued.
    if (!buildIndex || *buildIndex < 0 || *buildIndex >= SceneCountInBuildSettings()) {
        Debug::LogError("Scene '" + std::string(what) +
                        "' is not in the list of scenes the game was built with");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->_buildIndex = *buildIndex;
    operation->_mode = mode;
    operation->_immediate = immediate;
    _pending.push_back(operation);
    return operation;
}

void SceneManager::ProcessLoads() {
    // Building runs scene code that may ask for further loads; those wait for a later frame.
    const std::size_t count = _pending.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the operation, not to its slot, so it stays valid when a builder asks for
        // another load and _pending grows.
        AsyncOperation& operation = *_pending[i];
        const bool builtNow = operation._stage == AsyncOperation::Stage::Requested;
        if (builtNow) Build(operation);
        // Loads activate in request order; a held-back one holds back the ones after it.
        const bool first = i == 0 || _pending[i - 1]->_stage == AsyncOperation::Stage::Activated;
        // An asynchronous load never activates in the call that built it. With an asynchronous A
        // queued before an immediate B, the first call builds both and the second activates A,
        // then B.
        if (!first || !operation._allowActivation || (builtNow && !operation._immediate)) continue;
        Activate(operation);
    }
    // Done after the loop, which indexes _pending and reads the stage of the entry before.
    std::erase_if(_pending, [](const auto& operation) {
        return operation->_stage == AsyncOperation::Stage::Activated;
    });
}

void SceneManager::Build(AsyncOperation& operation) {
    const Definition& definition = _definitions[static_cast<std::size_t>(operation._buildIndex)];
    operation._scene = std::make_unique<Scene>(definition.name, operation._buildIndex);
    definition.builder(*operation._scene);
    operation._stage = AsyncOperation::Stage::Built;
    operation._progress = 0.9f;
}

void SceneManager::Activate(AsyncOperation& operation) {
    if (operation._mode == LoadSceneMode::Single) {
        while (!_loaded.empty()) Unload(*_loaded.back());
    }
    _loaded.push_back(std::move(operation._scene));
    Scene& scene = *_loaded.back();
    // An additive load becomes the active scene only when there is none, as when it is the first.
    if (operation._mode == LoadSceneMode::Single || !_active) _active = &scene;
    operation._stage = AsyncOperation::Stage::Activated;
    // Objects destroyed since they were kept read as empty and are left out. The list is cleared
    // before the scene wakes, so whatever is added during waking stays for the next activation.
    std::vector<GameObject*> kept;
    for (auto& object : _keptBeforeActivation) {
        if (object) kept.push_back(object.Get());
    }
    _keptBeforeActivation.clear();
    _lifecycle.ActivateScene(scene, kept);
    // Set before the events go out, so their handlers already see a finished operation.
    operation._progress = 1.0f;
    operation._done = true;
    SceneLoaded.Invoke(scene, operation._mode);
    operation.Completed.Invoke(operation);
}

// Empties the scene from its last root to its first; the loop ends only because DestroyNow takes
// each root out of the scene.
void SceneManager::Unload(Scene& scene) {
    while (scene.RootCount() > 0) _lifecycle.DestroyNow(scene.GetRoot(scene.RootCount() - 1));
    // Erasing the scene frees it, so the active pointer is cleared first. The oldest scene left
    // then takes over: with A active and B and C loaded after it, unloading A makes B active.
    if (_active == &scene) _active = nullptr;
    std::erase_if(_loaded, [&](const auto& loaded) { return loaded.get() == &scene; });
    if (!_active && !_loaded.empty()) _active = _loaded.front().get();
}

// Requests go first, so no waiting load is left to activate afterwards. The persistent scene is
// emptied, but the scene itself stays.
void SceneManager::UnloadAll() {
    _pending.clear();
    while (!_loaded.empty()) Unload(*_loaded.back());
    while (_persistent->RootCount() > 0)
        _lifecycle.DestroyNow(_persistent->GetRoot(_persistent->RootCount() - 1));
}

std::vector<Scene*> SceneManager::AllScenes() const {
    std::vector<Scene*> scenes{_persistent.get()};
    for (const auto& scene : _loaded) scenes.push_back(scene.get());
    return scenes;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _loaded) scenes.push_back(scene.get());
    return scenes;
}

// Called on a child, this moves everything under its topmost parent, since a scene owns only
// roots. A second call changes nothing.
void SceneManager::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    if (&root->GetScene() == _persistent.get()) return;
    // Kept while its scene is still being built: it wakes with that scene, not before it.
    if (!root->GetScene().IsActivated()) _keptBeforeActivation.emplace_back(root);
    // Holds the hierarchy while no scene owns it, until the persistent scene's root list takes it
    // over.
    std::unique_ptr<GameObject> owned = root->DetachFromParent();
    root->MoveSubtreeToScene(*_persistent);
    _persistent->_roots.push_back(std::move(owned));
}

} // namespace Engine
