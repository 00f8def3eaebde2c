#pragma once
// Walks a canvas's graphics back to front, each with its placement on the screen and the state its
// canvas groups give it. Inactive and destroyed branches are passed over, and so are canvases below
// this one, which are walked on their own.

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ElementPlacement.h"
#include "engine/ui/ElementRegistry.h"
#include "engine/ui/Graphic.h"

#include <glm/vec2.hpp>

namespace Engine {

namespace detail {
template <class Visitor>
void VisitBranch(const ElementRegistry& elements, const GameObject& node, const ElementPlacement& placement,
                 GroupState groups, bool isCanvasRoot, Visitor& visit) {
    if (const ElementComponents* own = elements.ComponentsOf(node)) {
        if (own->isCanvas && !isCanvasRoot) return;
        // Groups first: a group applies to the graphics of its own object, whatever their order.
        for (const CanvasGroup* group : own->groups) groups = group->Combine(groups);
        for (Graphic* graphic : own->graphics) visit(*graphic, placement, groups);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const GameObject& child = node.GetChild(i);
        if (!child.ActiveSelf() || child.IsDestroying()) continue;
        VisitBranch(elements, child, PlaceChild(placement, child.GetTransform()), groups, false, visit);
    }
}
} // namespace detail

// visit(Graphic&, const ElementPlacement&, const GroupState&); it must leave the registry as it is.
template <class Visitor>
void ForEachGraphic(const ElementRegistry& elements, const Canvas& canvas, glm::vec2 screenSize,
                    Visitor&& visit) {
    const GameObject& root = canvas.GetGameObject();
    const GroupState above = root.Parent() ? EffectiveGroupState(*root.Parent()) : GroupState{};
    detail::VisitBranch(elements, root, PlaceCanvasRoot(canvas, screenSize), above, true, visit);
}

} // namespace Engine
