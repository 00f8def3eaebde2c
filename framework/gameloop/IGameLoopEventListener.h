/*
 * Implement this to hear each switch of the game state, with the new state first and the previous
 * one second.
 */
#pragma once

#include "framework/VantorFwd.h"

namespace Vantor::Modules::GameLoop {

class IGameLoopEventListener {
public:
    virtual ~IGameLoopEventListener() = default;
    virtual void OnGameStateChanged(States::GameState_Base* currentState,
                                    States::GameState_Base* lastState) = 0;
};

} // namespace Vantor::Modules::GameLoop
