#pragma once
// The live interface components that the event system and the draw list walk: canvases in drawing
// order, and each object's graphics and canvas groups. Components enter as they are enabled and leave
// as they are disabled, so a walk finds them without looking through every component of every object.

#include "engine/EngineFwd.h"

#include <span>
#include <unordered_map>
#include <vector>

namespace Engine {

struct ElementComponents {
    // Each in component order.
    std::vector<Graphic*> graphics;
    std::vector<CanvasGroup*> groups;
    bool isCanvas = false;
};

class ElementRegistry {
public:
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // A canvas's sorting order changed.
    void MarkUnsorted() { _sorted = false; }
    void Add(Graphic& graphic);
    void Remove(Graphic& graphic);
    void Add(CanvasGroup& group);
    void Remove(CanvasGroup& group);

    // Back to front: by sorting order, equal orders in the order they were enabled. Valid until a
    // canvas is added or removed.
    std::span<Canvas* const> CanvasesInDrawOrder();
    // Null for an object with none.
    const ElementComponents* ComponentsOf(const GameObject& object) const;

private:
    void Release(const GameObject& object);

    std::vector<Canvas*> _canvases;
    bool _sorted = true;
    std::unordered_map<const GameObject*, ElementComponents> _byObject;
};

} // namespace Engine
