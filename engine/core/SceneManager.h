#pragma once
// The list of scenes the game is built with, and loading them.
//
// A load asked for during a frame takes effect at the end of that frame (before the first frame,
// at its start). An asynchronous load builds the scene at the end of the frame it was asked in
// (progress 0.9) and activates it at the end of the first later frame in which activation is
// allowed (progress 1). Loads complete in the order they were asked for. Single mode unloads every
// loaded scene except the persistent one, whose objects survive every load.

#include "engine/EngineFwd.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/events/Event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class LoadSceneMode { Single, Additive };

const char* LoadSceneModeName(LoadSceneMode mode);

using SceneBuilder = std::function<void(Scene&)>;

class AsyncOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
    // Raised once, after the scene is active and the scene-loaded notification has gone out.
    Event<AsyncOperation&> Completed;

private:
    friend class SceneManager;
    enum class Stage { Requested, Built, Activated };

    int _buildIndex = 0;
    LoadSceneMode _mode = LoadSceneMode::Single;
    bool _immediate = false;
    Stage _stage = Stage::Requested;
    std::unique_ptr<Scene> _scene;
    float _progress = 0.0f;
    bool _allowActivation = true;
    bool _done = false;
};

class SceneManager {
public:
    explicit SceneManager(Lifecycle& lifecycle);
    ~SceneManager();

    // The build list: a scene's index is its position in the order of addition.
    void AddScene(std::string name, SceneBuilder builder);
    int SceneCountInBuildSettings() const { return static_cast<int>(_definitions.size()); }
    std::optional<int> BuildIndexOf(std::string_view name) const;

    // Unknown names and indices are refused with an error line and a null result.
    std::shared_ptr<AsyncOperation> LoadScene(std::string_view name,
                                              LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    bool IsLoading() const { return !_pending.empty(); }

    Scene* ActiveScene() const { return _active; }
    Scene& PersistentScene() { return *_persistent; }
    std::vector<Scene*> LoadedScenes() const;
    // The persistent scene first, then the loaded ones in load order.
    std::vector<Scene*> AllScenes() const;
    std::size_t LoadedSceneCount() const { return _loaded.size(); }

    // Moves the object's whole hierarchy into the persistent scene.
    void DontDestroyOnLoad(GameObject& object);

    Event<Scene&, LoadSceneMode> SceneLoaded;

    // Called by the runtime at the end of each frame.
    void ProcessLoads();
    // Destroys every scene, the persistent one included.
    void UnloadAll();

private:
    std::shared_ptr<AsyncOperation> Request(std::optional<int> buildIndex, std::string_view what,
                                            LoadSceneMode mode, bool immediate);
    void Build(AsyncOperation& operation);
    void Activate(AsyncOperation& operation);
    void Unload(Scene& scene);

    struct Definition {
        std::string name;
        SceneBuilder builder;
    };

    Lifecycle& _lifecycle;
    std::vector<Definition> _definitions;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::unique_ptr<Scene> _persistent;
    Scene* _active = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> _pending;
    std::vector<WeakRef<GameObject>> _keptBeforeActivation;
};

} // namespace Engine
