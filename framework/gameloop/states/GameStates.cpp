/*
 * Decides which switches between the game states are allowed and what entering and leaving a pause
 * does. The CanEnterState methods compare the machine's current state with the types they accept;
 * in-game, win and lose report a refusal through Refuse, while pause refuses silently. Pausing and
 * resuming set the global time scale before they tell anyone, so listeners find time already
 * stopped or running.
 */
#include "framework/gameloop/states/GameStates.h"

#include "engine/log/Debug.h"
#include "framework/core/ActionEvent.h"
#include "framework/core/VantorManager.h"
#include "framework/core/VantorTimeManager.h"
#include "framework/statemachine/VantorStateMachine.h"

#include <string>

namespace Vantor::Modules::GameLoop::States {
namespace {

// A dynamic_cast of null gives null, so having no current state matches no type and counts as a
// refusal.
template <class State>
bool Is(const StateMachineSystem::IVantorBaseState<GameState_Base>* state) {
    return dynamic_cast<const State*>(state) != nullptr;
}

// The refusal line, written only while the framework's debug flag is on.
bool Refuse(const char* what, const GameState_Base& state) {
    // The result is false with or without the log line, so callers can return it directly as their
    // answer.
    if (Core::VantorManager::UseDebug()) {
        Engine::Debug::LogWarning(std::string(what) + ", Game is in " +
                                  std::string(StateClassNameOf(state.StateMachine()->CurrentState())));
    }
    return false;
}

void SetTimeScale(float scale) {
    if (Core::VantorTimeManager* time = Core::VantorTimeManager::Instance()) time->SetTimeScale(scale);
}

} // namespace

std::string_view GameStateTypeName(GameStateType type) {
    // There is no default case, so a compiler can warn when a new enumerator lacks a name. A value
    // outside the enumeration falls through to "Unknown".
    switch (type) {
    case GameStateType::PreGame:
        return "PreGame";
    case GameStateType::InGame:
        return "InGame";
    case GameStateType::Lose:
        return "Lose";
    case GameStateType::Win:
        return "Win";
    case GameStateType::Pause:
        return "Pause";
    }
    return "Unknown";
}

std::string_view StateClassNameOf(const StateMachineSystem::IVantorBaseState<GameState_Base>* state) {
    // The cast serves two purposes: it turns the machine's interface into a game state, and it
    // gives null for no state, which becomes "None".
    const auto* gameState = dynamic_cast<const GameState_Base*>(state);
    return gameState ? gameState->StateClassName() : "None";
}

bool GameState_InGame::CanEnterState(BaseState*) {
    const GameState_Base* current = StateMachine()->CurrentState();
    // Pre-game means a start and pause means a resume. From win or lose the switch is refused, so
    // a finished game cannot be resumed.
    if (Is<GameState_PreGame>(current) || Is<GameState_Pause>(current)) return true;
    return Refuse("Can't Start Game", *this);
}

void GameState_InGame::OnStateEnter(BaseState* fromState) {
    GameState_Base::OnStateEnter(fromState);
    // Set on every entry, resumes included, and not cleared on exit, so it stays true through
    // pause, win and lose.
    _gameAlreadyStarted = true;
}

bool GameState_WinGame::CanEnterState(BaseState*) {
    // Refuse runs only when the first test fails, so an allowed win logs nothing.
    return Is<GameState_InGame>(StateMachine()->CurrentState()) || Refuse("Can't Win", *this);
}

bool GameState_LoseGame::CanEnterState(BaseState*) {
    return Is<GameState_InGame>(StateMachine()->CurrentState()) || Refuse("Can't Lose", *this);
}

bool GameState_Pause::CanEnterState(BaseState* fromState) {
    // Both the state passed in and the machine's current state must be in-game; a null fromState
    // is refused.
    return Is<GameState_InGame>(fromState) && Is<GameState_InGame>(StateMachine()->CurrentState());
}

void GameState_Pause::OnStateEnter(BaseState* fromState) {
    GameState_Base::OnStateEnter(fromState);
    SetTimeScale(0.0f);
    OnPause.Invoke(true);
    Core::ActionEvent::Trigger(Core::ActionType::Pause, false);
}

void GameState_Pause::OnStateExit(BaseState* toState) {
    GameState_Base::OnStateExit(toState);
    // Leaving a pause sets the scale to 1, not to the value in force before it: a game slowed to
    // 0.5 and then paused resumes at full speed.
    SetTimeScale(1.0f);
    OnPause.Invoke(false);
    Core::ActionEvent::Trigger(Core::ActionType::UnPause, false);
}

} // namespace Vantor::Modules::GameLoop::States
