/*
 * Maintains the object tree, in which the parent's child list or the scene's root list owns each
 * object and _parent is only a back pointer. Reparenting takes the owning pointer out of one list
 * and puts it in another, so the object itself never moves in memory. Changes to activity, parent
 * or components are reported to the current Lifecycle after the tree has been updated. Searches
 * and messages only read the tree.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Contract.h"

#include <algorithm>

namespace Engine {
GameObject::GameObject(std::string name, Scene& scene)
    : _name(std::move(name)), _scene(&scene), _transform(std::make_unique<Transform>(*this)) {}

// Children go before components, so that no component outlives the objects beneath it.
GameObject::~GameObject() {
    _children.clear();
    _components.clear();
}

// One inactive ancestor is enough to make the object inactive, so the walk may go up to the root.
bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* node = this; node; node = node->_parent) {
        if (!node->_activeSelf) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    Lifecycle::Current().OnActiveChanged(*this);
}

GameObject& GameObject::CreateChild(std::string name) {
    auto child = std::make_unique<GameObject>(std::move(name), *_scene);
    child->_parent = this;
    _children.push_back(std::move(child));
    return *_children.back();
}

// The list is chosen by _parent alone, so _parent must match the list that really holds the object
// whenever an existing entry is looked up.
std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
    return _parent ? _parent->_children : _scene->_roots;
}

const std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const {
    return _parent ? _parent->_children : _scene->_roots;
}

// The caller receives the sole owner; dropping it would destroy the object and its subtree.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto& siblings = SiblingList();
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& node) { return node.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    // Runs while _parent still names the old parent, just as the matching +1 in SetParent runs
    // once the new one is set. Clearing _parent first would break that pairing.
    _transform->CountWatchersInParents(-1);
    _parent = nullptr;
    _transform->InvalidateWorld();
    return owned;
}

// Updates only the scene pointers, using an explicit stack instead of recursion. Ownership is
// moved by SetParent.
void GameObject::MoveSubtreeToScene(Scene& scene) {
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* node = stack.back();
        stack.pop_back();
        node->_scene = &scene;
        for (auto& child : node->_children) stack.push_back(child.get());
    }
}

// The walk starts at the parent, so an object is not its own child.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* node = _parent; node; node = node->_parent) {
        if (node == &ancestor) return true;
    }
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // A cycle would leave the subtree owning itself, cut off from its scene. The check comes
    // before any change, so a refused call leaves the tree as it was.
    if (!ENGINE_CONTRACT(parent != this && !(parent && parent->IsChildOf(*this)),
                         "an object cannot be parented under itself or its own children"))
        return;
    // World values depend on the old parent, so they are read before detaching.
    const glm::vec3 position = _transform->Position();
    const glm::quat rotation = _transform->Rotation();
    const glm::vec3 scale = _transform->LossyScale();

    std::unique_ptr<GameObject> owned = DetachFromParent();
    // A null parent means the roots of the object's present scene; otherwise the object joins its
    // new parent's scene.
    Scene& target = parent ? *parent->_scene : *_scene;
    _parent = parent;
    _transform->CountWatchersInParents(+1);
    if (&target != _scene) MoveSubtreeToScene(target);
    SiblingList().push_back(std::move(owned));

    if (worldPositionStays) {
        _transform->SetPosition(position);
        _transform->SetRotation(rotation);
        // Local scale is the old world scale divided by the new parent's: 2 under a parent of 4
        // becomes 0.5. A root divides by 1.
        const glm::vec3 parentScale = parent ? parent->_transform->LossyScale() : glm::vec3(1.0f);
        _transform->SetLocalScale(scale / parentScale);
    }
    _transform->NotifyChanged();
    // The object's own flag is unchanged, but its new ancestors may differ in activity, so its
    // components' liveness can change.
    Lifecycle::Current().OnActiveChanged(*this);
}

// Each child is tested before its subtree, and that subtree before the next sibling. A match deep
// under the first child therefore wins over a second child with the same name.
GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->Name() == name) return child.get();
        if (GameObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

int GameObject::SiblingIndex() const {
    const auto& siblings = SiblingList();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = SiblingList();
    const int from = SiblingIndex();
    // Out-of-range positions go to the nearest end: among three siblings, -1 becomes 0 and 99
    // becomes 2.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    auto owned = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    // The position counts after the removal. Moving A to 1 in A, B, C first leaves B, C and then
    // gives B, A, C.
    siblings.insert(siblings.begin() + to, std::move(owned));
}

// The back pointer and hook flags are set before OnAttached, so the lifecycle receives a complete
// component. The returned reference survives growth of the list, which stores pointers.
Component& GameObject::Attach(std::unique_ptr<Component> component, bool hasUpdate, bool hasLateUpdate) {
    component->_gameObject = this;
    component->_hasUpdate = hasUpdate;
    component->_hasLateUpdate = hasLateUpdate;
    _components.push_back(std::move(component));
    Component& attached = *_components.back();
    Lifecycle::Current().OnAttached(attached);
    return attached;
}

void GameObject::RemoveComponent(Component& component) {
    // Handlers go first, while their owner still exists. The next line destroys the component, so
    // the caller's reference is dead on return.
    std::erase_if(_messages, [&](const MessageHandler& message) { return message.owner == &component; });
    std::erase_if(_components, [&](const auto& owned) { return owned.get() == &component; });
}

bool GameObject::VisitComponentsInChildren(bool includeInactive,
                                           const std::function<bool(Component&)>& visitor) const {
    // This check covers the ancestors once; VisitSubtree then needs only each child's own flag on
    // the way down.
    if (!includeInactive && !ActiveInHierarchy()) return false;
    return VisitSubtree(includeInactive, visitor);
}

bool GameObject::VisitComponentsInParents(bool includeInactive,
                                          const std::function<bool(Component&)>& visitor) const {
    for (const GameObject* node = this; node; node = node->_parent) {
        // Skips the object but keeps climbing, since an active parent may sit above an inactive
        // child.
        if (!includeInactive && !node->ActiveInHierarchy()) continue;
        for (const auto& component : node->_components) {
            if (visitor(*component)) return true;
        }
    }
    return false;
}

void GameObject::SendMessage(std::string_view name, const std::any& argument) const {
    // Handlers may register or remove others; call the ones present now.
    std::vector<std::function<void(const std::any&)>> handlers;
    // Names must match exactly, and without a match nothing happens. A handler registered during
    // the calls waits for the next message.
    for (const auto& message : _messages) {
        if (message.name == name) handlers.push_back(message.handler);
    }
    for (const auto& handler : handlers) handler(argument);
}

} // namespace Engine
