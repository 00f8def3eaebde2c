// The component lifecycle: awakening, enabling, disabling and destroying, as Component.h states it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace Engine {
namespace {

bool DestroyingInHierarchy(const GameObject& object) {
    // Starts at the object itself and climbs, so a mark on any ancestor counts for the whole
    // subtree.
    for (const GameObject* node = &object; node; node = node->Parent()) {
        if (node->IsDestroying()) return true;
    }
    return false;
}

bool ShouldBeLive(const Component& component) {
    const GameObject& object = component.GetGameObject();
    return component.Enabled() && !component.IsDestroying() && object.GetScene().IsActivated() &&
           object.ActiveInHierarchy() && !DestroyingInHierarchy(object);
}

// Copies the pointers out first, so the handlers called afterwards can change the hierarchy
// without disturbing the visit.
std::vector<Component*> CollectComponents(GameObject& root, bool includeInactive) {
    std::vector<Component*> components;
    root.VisitComponentsInChildren(includeInactive, [&](Component& component) {
        components.push_back(&component);
        return false;
    });
    return components;
}

} // namespace

void Runtime::ActivateScene(Scene& scene, const std::vector<GameObject*>& keptObjects) {
    // Set first because ShouldBeLive requires it; otherwise no component of the scene would awake
    // below.
    scene._activated = true;
    std::vector<GameObject*> roots = keptObjects;
    for (GameObject* root : scene.RootObjects()) roots.push_back(root);
    ActivateHierarchy(roots);
}

void Runtime::ActivateHierarchy(const std::vector<GameObject*>& roots) {
    std::vector<Component*> components;
    for (GameObject* root : roots) {
        auto found = CollectComponents(*root, false);
        components.insert(components.end(), found.begin(), found.end());
    }
    // Lower orders go first and ties keep hierarchy order, with kept objects ahead of the scene's
    // own: orders 0, -10, 0 for A, B, C run as B, A, C.
    std::stable_sort(components.begin(), components.end(), [](const Component* a, const Component* b) {
        return a->ExecutionOrder() < b->ExecutionOrder();
    });
    // Destroys are deferred, so these pointers hold through every Awake and OnEnable below.
    for (Component* component : components) {
        // Asked per component, as an earlier Awake may have disabled or destroyed this one. The
        // whole batch is awoken before the next loop enables it.
        if (!component->_awoken && ShouldBeLive(*component)) {
            component->_awoken = true;
            component->Awake();
        }
    }
    for (Component* component : components) RefreshLiveness(*component);
}

void Runtime::OnAttached(Component& component) {
    if (ShouldBeLive(component)) RefreshLiveness(component);
}

void Runtime::OnActiveChanged(GameObject& object) {
    // Before activation nothing is done; ActivateScene collects whatever is active by then.
    if (!object.GetScene().IsActivated()) return;
    if (object.ActiveInHierarchy()) {
        ActivateHierarchy({&object});
    } else {
        Deactivate(object);
    }
}

void Runtime::Deactivate(GameObject& object) {
    // Inactive objects are included because this one already counts as inactive. Routines are
    // stopped even for components that were not live.
    for (Component* component : CollectComponents(object, true)) {
        if (component->_live) SetLive(*component, false);
        // Routines belong to active objects; a deactivated object's routines end.
        _routines.StopAllOwnedBy(component);
    }
}

void Runtime::RefreshLiveness(Component& component) {
    bool live = ShouldBeLive(component);
    if (live && !component._awoken) {
        component._awoken = true;
        component.Awake();
        // Asked again because Awake may have disabled or destroyed the component. Comparing with
        // _live below also avoids a second OnEnable if Awake already caused the first.
        live = ShouldBeLive(component);
    }
    if (live != component._live) SetLive(component, live);
}

void Runtime::SetLive(Component& component, bool live) {
    // Call only on a change, or a component not yet started would be queued twice. The flag and
    // lists are settled before the handler, so an OnEnable that disables its own component is
    // undone completely.
    component._live = live;
    if (live) {
        if (component._hasUpdate) _update.Add(component);
        if (component._hasLateUpdate) _lateUpdate.Add(component);
        if (!component._started) _pendingStart.push_back(&component);
        component.OnEnable();
        return;
    }
    _update.Remove(component);
    _lateUpdate.Remove(component);
    // The slot is nulled, not erased, because RunStarts may be walking the list by index.
    if (!component._started)
        std::replace(_pendingStart.begin(), _pendingStart.end(), &component,
                     static_cast<Component*>(nullptr));
    component.OnDisable();
}

void Runtime::DestroyNow(GameObject& object) {
    // Marked first, so that nothing the dying components do in OnDisable or OnDestroy (switching a
    // child back on, adding a component or a child) can make any part of this subtree live again.
    object.MarkDestroying();
    const std::vector<Component*> components = CollectComponents(object, true);
    // Every live component is disabled before the first OnDestroy, which goes only to those that
    // had their Awake.
    for (Component* component : components) {
        if (component->_live) SetLive(*component, false);
    }
    for (Component* component : components) {
        if (component->_awoken) component->OnDestroy();
    }
    // Collected again: OnDestroy may have added components, which go with the object too.
    for (Component* component : CollectComponents(object, true)) Unlist(*component);
    // Drops the owning pointer, which frees the object; the reference must not be used after this.
    object.DetachFromParent().reset();
}

void Runtime::DestroyComponentNow(Component& component) {
    component.MarkDestroying();
    if (component._live) SetLive(component, false);
    if (component._awoken) component.OnDestroy();
    Unlist(component);
    // Comes last, since the handlers and Unlist still need the component.
    component.GetGameObject().RemoveComponent(component);
}

// Repeats part of SetLive because that runs only for live components, while OnDestroy may have
// started routines since. Stopping them here lets their clean-up run while the owner still exists.
void Runtime::Unlist(Component& component) {
    _update.Remove(component);
    _lateUpdate.Remove(component);
    std::replace(_pendingStart.begin(), _pendingStart.end(), &component, static_cast<Component*>(nullptr));
    _routines.StopAllOwnedBy(&component);
}

} // namespace Engine
