#pragma once
// Keeps the menus in step with the game state: on each switch announced on the game-loop channel it
// opens and closes the menus "Start", "Game", "Pause", "Win" and "Lose" through the menu registry,
// each animated and at once:
//
//   pre-game  open Start           win   close Game, open Win
//   in-game   open Game, close Start    lose  close Game, open Lose
//   pause     open Pause
// and, after any switch out of pause, close Pause.

#include "engine/core/Component.h"
#include "framework/VantorFwd.h"
#include "framework/gameloop/IGameLoopEventListener.h"

namespace Vantor::Modules::GameLoop {

class GameStateUI final : public Engine::Component, public IGameLoopEventListener {
public:
    // Needs the menu registry set up: place it after the interface root.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGameStateChanged(States::GameState_Base* currentState, States::GameState_Base* lastState) override;

private:
    UI::MenuSystem::MenuManager* _menuManager = nullptr;
};

} // namespace Vantor::Modules::GameLoop
