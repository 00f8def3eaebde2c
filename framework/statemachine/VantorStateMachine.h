#pragma once
// A machine that holds the current and the previous state of type T. It switches only when the new
// state agrees to be entered and the current one agrees to be left, and forwards the per-frame update to
// the current state. States are not owned.
//
// There is no guard against re-entry: a switch requested while one is running (from a state's exit or
// enter, or from OnStateChanged) runs to completion at once, and the outer switch then carries on with
// the states as the inner one left them.

#include "engine/events/Event.h"
#include "framework/statemachine/IVantorBaseState.h"
#include "framework/statemachine/SetStateResultType.h"

#include <concepts>

namespace Vantor::Modules::StateMachineSystem {

template <class T>
class VantorStateMachine {
    static_assert(std::derived_from<T, IVantorBaseState<T>>, "T must implement IVantorBaseState<T>");

public:
    using SetStateResultType = StateMachineSystem::SetStateResultType;

    // Raised after every successful switch with (current, last).
    Engine::Event<T*, T*> OnStateChanged;

    VantorStateMachine() = default;
    // Places `startState` as current without initialising or entering it and without notifying.
    explicit VantorStateMachine(T* startState) : _currentState(startState) {}

    // States keep a pointer to the machine that initialised them, so the machine stays where it is.
    VantorStateMachine(const VantorStateMachine&) = delete;
    VantorStateMachine& operator=(const VantorStateMachine&) = delete;

    // The state that was current before the latest successful switch; null at first.
    T* LastState() const { return _lastState; }
    // Null at first.
    T* CurrentState() const { return _currentState; }

    // A refused or empty request changes nothing.
    SetStateResultType TrySetNewState(T* newState) {
        if (newState == nullptr) return SetStateResultType::NullState;
        if (_currentState != nullptr && _currentState == newState) return SetStateResultType::SameState;
        // Asked before the exit check, so a refused enter never consults the current state.
        if (!newState->CanEnterState(_currentState)) return SetStateResultType::CanNotEnterNewState;
        if (_currentState != nullptr && !_currentState->CanExitState(newState)) {
            return SetStateResultType::CanNotExitCurrentState;
        }
        if (!newState->IsInitialized()) newState->Initialize(this);

        // Each step reads the members afresh: a switch made from inside a step has moved them.
        _lastState = _currentState;
        if (_currentState != nullptr) _currentState->OnStateExit(newState);
        _currentState = newState;
        _currentState->OnStateEnter(_lastState);
        OnStateChanged.Invoke(_currentState, _lastState);
        return SetStateResultType::Successful;
    }

    void UpdateStateMachine(float deltaTime) {
        if (_currentState != nullptr) _currentState->OnStateUpdate(deltaTime);
    }

private:
    T* _lastState = nullptr;
    T* _currentState = nullptr;
};

} // namespace Vantor::Modules::StateMachineSystem
