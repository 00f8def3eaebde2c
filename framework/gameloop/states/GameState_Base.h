#pragma once
// Base of the five game states. Their clock is the engine's unscaled real time, so a paused game's
// states still count time.

#include "engine/time/Time.h"
#include "framework/VantorFwd.h"
#include "framework/gameloop/states/GameStateType.h"
#include "framework/statemachine/VantorStateBase.h"

#include <string_view>

namespace Vantor::Modules::GameLoop::States {

class GameState_Base : public StateMachineSystem::VantorStateBase<GameState_Base> {
public:
    using Machine = StateMachineSystem::VantorStateMachine<GameState_Base>;
    using BaseState = StateMachineSystem::IVantorBaseState<GameState_Base>;

    GameLoop::GameManager* GameManager() const { return _gameManager; }
    bool TimeIndependent() const { return true; }

    virtual GameStateType GetGameStateType() const = 0;
    // The class name, as log lines print it ("GameState_InGame").
    virtual std::string_view StateClassName() const = 0;

    virtual void Initialize(Machine* vantorStateMachine, GameLoop::GameManager* gameManager) {
        _gameManager = gameManager;
        Initialize(vantorStateMachine);
    }
    using VantorStateBase::Initialize;

protected:
    float ClockNow() const override { return Engine::Time::UnscaledNow(); }

private:
    GameLoop::GameManager* _gameManager = nullptr;
};

// The class name of a state, or "None" for no state.
std::string_view StateClassNameOf(const StateMachineSystem::IVantorBaseState<GameState_Base>* state);

} // namespace Vantor::Modules::GameLoop::States
