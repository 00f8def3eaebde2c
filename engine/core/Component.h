#pragma once
// Component: behaviour attached to a GameObject, and the single statement of its lifecycle.
//
// Lifecycle, in the order the runtime calls it:
//   Awake        once, when the component first becomes part of an active object in an activated
//                scene (components on inactive objects wait until the object is first activated).
//                When a whole scene or subtree activates, every Awake of it runs first (by execution
//                order, then hierarchy order), then every OnEnable.
//   OnEnable     each time the component becomes enabled on an active object.
//   Start        once, before the component's first Update.
//   Update       every frame while enabled and active.
//   LateUpdate   every frame, after routines, animators and tweens have advanced.
//   OnDisable    each time it stops being enabled and active (also before OnDestroy).
//   OnDestroy    once, at the end of the frame in which Destroy was asked for (only if it awoke).
//   OnApplicationFocus(bool) / OnApplicationQuit()  to every enabled, active component.
// A component destroyed or deactivated before its turn is skipped.

#include "engine/EngineFwd.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an active object, and past OnEnable.
    bool IsActiveAndEnabled() const { return _live; }

    // Lower runs earlier, in Awake/OnEnable passes and in Update and LateUpdate.
    virtual int ExecutionOrder() const { return 0; }

    // This component as a T (a component class or an interface), or null: what dynamic_cast would
    // say, looked up in its concrete type's table once the pair has been asked about.
    template <class T>
    T* As() {
        return _type ? _type->Find<T>(*this) : dynamic_cast<T*>(this);
    }
    template <class T>
    const T* As() const {
        return const_cast<Component*>(this)->As<const T>();
    }

    // Searches relative to this component's object; see GameObject.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Routines run on the main loop once a frame; they end when this component is destroyed or its
    // object is deactivated. The first step runs inside StartRoutine.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // A named message sent to this component's object reaches the handler registered under that name.
    void RegisterMessage(std::string name, std::function<void(const std::any&)> handler);
    void SendMessage(std::string_view name, const std::any& argument = {}) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class UpdateList;

    GameObject* _gameObject = nullptr;
    // Set as the component is added; null only for a component made outside AddComponent.
    const ComponentType* _type = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _live = false;
    bool _started = false;
    bool _hasUpdate = false;
    bool _hasLateUpdate = false;
    // Position in the runtime's update lists while live; -1 when not listed.
    int _updateSlot = -1;
    int _lateUpdateSlot = -1;
};

} // namespace Engine

#include "engine/core/GameObject.h"

namespace Engine {

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

} // namespace Engine
