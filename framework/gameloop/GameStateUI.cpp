/*
 * Shows the menu that matches the game state. While enabled it listens to the game-loop channel,
 * and each switch opens the new state's menu and closes those it replaces, all by name through the
 * menu manager found in Awake.
 */
#include "framework/gameloop/GameStateUI.h"

#include "framework/gameloop/GameLoopEvent.h"
#include "framework/gameloop/states/GameState_Base.h"
#include "framework/ui/menu/MenuManager.h"

namespace Vantor::Modules::GameLoop {

void GameStateUI::Awake() { _menuManager = UI::MenuSystem::MenuManager::Instance(); }

void GameStateUI::OnEnable() { GameLoopEvent::AddListener(this); }

void GameStateUI::OnDisable() { GameLoopEvent::RemoveListener(this); }

void GameStateUI::OnGameStateChanged(States::GameState_Base* currentState,
                                     States::GameState_Base* lastState) {
    // The manager is looked up only in Awake; if there was none then, switches are ignored.
    if (!_menuManager || !currentState) return;
    const auto open = [this](const char* name) { _menuManager->TryOpen(name, true, 0.0f, {}); };
    const auto close = [this](const char* name) { _menuManager->TryClose(name, true, 0.0f, {}); };
    using States::GameStateType;
    switch (currentState->GetGameStateType()) {
    case GameStateType::PreGame:
        open("Start");
        break;
    // Reached both from a start and from a resume, so on a resume "Start" is asked to close again.
    case GameStateType::InGame:
        open("Game");
        close("Start");
        break;
    case GameStateType::Lose:
        close("Game");
        open("Lose");
        break;
    case GameStateType::Win:
        close("Game");
        open("Win");
        break;
    case GameStateType::Pause:
        // "Game" is not closed, so a resume returns to it.
        open("Pause");
        break;
    }
    // Keyed on the state being left, so "Pause" closes whichever state follows.
    if (lastState && lastState->GetGameStateType() == GameStateType::Pause) close("Pause");
}

} // namespace Vantor::Modules::GameLoop
