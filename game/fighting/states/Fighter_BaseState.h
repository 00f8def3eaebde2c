#pragma once
// Base of every state of a fighter's state machine. States are components on the fighter's own object,
// so they receive its health's named messages. Their times are scaled game time.

#include "engine/core/Component.h"
#include "engine/time/Time.h"
#include "framework/statemachine/VantorStateBase.h"
#include "framework/statemachine/VantorStateMachine.h"
#include "game/FendraFwd.h"

#include <string_view>

namespace Fendra::FightingSystem::States {

class Fighter_BaseState : public Engine::Component,
                          public Vantor::Modules::StateMachineSystem::VantorStateBase<Fighter_BaseState> {
public:
    using Machine = Vantor::Modules::StateMachineSystem::VantorStateMachine<Fighter_BaseState>;
    using BaseState = Vantor::Modules::StateMachineSystem::IVantorBaseState<Fighter_BaseState>;
    static constexpr bool TimeIndependent = false;

    // The class name, as the trace prints it ("Player_AttackState").
    virtual std::string_view StateClassName() const { return "Fighter_BaseState"; }

    // Set only by the two-argument Initialize, which the fighter calls for each of its states.
    FightingSystem::Fighter* Fighter() const { return _fighter; }

    using VantorStateBase::Initialize;
    virtual void Initialize(Machine* vantorStateMachine, FightingSystem::Fighter* fighter) {
        _fighter = fighter;
        Initialize(vantorStateMachine);
    }

protected:
    float ClockNow() const override { return Engine::Time::Now(); }

private:
    FightingSystem::Fighter* _fighter = nullptr;
};

// The rest state every fighter enters at creation; it does nothing while current.
class Fighter_IdleState : public Fighter_BaseState {
public:
    float rotateSpeed = 5.0f;
    float moveSpeed = 5.0f;
    float stopDistance = 0.75f;

    std::string_view StateClassName() const override { return "Fighter_IdleState"; }
};

// The class name of a state, or "None" for no state.
inline std::string_view StateClassNameOf(const Fighter_BaseState* state) {
    return state ? state->StateClassName() : "None";
}

} // namespace Fendra::FightingSystem::States
