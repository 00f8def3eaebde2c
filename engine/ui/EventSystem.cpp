/*
 * Turns one frame of pointer input into calls on handler interfaces. Process takes the pointers in
 * turn. For each one it finds the topmost graphic under it, then updates hover, press, drag and
 * release from that hit. What has to last between frames lives in the pointer's PointerTrack,
 * while a single PointerEventData is filled in and passed through all the steps of one frame. The
 * order of those steps is what gives handlers their order of events.
 */
#include "engine/ui/EventSystem.h"

#include "engine/app/Screen.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/PointerHandlers.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <utility>

namespace Engine {
namespace {

// Handlers on objects deactivated or destroyed by an earlier handler of the same frame hear nothing.
bool TakesEvents(const Component& component) {
    if (!component.IsActiveAndEnabled() || component.IsDestroying()) return false;
    // An object counts as gone as soon as something above it is being destroyed, even if its own
    // component is still enabled.
    for (const GameObject* node = &component.GetGameObject(); node; node = node->Parent()) {
        if (node->IsDestroying()) return false;
    }
    return true;
}

// Only components that can hear events now count, so a disabled handler lets the search in
// HandlerObject go on to the parents.
template <class Handler>
bool HasHandler(const GameObject& object) {
    const auto components = object.Components();
    return std::any_of(components.begin(), components.end(), [](const auto& component) {
        return component->template As<Handler>() && TakesEvents(*component);
    });
}

// The object that would hear a Handler event sent to `start`: it or its nearest parent with a handler.
template <class Handler>
GameObject* HandlerObject(GameObject* start) {
    for (GameObject* node = start; node; node = node->Parent()) {
        if (HasHandler<Handler>(*node)) return node;
    }
    return nullptr;
}

// Every handler on the target hears it. They are gathered first: a handler may add components.
template <class Handler, class Method, class Data>
void Execute(GameObject* target, Method method, Data& data) {
    // Callers pass null freely, for a press that nothing took or an object that no longer exists.
    if (!target) return;
    std::vector<std::pair<Component*, Handler*>> handlers;
    for (const auto& component : target->Components()) {
        if (auto* handler = component->template As<Handler>())
            handlers.emplace_back(component.get(), handler);
    }
    for (auto [component, handler] : handlers) {
        // Asked again for each handler just before its call: if the first of two handlers disables
        // the second, the second is skipped.
        if (TakesEvents(*component)) (handler->*method)(data);
    }
}

} // namespace

void EventSystem::Process(const InputState& input) {
    const glm::vec2 screenSize(Screen::Size());
    for (int id = 0; id < MaxPointers; ++id) ProcessPointer(id, input.Pointer(id), screenSize);
}

// Reads a flag stored by ProcessPointer rather than the weak reference beside it, so the answer
// holds for the frame even if the object goes away. Ids out of range give false.
bool EventSystem::IsPointerOverUI(int pointerId) const {
    return pointerId >= 0 && pointerId < MaxPointers && _pointers[pointerId].overInterface;
}

GameObject* EventSystem::CurrentHover(int pointerId) const {
    return pointerId >= 0 && pointerId < MaxPointers ? _pointers[pointerId].hit.Get() : nullptr;
}

GameObject* EventSystem::Raycast(glm::vec2 screenPosition) {
    return RaycastAt(screenPosition, glm::vec2(Screen::Size()));
}

// The walk runs back to front and each match replaces the one before, so the last match is the
// topmost. It must therefore run to the end.
GameObject* EventSystem::RaycastAt(glm::vec2 position, glm::vec2 screenSize) {
    GameObject* topmost = nullptr;
    for (const Canvas* canvas : _elements.CanvasesInDrawOrder()) {
        ForEachGraphic(_elements, *canvas, screenSize,
                       [&](Graphic& graphic, const ElementPlacement& placement, const GroupState& groups) {
                           if (graphic.RaycastTarget() && groups.blocksRaycasts &&
                               placement.ContainsScreenPoint(position))
                               topmost = &graphic.GetGameObject();
                       });
    }
    return topmost;
}

void EventSystem::ProcessPointer(int id, const PointerState& pointer, glm::vec2 screenSize) {
    PointerTrack& track = _pointers[id];
    // A new press measures movement from where it landed, not from where the pointer was last
    // seen. A finger last at (100, 100) that presses at (400, 300) and is now at (405, 300) has a
    // delta of (5, 0).
    const glm::vec2 from = pointer.pressedThisFrame ? pointer.pressPosition : track.lastPosition;
    const bool moved = pointer.position != from;
    track.lastPosition = pointer.position;
    // Movement in the release frame does not restart hovering; that takes a move in a later frame.
    if (pointer.held || pointer.pressedThisFrame || pointer.releasedThisFrame) {
        track.hovering = false;
    } else if (moved) {
        track.hovering = true;
    }

    PointerEventData data;
    data.pointerId = id;
    data.position = pointer.position;
    data.pressPosition = pointer.pressPosition;
    data.delta = pointer.position - from;

    const bool followed =
        pointer.held || pointer.pressedThisFrame || pointer.releasedThisFrame || track.hovering;
    if (!followed) {
        // Clearing the hit and the flag keeps IsPointerOverUI and CurrentHover from answering with
        // an earlier frame's result.
        track.hit.Reset();
        track.overInterface = false;
        if (!track.entered.empty()) UpdateHover(track, nullptr, data);
        return;
    }

    GameObject* hit = RaycastAt(pointer.position, screenSize);
    track.hit.Reset(hit);
    track.overInterface = hit != nullptr;
    data.hovered = hit;
    // Both edges while held: the previous press lifted, then a new one began.
    const bool liftedThenPressed = pointer.held && pointer.pressedThisFrame && pointer.releasedThisFrame;
    // The old press must be closed before Press below overwrites what it pressed and dragged.
    if (liftedThenPressed) Release(track, data);
    UpdateHover(track, hit, data);
    // Comes after the hover update, so that enter precedes down, and before Move and Release, so
    // that a press, move and lift within one frame still arrive in that order.
    if (pointer.pressedThisFrame) Press(track, data);
    if (moved) Move(track, data);
    if (pointer.releasedThisFrame && !liftedThenPressed) Release(track, data);
    // Last, because it clears the hovered object, which Release needs to decide on a click.
    if (!pointer.held && !track.hovering) UpdateHover(track, nullptr, data);
}

void EventSystem::UpdateHover(PointerTrack& track, GameObject* target, PointerEventData& data) {
    const GameObject* previous = track.entered.empty() ? nullptr : track.entered.front().Get();
    // A null front entry can also mean that the deepest object is gone while its parents are still
    // entered. With no target, those parents must still hear their exit, so only an empty list
    // returns early.
    if (previous == target && (target || track.entered.empty())) return;
    std::vector<GameObject*> chain;
    for (GameObject* node = target; node; node = node->Parent()) chain.push_back(node);
    // Moving from button A to button B in the same panel, the old list is A, panel and the chain
    // is B, panel: A exits, B enters, and the panel hears nothing but stays in the rebuilt list.
    std::vector<WeakRef<GameObject>> left = std::exchange(track.entered, {});
    data.hovered = target;
    for (const WeakRef<GameObject>& entry : left) {
        GameObject* object = entry.Get();
        if (object && std::find(chain.begin(), chain.end(), object) == chain.end())
            Execute<IPointerExitHandler>(object, &IPointerExitHandler::OnPointerExit, data);
    }
    for (GameObject* object : chain) {
        const bool alreadyIn =
            std::any_of(left.begin(), left.end(), [&](const auto& entry) { return entry.Get() == object; });
        if (!alreadyIn) Execute<IPointerEnterHandler>(object, &IPointerEnterHandler::OnPointerEnter, data);
        track.entered.emplace_back(object);
    }
}

void EventSystem::Press(PointerTrack& track, PointerEventData& data) {
    // Decided from what is under the pointer before any handler runs, so that a down handler hiding
    // its own element does not hand the press on to whatever lies above it.
    GameObject* pressed = HandlerObject<IPointerDownHandler>(data.hovered);
    // An object that only clicks still takes the press, so that its click can follow.
    if (!pressed) pressed = HandlerObject<IPointerClickHandler>(data.hovered);
    // Looked up separately from the press, so a button can take the press while a list above it in
    // the hierarchy takes the drag.
    GameObject* dragged = HandlerObject<IDragHandler>(data.hovered);
    track.pressed.Reset(pressed);
    track.dragged.Reset(dragged);
    track.dragging = false;
    data.pressed = pressed;
    data.dragged = dragged;
    data.dragging = false;
    Execute<IPointerDownHandler>(pressed, &IPointerDownHandler::OnPointerDown, data);
    data.useDragThreshold = true;
    Execute<IInitializePotentialDragHandler>(
        dragged, &IInitializePotentialDragHandler::OnInitializePotentialDrag, data);
    // Keeps the handlers' answer for later frames, since the event data lasts only for this one.
    track.useDragThreshold = data.useDragThreshold;
}

void EventSystem::Move(PointerTrack& track, PointerEventData& data) {
    GameObject* dragged = track.dragged.Get();
    if (!dragged) return;
    data.pressed = track.pressed.Get();
    data.dragged = dragged;
    if (!track.dragging) {
        const float distance = glm::distance(data.position, data.pressPosition);
        // Checked only until the drag begins; moving back towards the press does not stop it. With
        // the default threshold of 10, a move of (6, 8) is exactly 10 pixels and begins the drag.
        if (track.useDragThreshold && distance < _dragThreshold) return;
        track.dragging = true;
        data.dragging = true;
        Execute<IBeginDragHandler>(dragged, &IBeginDragHandler::OnBeginDrag, data);
        // Dragging something else than what was pressed (a list under its buttons) ends that press.
        if (GameObject* pressed = track.pressed.Get(); pressed && pressed != dragged) {
            Execute<IPointerUpHandler>(pressed, &IPointerUpHandler::OnPointerUp, data);
            // With the press forgotten, Release sends neither a second up nor a click.
            track.pressed.Reset();
            data.pressed = nullptr;
        }
    }
    data.dragging = true;
    Execute<IDragHandler>(dragged, &IDragHandler::OnDrag, data);
}

void EventSystem::Release(PointerTrack& track, PointerEventData& data) {
    GameObject* pressed = track.pressed.Get();
    data.pressed = pressed;
    data.dragged = track.dragged.Get();
    data.dragging = track.dragging;
    Execute<IPointerUpHandler>(pressed, &IPointerUpHandler::OnPointerUp, data);
    // Searches up from what is under the pointer now, so pressing a button's label and lifting
    // over its background still clicks. It runs after the up handlers, so one that disables the
    // click handler prevents the click.
    if (pressed && HandlerObject<IPointerClickHandler>(data.hovered) == pressed)
        Execute<IPointerClickHandler>(pressed, &IPointerClickHandler::OnPointerClick, data);
    if (track.dragging) Execute<IEndDragHandler>(track.dragged.Get(), &IEndDragHandler::OnEndDrag, data);
    track.pressed.Reset();
    track.dragged.Reset();
    track.dragging = false;
    // The same data goes on to a new press or to exits in this frame, which must not see the
    // finished press.
    data.pressed = nullptr;
    data.dragged = nullptr;
    data.dragging = false;
}

} // namespace Engine
