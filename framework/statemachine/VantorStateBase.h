#pragma once
// The default behaviour shared by the state bases: initialising binds the machine, both checks agree,
// enter and exit set IsActive and stamp the clock before raising their event, and updates do nothing.
// Each state family supplies its clock through ClockNow (scaled game time, unscaled time, ...).
//
// Overrides that add to enter or exit call the base first, so the times and IsActive are set when their
// own work runs.

#include "engine/events/Event.h"
#include "framework/statemachine/IVantorBaseState.h"

namespace Vantor::Modules::StateMachineSystem {

template <class T>
class VantorStateBase : public IVantorBaseState<T> {
public:
    Engine::Event<>& OnEnterEvent() override { return _onEnterEvent; }
    Engine::Event<>& OnExitEvent() override { return _onExitEvent; }

    VantorStateMachine<T>* StateMachine() const override { return _stateMachine; }
    bool IsInitialized() const override { return _isInitialized; }
    bool IsActive() const override { return _isActive; }
    // 0 until the state is first entered.
    float EnterAt() const override { return _enterAt; }
    // 0 until the state is first left.
    float ExitAt() const override { return _exitAt; }
    float GetTimeSinceEnter() const override { return ClockNow() - _enterAt; }
    float GetTimeSinceExit() const override { return ClockNow() - _exitAt; }

    void Initialize(VantorStateMachine<T>* vantorStateMachine) override {
        _stateMachine = vantorStateMachine;
        _isInitialized = true;
    }

    bool CanEnterState(IVantorBaseState<T>*) override { return true; }

    void OnStateEnter(IVantorBaseState<T>*) override {
        _isActive = true;
        _enterAt = ClockNow();
        _onEnterEvent.Invoke();
    }

    void OnStateUpdate(float) override {}

    bool CanExitState(IVantorBaseState<T>*) override { return true; }

    void OnStateExit(IVantorBaseState<T>*) override {
        _isActive = false;
        _exitAt = ClockNow();
        _onExitEvent.Invoke();
    }

protected:
    // The state family's clock, in seconds.
    virtual float ClockNow() const = 0;

private:
    Engine::Event<> _onEnterEvent;
    Engine::Event<> _onExitEvent;
    VantorStateMachine<T>* _stateMachine = nullptr;
    bool _isInitialized = false;
    bool _isActive = false;
    float _enterAt = 0.0f;
    float _exitAt = 0.0f;
};

} // namespace Vantor::Modules::StateMachineSystem
