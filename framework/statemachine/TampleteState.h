#pragma once
// The framework's ready-made scene-component state, on the scaled game clock (it stops while the
// time scale is 0). The game-state and fighter-state bases follow the same pattern.

#include "engine/core/Component.h"
#include "engine/time/Time.h"
#include "framework/statemachine/VantorStateBase.h"

namespace Vantor::Modules::StateMachineSystem {

class TampleteState : public Engine::Component, public VantorStateBase<TampleteState> {
public:
    static constexpr bool TimeIndependent = false;

protected:
    float ClockNow() const override { return Engine::Time::Now(); }
};

} // namespace Vantor::Modules::StateMachineSystem
