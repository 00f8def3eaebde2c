/*
 * Announces a state switch to the listeners and keeps the last two announced states, each with a
 * handle that tells whether its manager still lives. The history moves on before the listeners
 * run, so they already see the new state in CurrentEvent.
 */
#include "framework/gameloop/GameLoopEvent.h"

#include "engine/log/Debug.h"
#include "framework/gameloop/GameManager.h"
#include "framework/gameloop/states/GameState_Base.h"

#include <string>

namespace Vantor::Modules::GameLoop {

// _owned is read from _owner, so it must stay declared after it. It separates a state that never
// had a manager, which stays readable, from one whose manager is gone.
detail::GameStateRef::GameStateRef(States::GameState_Base* state)
    : _state(state), _owner(state ? state->GameManager() : nullptr), _owned(_owner.Get() != nullptr) {}

void GameLoopEvent::Trigger(States::GameState_Base* currentGameState, States::GameState_Base* lastGameState,
                            bool debugMode) {
    // After triggers for in-game and then pause, LastEvent is in-game and CurrentEvent is pause.
    _lastEvent = _currentEvent;
    _currentEvent = detail::GameStateRef(currentGameState);
    const bool dispatched = Dispatch([&](IGameLoopEventListener& listener) {
        listener.OnGameStateChanged(currentGameState, lastGameState);
    });
    if (dispatched && debugMode) {
        Engine::Debug::Log("Trigger new State => <color=white>" +
                           std::string(States::StateClassNameOf(currentGameState)) + "</color>");
    }
}

void GameLoopEvent::ResetForTests() {
    EventBase::ResetForTests();
    _currentEvent = {};
    _lastEvent = {};
}

} // namespace Vantor::Modules::GameLoop
