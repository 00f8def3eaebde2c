/*
 * Finds the scene component a tween node animates: FindByPath walks child names down from a root
 * object, then the FindTargetComponent specialization for the wanted type looks on the object
 * reached. NodeTarget::Resolve joins the two steps, and ResolveError repeats the walk to tell
 * which of them failed.
 */
#include "animgraph/core/NodeTarget.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Kinetra::Core {

Engine::GameObject* FindByPath(Engine::GameObject& root, std::string_view path) {
    Engine::GameObject* object = &root;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        // With no slash left, substr takes the whole remainder: "Panel/Coins" gives "Panel", then
        // "Coins".
        const std::string_view name = path.substr(0, slash);
        Engine::GameObject* child = nullptr;
        // The first match ends the search, so among siblings sharing a name only the lowest index
        // can be reached.
        for (std::size_t i = 0; i < object->ChildCount() && !child; ++i) {
            if (object->GetChild(i).Name() == name) child = &object->GetChild(i);
        }
        if (!child) return nullptr;
        object = child;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return object;
}

std::string NodeTargetBase::ResolveError(Engine::GameObject& root) const {
    if (!FindByPath(root, path)) return "target \"" + path + "\" finds no object";
    return "target \"" + path + "\" has no " + std::string(ComponentKind());
}

template <>
Engine::Transform* FindTargetComponent<Engine::Transform>(Engine::GameObject& object) {
    return &object.GetTransform();
}
template <>
Engine::RectTransform* FindTargetComponent<Engine::RectTransform>(Engine::GameObject& object) {
    // The cast gives null for an object whose transform is not a RectTransform, which leaves the
    // target unassigned.
    return dynamic_cast<Engine::RectTransform*>(&object.GetTransform());
}
template <>
Engine::CanvasGroup* FindTargetComponent<Engine::CanvasGroup>(Engine::GameObject& object) {
    return object.GetComponent<Engine::CanvasGroup>();
}
template <>
Engine::Graphic* FindTargetComponent<Engine::Graphic>(Engine::GameObject& object) {
    return object.GetComponent<Engine::Graphic>();
}
template <>
Engine::MeshRenderer* FindTargetComponent<Engine::MeshRenderer>(Engine::GameObject& object) {
    return object.GetComponent<Engine::MeshRenderer>();
}

} // namespace Kinetra::Core
