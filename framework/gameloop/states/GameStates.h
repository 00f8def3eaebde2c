#pragma once
// The five game states. Allowed switches: pre-game → in-game; in-game → win, lose or pause;
// pause → in-game. Win and lose are final for a game; only a reload leaves them.

#include "engine/events/Event.h"
#include "framework/gameloop/states/GameState_Base.h"

namespace Vantor::Modules::GameLoop::States {

class GameState_PreGame final : public GameState_Base {
public:
    GameStateType GetGameStateType() const override { return GameStateType::PreGame; }
    std::string_view StateClassName() const override { return "GameState_PreGame"; }
};

class GameState_InGame final : public GameState_Base {
public:
    GameStateType GetGameStateType() const override { return GameStateType::InGame; }
    std::string_view StateClassName() const override { return "GameState_InGame"; }

    bool GameAlreadyStarted() const { return _gameAlreadyStarted; }
    // Unscaled seconds spent playing, pauses excluded; never reset.
    float TimeSinceGameStarted() const { return _timeSinceGameStarted; }

    // Entered from pre-game (a start) or from a pause (a resume).
    bool CanEnterState(BaseState* fromState) override;
    void OnStateEnter(BaseState* fromState) override;
    void OnStateUpdate(float deltaTime) override { _timeSinceGameStarted += deltaTime; }

private:
    bool _gameAlreadyStarted = false;
    float _timeSinceGameStarted = 0.0f;
};

class GameState_WinGame final : public GameState_Base {
public:
    GameStateType GetGameStateType() const override { return GameStateType::Win; }
    std::string_view StateClassName() const override { return "GameState_WinGame"; }
    bool CanEnterState(BaseState* fromState) override;
};

class GameState_LoseGame final : public GameState_Base {
public:
    GameStateType GetGameStateType() const override { return GameStateType::Lose; }
    std::string_view StateClassName() const override { return "GameState_LoseGame"; }
    bool CanEnterState(BaseState* fromState) override;
};

// Stops game time while active.
class GameState_Pause final : public GameState_Base {
public:
    GameStateType GetGameStateType() const override { return GameStateType::Pause; }
    std::string_view StateClassName() const override { return "GameState_Pause"; }

    Engine::Event<bool> OnPause;
    bool IsPaused() const { return IsActive(); }

    bool CanEnterState(BaseState* fromState) override;
    void OnStateEnter(BaseState* fromState) override;
    void OnStateExit(BaseState* toState) override;
};

} // namespace Vantor::Modules::GameLoop::States
