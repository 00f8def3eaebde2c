#pragma once
// A scene: a set of root objects that load, activate and unload together.

#include "engine/EngineFwd.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    // Position in the list of scenes the game was built with; -1 for the persistent scene.
    int BuildIndex() const { return _buildIndex; }
    // Activated scenes run their objects' lifecycle; objects added while building wait for it.
    bool IsActivated() const { return _activated; }

    GameObject& CreateGameObject(std::string name);
    std::size_t RootCount() const { return _roots.size(); }
    GameObject& GetRoot(std::size_t index) const { return *_roots.at(index); }
    std::vector<GameObject*> RootObjects() const;

private:
    friend class GameObject;
    friend class Runtime;
    friend class SceneManager;

    std::string _name;
    int _buildIndex;
    bool _activated = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

} // namespace Engine
