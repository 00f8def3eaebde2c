#pragma once
// The scene object a tween node animates. A graph file names it by a path from the player's object
// ("Win Label", "Panel/Coins"; empty for the player's object itself) and the component kind the node
// needs; the player finds it when it initializes. Graphs built in code may set the component directly.

#include "engine/EngineFwd.h"

#include <string>
#include <string_view>

namespace Kinetra::Core {

// The object `path` leads to below `root`, following child names; null when a name finds no child.
Engine::GameObject* FindByPath(Engine::GameObject& root, std::string_view path);

class NodeTargetBase {
public:
    virtual ~NodeTargetBase() = default;

    std::string path;

    // The component kind's name as graph files write it ("CanvasGroup").
    virtual std::string_view ComponentKind() const = 0;
    virtual bool IsAssigned() const = 0;
    // Finds the component on the object `path` leads to; false, leaving the target unassigned, when
    // there is no such object or it lacks the component. An assigned target is kept as it is.
    virtual bool Resolve(Engine::GameObject& root) = 0;
    // Why Resolve failed, for the error line.
    std::string ResolveError(Engine::GameObject& root) const;
};

template <class T>
struct NodeComponentKind;
template <>
struct NodeComponentKind<Engine::Transform> {
    static constexpr std::string_view Name = "Transform";
};
template <>
struct NodeComponentKind<Engine::RectTransform> {
    static constexpr std::string_view Name = "RectTransform";
};
template <>
struct NodeComponentKind<Engine::CanvasGroup> {
    static constexpr std::string_view Name = "CanvasGroup";
};
template <>
struct NodeComponentKind<Engine::Graphic> {
    static constexpr std::string_view Name = "Graphic";
};
template <>
struct NodeComponentKind<Engine::MeshRenderer> {
    static constexpr std::string_view Name = "MeshRenderer";
};

// The component of kind T found on an object, or null.
template <class T>
T* FindTargetComponent(Engine::GameObject& object);
template <>
Engine::Transform* FindTargetComponent<Engine::Transform>(Engine::GameObject& object);
template <>
Engine::RectTransform* FindTargetComponent<Engine::RectTransform>(Engine::GameObject& object);
template <>
Engine::CanvasGroup* FindTargetComponent<Engine::CanvasGroup>(Engine::GameObject& object);
template <>
Engine::Graphic* FindTargetComponent<Engine::Graphic>(Engine::GameObject& object);
template <>
Engine::MeshRenderer* FindTargetComponent<Engine::MeshRenderer>(Engine::GameObject& object);

template <class T>
class NodeTarget final : public NodeTargetBase {
public:
    NodeTarget() = default;
    explicit NodeTarget(std::string targetPath) { path = std::move(targetPath); }

    T* component = nullptr;

    T* operator->() const { return component; }
    T& operator*() const { return *component; }
    explicit operator bool() const { return component != nullptr; }

    std::string_view ComponentKind() const override { return NodeComponentKind<T>::Name; }
    bool IsAssigned() const override { return component != nullptr; }
    bool Resolve(Engine::GameObject& root) override {
        if (component) return true;
        if (Engine::GameObject* object = FindByPath(root, path)) component = FindTargetComponent<T>(*object);
        return component != nullptr;
    }
};

} // namespace Kinetra::Core
