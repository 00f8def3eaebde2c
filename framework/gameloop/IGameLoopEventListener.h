/*
 * Lets an object hear of a game state switch, with the new state and the one before it.
 */
#pragma once

namespace Vantor::Modules::GameLoop {

namespace States {
class GameState_Base;
} // namespace States

class IGameLoopEventListener {
public:
    virtual ~IGameLoopEventListener() = default;
    virtual void OnGameStateChanged(States::GameState_Base* currentState,
                                    States::GameState_Base* lastState) = 0;
};

} // namespace Vantor::Modules::GameLoop
