#pragma once
// What VantorStateMachine<T> asks of its states. T is the state family's own base type, which derives
// from IVantorBaseState<T>; the machine checks that once T is complete.

#include "engine/events/Event.h"
#include "framework/VantorFwd.h"

namespace Vantor::Modules::StateMachineSystem {

template <class T>
class IVantorBaseState {
public:
    virtual ~IVantorBaseState() = default;

    // Raised when the state is entered.
    virtual Engine::Event<>& OnEnterEvent() = 0;
    // Raised when the state is left.
    virtual Engine::Event<>& OnExitEvent() = 0;

    // The machine that initialised the state; null before.
    virtual VantorStateMachine<T>* StateMachine() const = 0;
    virtual bool IsInitialized() const = 0;
    // True between enter and exit.
    virtual bool IsActive() const = 0;
    // Clock times, in seconds, of the latest enter and exit.
    virtual float EnterAt() const = 0;
    virtual float ExitAt() const = 0;
    virtual float GetTimeSinceEnter() const = 0;
    virtual float GetTimeSinceExit() const = 0;

    virtual void Initialize(VantorStateMachine<T>* vantorStateMachine) = 0;
    // `fromState` is null when the machine has no state yet.
    virtual bool CanEnterState(IVantorBaseState<T>* fromState) = 0;
    virtual void OnStateEnter(IVantorBaseState<T>* fromState) = 0;
    virtual void OnStateUpdate(float deltaTime) = 0;
    virtual bool CanExitState(IVantorBaseState<T>* toState) = 0;
    virtual void OnStateExit(IVantorBaseState<T>* toState) = 0;
};

} // namespace Vantor::Modules::StateMachineSystem
