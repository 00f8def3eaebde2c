/*
 * Forwards a component's requests to its GameObject or to the current Lifecycle, which holds the
 * routines. Both must exist first: _gameObject is null until the component is attached.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

const std::string& Component::Name() const { return _gameObject->Name(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Runs after the flag changes, so the refresh sees the new value.
    Lifecycle::Current().RefreshLiveness(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's activity counts; a disabled component can still start routines. A refusal
    // returns an empty handle.
    if (!_gameObject->ActiveInHierarchy()) {
        Debug::LogWarning("Routine not started: object '" + _gameObject->Name() + "' is inactive");
        return {};
    }
    Lifecycle& lifecycle = Lifecycle::Current();
    // Passing this as owner lets StopAllRoutines find the routine.
    return lifecycle.Routines().Start(std::move(routine), this, lifecycle.RoutineTime());
}

void Component::StopRoutine(RoutineHandle handle) { Lifecycle::Current().Routines().Stop(handle); }

void Component::StopAllRoutines() { Lifecycle::Current().Routines().StopAllOwnedBy(this); }

void Component::RegisterMessage(std::string name, std::function<void(const std::any&)> handler) {
    // The owner pointer lets RemoveComponent drop this handler with its component.
    _gameObject->_messages.push_back({std::move(name), this, std::move(handler)});
}

void Component::SendMessage(std::string_view name, const std::any& argument) const {
    _gameObject->SendMessage(name, argument);
}

} // namespace Engine
