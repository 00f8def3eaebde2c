#pragma once
// What objects, components and scenes ask of the runtime that runs them: waking and enabling
// components, activating and tearing down scenes, running routines. The runtime implements it; the
// core knows no more of the runtime than this, so it stays below every subsystem the runtime assembles.
// The lifecycle itself is stated at the top of Component.h.

#include "engine/routines/RoutineScheduler.h"

#include <vector>

namespace Engine {

class Component;
class GameObject;
class Scene;
class SceneManager;

class Lifecycle {
public:
    // The running runtime's; Current throws when no runtime is running. The runtime defines both.
    static Lifecycle& Current();
    static bool HasCurrent();

    virtual SceneManager& Scenes() = 0;
    virtual RoutineScheduler& Routines() = 0;
    virtual RoutineClock RoutineTime() const = 0;

    // Wakes the scene's objects, after `keptObjects`: ones its code moved to the persistent scene.
    virtual void ActivateScene(Scene& scene, const std::vector<GameObject*>& keptObjects) = 0;
    virtual void OnAttached(Component& component) = 0;
    virtual void OnActiveChanged(GameObject& object) = 0;
    virtual void RefreshLiveness(Component& component) = 0;
    virtual void DestroyNow(GameObject& object) = 0;

protected:
    Lifecycle() = default;
    ~Lifecycle() = default;
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;
};

} // namespace Engine
