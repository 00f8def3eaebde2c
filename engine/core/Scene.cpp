/*
 * Keeps a scene's root objects, each owned through its own pointer so references stay good as the
 * list grows.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace Engine {

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

// Defined here because destroying the roots needs the complete GameObject type.
Scene::~Scene() = default;

GameObject& Scene::CreateGameObject(std::string name) {
    _roots.push_back(std::make_unique<GameObject>(std::move(name), *this));
    return *_roots.back();
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) roots.push_back(root.get());
    return roots;
}

} // namespace Engine
