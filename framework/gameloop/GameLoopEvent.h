#pragma once
// The global channel on which the game manager announces every switch of the game state.
//
// CurrentEvent and LastEvent are the channel's own history: the states passed as current by the latest
// trigger and the one before. They belong to a game manager of a scene, so they read as empty once
// that manager is gone, instead of pointing into an unloaded scene.

#include "engine/core/Object.h"
#include "framework/VantorFwd.h"
#include "framework/core/EventBase.h"
#include "framework/gameloop/IGameLoopEventListener.h"

namespace Vantor::Modules::GameLoop {

namespace detail {
// A state together with a handle on the manager that owns it, if any.
class GameStateRef {
public:
    GameStateRef() = default;
    explicit GameStateRef(States::GameState_Base* state);
    States::GameState_Base* Get() const { return !_owned || _owner ? _state : nullptr; }

private:
    States::GameState_Base* _state = nullptr;
    Engine::WeakRef<GameManager> _owner;
    bool _owned = false;
};
} // namespace detail

class GameLoopEvent : public Core::EventBase<IGameLoopEventListener> {
public:
    GameLoopEvent() = delete;

    static States::GameState_Base* CurrentEvent() { return _currentEvent.Get(); }
    static States::GameState_Base* LastEvent() { return _lastEvent.Get(); }

    static void Trigger(States::GameState_Base* currentGameState, States::GameState_Base* lastGameState,
                        bool debugMode);

    // Test support: no list and no history, as at process start.
    static void ResetForTests();

private:
    inline static detail::GameStateRef _currentEvent;
    inline static detail::GameStateRef _lastEvent;
};

} // namespace Vantor::Modules::GameLoop
