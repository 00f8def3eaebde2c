#pragma once
// GameObject: a node of a scene's hierarchy. It owns its components, its transform and its children;
// its scene owns it when it is a root.

#include "engine/EngineFwd.h"
#include "engine/core/Object.h"

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class GameObject final : public Object {
public:
    GameObject(std::string name, Scene& scene);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Scene& GetScene() const { return *_scene; }
    Transform& GetTransform() const { return *_transform; }
    // Swaps the plain transform for a derived kind (an interface element's RectTransform), keeping
    // the local position, rotation and scale. Do it while building the object: references to the
    // old transform do not survive.
    template <class T>
    T& UseTransform();

    // One of 32 layers, 0 to 31 (0 unless set); physics queries and controllers choose what they
    // touch by layer. Children do not follow their parent's layer.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Hierarchy. Children keep their order (the sibling order); a root's parent is null.
    GameObject* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    GameObject& GetChild(std::size_t index) const { return *_children.at(index); }
    GameObject& CreateChild(std::string name);
    // Moves this object (and its subtree) under `parent`, or to the roots of its scene when null.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const GameObject& ancestor) const;
    // The first object below this one with the name, depth first, inactive ones too.
    GameObject* FindDescendant(std::string_view name) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    // Own components in order.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object's components first, then each child's subtree depth-first in child order. Inactive
    // objects are passed over unless includeInactive is set.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Visits the components of this subtree in hierarchy order until the visitor returns true.
    bool VisitComponentsInChildren(bool includeInactive,
                                   const std::function<bool(Component&)>& visitor) const;
    bool VisitComponentsInParents(bool includeInactive, const std::function<bool(Component&)>& visitor) const;

    // Calls every handler registered under `name` by a component of this object, in registration order.
    void SendMessage(std::string_view name, const std::any& argument = {}) const;

private:
    friend class Component;
    friend class Scene;
    friend class Runtime;
    friend class SceneManager;

    struct MessageHandler {
        std::string name;
        Component* owner;
        std::function<void(const std::any&)> handler;
    };

    // The components of this object, then of each child's subtree in child order, active children only
    // unless includeInactive, until the visitor returns true. A template, not std::function, and
    // without a stack to allocate: controllers ask for a component below whatever they touch.
    template <class Visitor>
    bool VisitSubtree(bool includeInactive, Visitor& visitor) const;

    Component& Attach(std::unique_ptr<Component> component, bool hasUpdate, bool hasLateUpdate);
    void RemoveComponent(Component& component);
    std::vector<std::unique_ptr<GameObject>>& SiblingList();
    const std::vector<std::unique_ptr<GameObject>>& SiblingList() const;
    std::unique_ptr<GameObject> DetachFromParent();
    void MoveSubtreeToScene(Scene& scene);

    std::string _name;
    Scene* _scene;
    GameObject* _parent = nullptr;
    int _layer = 0;
    bool _activeSelf = true;
    std::unique_ptr<Transform> _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<MessageHandler> _messages;
};

namespace detail {
// A hook a class does not override is still typed as Component's own member.
template <class Hook>
constexpr bool Overrides(Hook) {
    return !std::is_same_v<Hook, void (Component::*)()>;
}
} // namespace detail

} // namespace Engine

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Engine {

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    added._type = &ComponentType::Of<T>();
    // Only components that override a per-frame hook are put on the runtime's per-frame lists.
    Attach(std::move(component), detail::Overrides(&T::Update), detail::Overrides(&T::LateUpdate));
    return added;
}

template <class T>
T& GameObject::UseTransform() {
    static_assert(std::is_base_of_v<Transform, T>, "UseTransform takes a Transform type");
    if (auto* existing = dynamic_cast<T*>(_transform.get())) return *existing;
    auto replacement = std::make_unique<T>(*this);
    replacement->CopyLocalFrom(*_transform);
    replacement->_observers = std::move(_transform->_observers);
    replacement->_watchers = _transform->_watchers;
    T& result = *replacement;
    _transform = std::move(replacement);
    return result;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* found = component->template As<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (auto* match = component->template As<T>()) found.push_back(match);
    }
    return found;
}

template <class Visitor>
bool GameObject::VisitSubtree(bool includeInactive, Visitor& visitor) const {
    for (const auto& component : _components) {
        if (visitor(*component)) return true;
    }
    for (const auto& child : _children) {
        if ((includeInactive || child->_activeSelf) && child->VisitSubtree(includeInactive, visitor))
            return true;
    }
    return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    T* found = nullptr;
    auto visitor = [&](Component& component) {
        found = component.template As<T>();
        return found != nullptr;
    };
    VisitSubtree(includeInactive, visitor);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !ActiveInHierarchy()) return found;
    auto visitor = [&](Component& component) {
        if (auto* match = component.template As<T>()) found.push_back(match);
        return false;
    };
    VisitSubtree(includeInactive, visitor);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    T* found = nullptr;
    VisitComponentsInParents(includeInactive, [&](Component& component) {
        found = component.template As<T>();
        return found != nullptr;
    });
    return found;
}

} // namespace Engine
