#pragma once
// Sends pointer events to the interface element under each pointer. The runtime runs it right after
// input and before Update, so code in Update already knows whether a pointer is over the interface.
//
// A pointer is followed while it is held and in the frame it lifts; a pointer that moves without being
// held (only a mouse does) hovers from then until its next release. The element under a pointer is
// the topmost raycast-target graphic (see Graphic) of a live canvas whose canvas groups all block
// rays: canvases by sorting order, within a canvas later in hierarchy order on top. PointerHandlers.h
// says what is sent when. Each pointer is looked up just before its events go out, so it sees what
// the handlers of the pointers before it changed.

#include "engine/EngineFwd.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/ElementRegistry.h"
#include "engine/ui/PointerEventData.h"

#include <array>
#include <glm/vec2.hpp>
#include <vector>

namespace Engine {

class EventSystem {
public:
    // The running runtime's; the runtime, above this folder, defines it.
    static EventSystem& Current();

    void Process(const InputState& input);

    // Whether the pointer was over a ray-blocking element this frame (a finger lifting counts, in
    // the frame it lifts): touches there belong to the interface, not to the game.
    bool IsPointerOverUI(int pointerId) const;
    // The object of the element under the pointer this frame, if any.
    GameObject* CurrentHover(int pointerId) const;
    // The object of the topmost element at a screen point now, if any.
    GameObject* Raycast(glm::vec2 screenPosition);

    // How far, in pixels, a pointer moves from where it pressed before a drag begins.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    ElementRegistry& Elements() { return _elements; }

private:
    struct PointerTrack {
        // Moving while not held: a mouse.
        bool hovering = false;
        bool overInterface = false;
        glm::vec2 lastPosition{0.0f};
        WeakRef<GameObject> hit;
        // The object under the pointer and its parents, deepest first: those that heard an enter.
        std::vector<WeakRef<GameObject>> entered;
        // What took the press, while it can still lead to a click.
        WeakRef<GameObject> pressed;
        WeakRef<GameObject> dragged;
        bool dragging = false;
        bool useDragThreshold = true;
    };

    void ProcessPointer(int id, const PointerState& pointer, glm::vec2 screenSize);
    GameObject* RaycastAt(glm::vec2 position, glm::vec2 screenSize);
    void UpdateHover(PointerTrack& track, GameObject* target, PointerEventData& data);
    void Press(PointerTrack& track, PointerEventData& data);
    void Move(PointerTrack& track, PointerEventData& data);
    void Release(PointerTrack& track, PointerEventData& data);

    std::array<PointerTrack, MaxPointers> _pointers{};
    ElementRegistry _elements;
    float _dragThreshold = 10.0f;
};

} // namespace Engine
