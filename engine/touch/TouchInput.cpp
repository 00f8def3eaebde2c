#include "engine/touch/TouchInput.h"

#include "engine/app/Screen.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <utility>

namespace Engine {
namespace {

// The event system's answer where the pointer is now: it was taken before any interface handler of
// this frame could hide or show an element. A point the pointer has already left is looked up afresh.
bool OverGuiAt(EventSystem& uiEvents, int id, const PointerState& pointer, glm::vec2 point) {
    return point == pointer.position ? uiEvents.IsPointerOverUI(id) : uiEvents.Raycast(point) != nullptr;
}

} // namespace

void TouchInput::Awake() {
    if (TouchInput* serving = _instance.Get(); serving && serving != this) {
        Debug::LogWarning("A second TouchInput on '" + Name() + "' is disabled: the one on '" +
                          serving->Name() + "' already serves");
        SetEnabled(false);
        return;
    }
    _instance = this;
}

void TouchInput::Update() {
    const InputState& input = Input::State();
    EventSystem& uiEvents = EventSystem::Current();
    for (int id = 0; id < MaxPointers; ++id) Follow(id, input.Pointer(id), uiEvents);
}

void TouchInput::OnDisable() { _presses.fill({}); }

void TouchInput::Follow(int id, const PointerState& pointer, EventSystem& uiEvents) {
    Press& press = _presses[id];
    if (pointer.pressedThisFrame) {
        // Both edges on a press already followed: it lifted, then the next press began, all in this
        // frame. Where it lifted is lost; where it was last seen stands in.
        if (pointer.releasedThisFrame && press.followed)
            Lift(id, press.last, OverGuiAt(uiEvents, id, pointer, press.last));
        Begin(id, pointer, uiEvents);
    }
    if (!press.followed) return;
    press.last = pointer.position;
    press.farthest = std::max(press.farthest, glm::distance(pointer.position, press.start));
    if (pointer.releasedThisFrame && !pointer.held)
        Lift(id, pointer.position, OverGuiAt(uiEvents, id, pointer, pointer.position));
}

void TouchInput::Begin(int id, const PointerState& pointer, EventSystem& uiEvents) {
    const bool overGui = OverGuiAt(uiEvents, id, pointer, pointer.pressPosition);
    _presses[id] = {.followed = true,
                    .startTime = Time::UnscaledNowPrecise(),
                    .start = pointer.pressPosition,
                    .last = pointer.pressPosition,
                    .startedOverGui = overGui};
    OnFingerDown.Invoke({id, pointer.pressPosition, overGui});
}

void TouchInput::Lift(int id, glm::vec2 position, bool overGui) {
    const Press press = std::exchange(_presses[id], {});
    const double heldFor = Time::UnscaledNowPrecise() - press.startTime;
    const auto screenHeight = static_cast<float>(Screen::Size().y);
    if (heldFor > _rules.maxDuration || press.farthest > _rules.MaxTravelPixels(screenHeight)) return;
    OnFingerTap.Invoke({id, position, overGui, press.startedOverGui});
}

} // namespace Engine
