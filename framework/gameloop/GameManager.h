#pragma once
// Runs one game in a game scene: five game states on a state machine, the requests that move between
// them, and the IsGameOn flag that the fight follows. A new manager comes with every load of the game
// scene and starts in pre-game, at the normal time scale.
//
// Order of effects of a win, for listeners: game-loop event (win, in-game) → WinGame action →
// IsGameOn false → EndGame action → level indices advanced and saved → "Win Game" sound.
// Refused requests return false and change nothing.

#include "engine/core/Component.h"
#include "framework/core/StoreValueSimple.h"
#include "framework/gameloop/states/GameStates.h"
#include "framework/statemachine/VantorStateMachine.h"

namespace Vantor::Modules::GameLoop {

class GameManager : public Engine::Component {
public:
    using GameStateMachine = StateMachineSystem::VantorStateMachine<States::GameState_Base>;

    static GameManager* Instance() { return _instance.Get(); }

    bool debugControl = true;
    bool pauseOnLoseFocus = true;

    States::GameState_PreGame& PreGameState() { return _preGameState; }
    States::GameState_InGame& InGameState() { return _inGameState; }
    States::GameState_WinGame& WinGameState() { return _winGameState; }
    States::GameState_LoseGame& LoseGameState() { return _loseGameState; }
    States::GameState_Pause& PauseState() { return _pauseState; }
    GameStateMachine& StateMachine() { return _stateMachine; }
    // True from a successful start to the next win, loss or reload.
    Core::StoreValueSimple<bool>& IsGameOn() { return _isGameOn; }

    virtual bool StartGame();
    virtual bool WinGame();
    virtual bool LoseGame();
    virtual bool ReloadGame();
    bool Pause();
    bool UnPause();
    bool IsGamePaused() const { return _pauseState.IsPaused(); }
    States::GameState_Base* GetCurrentGameState() const { return _stateMachine.CurrentState(); }
    void ResetGameValues();

    // After the framework's services, before the fight and the interface that follow IsGameOn.
    int ExecutionOrder() const override { return -1000; }
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

protected:
    virtual void OnIsGameOnChanged(bool isGameOn) { static_cast<void>(isGameOn); }
    virtual void EndGame();
    static void SetInstance(GameManager* manager) { _instance = manager; }

private:
    void OnStateChanged(States::GameState_Base* current, States::GameState_Base* last);
    void HandleDebugKeys();
    void NoteIsGameOn(bool isGameOn);

    inline static Engine::WeakRef<GameManager> _instance;

    States::GameState_PreGame _preGameState;
    States::GameState_InGame _inGameState;
    States::GameState_WinGame _winGameState;
    States::GameState_LoseGame _loseGameState;
    States::GameState_Pause _pauseState;
    GameStateMachine _stateMachine;
    Core::StoreValueSimple<bool> _isGameOn{false, [this](bool isGameOn) { NoteIsGameOn(isGameOn); }};
    Engine::Subscription _stateChanged;
};

} // namespace Vantor::Modules::GameLoop
