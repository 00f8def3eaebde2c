/*
 * Each request first asks the state machine, or the scene loader for a reload, and has its effects
 * only once that accepts. An accepted switch reaches OnStateChanged, which traces it and passes it
 * to the game-loop channel. Win, loss and reload share EndGame, which also lifts a pause. The
 * wallet, score, level, sound and time services are looked up at each use and skipped when absent.
 */
#include "framework/gameloop/GameManager.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "framework/core/ActionEvent.h"
#include "framework/core/TraceKinds.h"
#include "framework/core/VantorTimeManager.h"
#include "framework/gameloop/GameLoopEvent.h"
#include "framework/modules/levels/LevelsManager.h"
#include "framework/modules/sceneloader/SceneLoader.h"
#include "framework/modules/score/ScoreManager.h"
#include "framework/modules/sound/SoundManager.h"
#include "framework/modules/wallet/WalletsManager.h"

#include <string_view>

namespace Vantor::Modules::GameLoop {
namespace {

using Core::ActionEvent;
using Core::ActionType;
using StateMachineSystem::SetStateResultType;

void PlaySound(std::string_view name) {
    if (SoundSystem::SoundManager* sounds = SoundSystem::SoundManager::Instance()) sounds->TryPlay(name);
}

} // namespace

void GameManager::Awake() {
    // A new game runs at the normal time scale, whatever the scene before it left (a reload made while
    // the game was paused).
    if (Core::VantorTimeManager* time = Core::VantorTimeManager::Instance()) time->ResetTimeScale();
    States::GameState_Base* states[] = {&_preGameState, &_inGameState, &_winGameState, &_loseGameState,
                                        &_pauseState};
    for (States::GameState_Base* state : states) {
        if (!state->IsInitialized()) state->Initialize(&_stateMachine, this);
    }
    // Pre-game is entered before the subscription below exists, so this first switch is neither
    // traced nor announced on the game-loop channel.
    _stateMachine.TrySetNewState(&_preGameState);
    _stateChanged = _stateMachine.OnStateChanged.SubscribeScoped(
        [this](States::GameState_Base* current, States::GameState_Base* last) {
            OnStateChanged(current, last);
        });
    // The newest manager takes the instance over without a check, which lets each load of the game
    // scene bring its own.
    SetInstance(this);
}

// Callback of the _isGameOn value: it writes the trace line before the virtual hook lets a
// subclass react.
void GameManager::NoteIsGameOn(bool isGameOn) {
    Core::TraceKinds::IsGameOn(isGameOn);
    OnIsGameOnChanged(isGameOn);
}

void GameManager::Start() { ResetGameValues(); }

void GameManager::Update() {
    // Unscaled time keeps the states updating with real time while a pause holds the time scale at
    // 0.
    _stateMachine.UpdateStateMachine(Engine::Time::UnscaledDeltaTime());
    // Debug keys count only while left shift is held.
    if (debugControl && Engine::Input::GetKey(Engine::KeyCode::LeftShift)) HandleDebugKeys();
}

void GameManager::HandleDebugKeys() {
    using Engine::Input;
    using Engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::S)) StartGame();
    if (Input::GetKeyDown(KeyCode::W)) WinGame();
    if (Input::GetKeyDown(KeyCode::L)) LoseGame();
    if (Input::GetKeyDown(KeyCode::R)) ReloadGame();
    if (Input::GetKeyDown(KeyCode::P)) {
        if (_pauseState.IsPaused()) {
            UnPause();
        } else {
            Pause();
        }
    }
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    // IsGameOn stays true during a pause, so losing focus then asks for a pause again; the pause
    // state refuses, because the current state is no longer in-game.
    if (!hasFocus && _isGameOn.Value() && pauseOnLoseFocus) Pause();
}

void GameManager::OnStateChanged(States::GameState_Base* current, States::GameState_Base* last) {
    Core::TraceKinds::GameState(States::StateClassNameOf(current), States::StateClassNameOf(last));
    // The false turns off the channel's own log line; the trace line above already records the
    // switch.
    GameLoopEvent::Trigger(current, last, false);
}

bool GameManager::StartGame() {
    if (_stateMachine.TrySetNewState(&_inGameState) != SetStateResultType::Successful) return false;
    ActionEvent::Trigger(ActionType::StartGame, false);
    // The flag turns true after the StartGame action, so listeners of that action still read the
    // old value.
    _isGameOn.SetValue(true);
    PlaySound("Start Game");
    ResetGameValues();
    return true;
}

bool GameManager::WinGame() {
    // The win state accepts only a switch from in-game, so a win asked for during a pause or after
    // a loss ends here with no effects.
    if (_stateMachine.TrySetNewState(&_winGameState) != SetStateResultType::Successful) return false;
    ActionEvent::Trigger(ActionType::WinGame, false);
    _isGameOn.SetValue(false);
    EndGame();
    if (LevelsSystem::LevelsManager* levels = LevelsSystem::LevelsManager::Instance())
        levels->WinCurrentLevel();
    PlaySound("Win Game");
    return true;
}

bool GameManager::LoseGame() {
    if (_stateMachine.TrySetNewState(&_loseGameState) != SetStateResultType::Successful) return false;
    ActionEvent::Trigger(ActionType::LoseGame, false);
    _isGameOn.SetValue(false);
    EndGame();
    PlaySound("Lose Game");
    return true;
}

bool GameManager::ReloadGame() {
    SceneLoaderSystem::SceneLoader* loader = SceneLoaderSystem::SceneLoader::Instance();
    // The loader is asked first, so a refused reload leaves the running game as it was.
    if (!loader || !loader->ReloadCurrentScene()) return false;
    EndGame();
    ActionEvent::Trigger(ActionType::ReloadGame, false);
    return true;
}

bool GameManager::Pause() {
    return _stateMachine.TrySetNewState(&_pauseState) == SetStateResultType::Successful;
}

bool GameManager::UnPause() {
    // The in-game state also accepts a switch from pre-game. Without this check, UnPause before
    // the start would enter it with no StartGame action and IsGameOn still false.
    if (!dynamic_cast<States::GameState_Pause*>(_stateMachine.CurrentState())) return false;
    return _stateMachine.TrySetNewState(&_inGameState) == SetStateResultType::Successful;
}

void GameManager::EndGame() {
    ActionEvent::Trigger(ActionType::EndGame, false);
    // Win and loss have already cleared the flag, but a reload gets here with it possibly still
    // true.
    _isGameOn.SetValue(false);
    // After a win or loss the current state is not pause, so this does nothing. On a reload made
    // during a pause it leaves the pause state, which puts the time scale back to 1.
    UnPause();
}

void GameManager::ResetGameValues() {
    if (auto* wallets = WalletSystem::WalletsManager::Instance()) wallets->ResetCurrentGameAmount();
    if (auto* scores = ScoreSystem::ScoreManager::Instance()) scores->ResetAllScores();
}

} // namespace Vantor::Modules::GameLoop
