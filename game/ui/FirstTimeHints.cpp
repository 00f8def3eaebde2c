/*
 * Listens to the game flag, the enemy's states and the player's refused taps, and answers each
 * with a hint. Every hint passes through Show, which decides whether it may appear and records it
 * as seen; only a true result starts a HideLater timer. The tap hint has no timer and goes when
 * the game flag changes.
 */
#include "game/ui/FirstTimeHints.h"

#include "engine/core/GameObject.h"
#include "engine/log/Contract.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Text.h"
#include "framework/gameloop/GameManager.h"
#include "framework/modules/savevalue/SaveValueBool.h"
#include "game/core/TraceKinds.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/states/Enemy_AttackState.h"
#include "game/enemy/states/Enemy_SuperPunch.h"
#include "game/player/PlayerInputs.h"
#include "game/ui/PerfectClick.h"

namespace Fendra::UI {

void FirstTimeHints::Awake() {
    if (!ENGINE_CONTRACT(enemy && inputs, "the hints follow the enemy and the player's inputs"))
        SetEnabled(false);
}

void FirstTimeHints::OnEnable() {
    if (auto* manager = Vantor::Modules::GameLoop::GameManager::Instance()) {
        _gameOn = manager->IsGameOn().OnValueChanged.SubscribeScoped(
            [this](bool isGameOn) { OnGameOnChanged(isGameOn); });
    }
    _tapRefused = inputs->OnTapRefused.SubscribeScoped([this](Player::TapRefusal reason, glm::vec2) {
        // Show runs only for this reason, and the timer starts only if the hint really appeared.
        if (reason == Player::TapRefusal::Overheated && Show(overheated)) StartRoutine(HideLater(overheated));
    });
    // An enemy may lack this state; its hint is then simply not connected.
    if (EnemySystem::Enemy_AttackState* attack = enemy->AttackState())
        _warning = attack->OnWarning.SubscribeScoped([this] {
            if (Show(dodge)) StartRoutine(HideLater(dodge));
        });
    if (EnemySystem::Enemy_SuperPunch* superPunch = enemy->SuperPunch())
        _superPunch = superPunch->OnEnterEvent().SubscribeScoped([this] {
            // The timing bar is about to show: no other hint stays over the fight it is about.
            for (Hint* other : {&dodge, &overheated}) {
                if (other->view) other->view->SetActive(false);
            }
            // Comes after the other hints are hidden, so they make way even when this one was seen
            // long ago.
            if (!Show(timingZone)) return;
            StartRoutine(HideLater(timingZone));
            HideTimingZoneWhenAnswered();
        });
}

void FirstTimeHints::OnDisable() {
    _gameOn.Release();
    _warning.Release();
    _superPunch.Release();
    _tapRefused.Release();
    _barAnswered.Release();
}

void FirstTimeHints::Start() {
    auto* manager = Vantor::Modules::GameLoop::GameManager::Instance();
    // If the game is already on, the moment for this hint has passed and it stays unseen.
    if (manager && !manager->IsGameOn().Value()) Show(tapToPunch);
}

bool FirstTimeHints::Show(Hint& hint) {
    // Checked before anything is marked, so a hint without a view is not recorded as seen.
    if (!hint.seen || !hint.view || hint.seen->CurrentValue()) return false;
    hint.seen->SetValue(true);
    hint.seen->Save();
    Engine::SaveStore::Save();
    hint.view->SetActive(true);
    if (hint.replaces) hint.replaces->SetActive(false);
    Core::TraceKinds::Hint(hint.label ? hint.label->GetText() : std::string());
    return true;
}

// Either direction of the change puts the tap hint away and brings back what it replaced; only the
// end of the game also hides the others.
void FirstTimeHints::OnGameOnChanged(bool isGameOn) {
    if (tapToPunch.view && tapToPunch.view->ActiveSelf()) {
        tapToPunch.view->SetActive(false);
        if (tapToPunch.replaces) tapToPunch.replaces->SetActive(true);
    }
    if (isGameOn) return;
    for (Hint* hint : {&dodge, &timingZone, &overheated}) {
        if (hint->view) hint->view->SetActive(false);
    }
}

void FirstTimeHints::HideTimingZoneWhenAnswered() {
    PerfectClick* bar = PerfectClick::Instance();
    if (!bar) return;
    // Subscribed only while the timing hint is up, and released on the first answer, so later
    // answers do nothing here.
    _barAnswered = bar->OnAnswered.SubscribeScoped([this](bool) {
        if (timingZone.view) timingZone.view->SetActive(false);
        _barAnswered.Release();
    });
}

// Holds the hint by reference across the wait, which works because the hints passed in are members
// of this component. Hiding a view that is already hidden changes nothing.
Engine::Routine FirstTimeHints::HideLater(Hint& hint) {
    co_await Engine::WaitForSeconds(showDuration);
    if (hint.view) hint.view->SetActive(false);
}

} // namespace Fendra::UI
