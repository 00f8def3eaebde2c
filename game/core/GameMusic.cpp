/*
 * Game states only record which theme is wanted and how long to hold it back. Update reads that
 * record and moves both fades one step towards it, so ordinary starts, fades and stops all happen
 * in Step; only the setting's callback cuts in directly. Setup must come first, as it fills the
 * two fades and registers the listener that OnDestroy removes.
 */
#include "game/core/GameMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "framework/gameloop/GameLoopEvent.h"
#include "framework/gameloop/states/GameState_Base.h"
#include "framework/modules/savevalue/SaveValueBool.h"

#include <algorithm>

namespace Fendra::Core {

using Vantor::Modules::GameLoop::GameLoopEvent;
using Vantor::Modules::GameLoop::States::GameState_Base;
using Vantor::Modules::GameLoop::States::GameStateType;

void GameMusic::Setup(Vantor::Core::VantorManager*) {
    // Marked as playing at level 1, so that Step does not call Play and restart a track that is
    // already running.
    _menu = {menuSource, 1.0f, menuSource != nullptr};
    _fight = {fightSource, 0.0f, false};
    if (menuSource) menuSource->SetVolume(volume);
    if (fightSource) {
        fightSource->SetLoop(true);
        fightSource->SetPlayOnAwake(false);
        fightSource->SetVolume(0.0f);
    }
    if (musicSettings) {
        _settingSubscription =
            musicSettings->OnValueChanged.SubscribeScoped([this](bool on) { OnMusicSettingChanged(on); });
    }
    GameLoopEvent::AddListener(this);
}

void GameMusic::OnGameStateChanged(GameState_Base* currentState, GameState_Base*) {
    if (!currentState) return;
    switch (currentState->GetGameStateType()) {
    case GameStateType::PreGame:
        // If the menu theme is already awaited, the rest of its delay is kept: reaching PreGame
        // 0.5 s after a win still leaves 1.0 s of the 1.5.
        Want(Theme::Menu, _wanted == Theme::Menu ? _delay : 0.0f);
        break;
    case GameStateType::InGame:
    case GameStateType::Pause:
        Want(Theme::Fight, 0.0f);
        break;
    case GameStateType::Win:
    case GameStateType::Lose:
        Want(Theme::Menu, afterFightSeconds);
        break;
    }
}

void GameMusic::Want(Theme theme, float delaySeconds) {
    _wanted = theme;
    _delay = delaySeconds;
}

void GameMusic::Update() {
    // A fade time of 0 or less gives a step of 1, a full switch in one frame, and avoids the
    // division.
    const float step = crossFadeSeconds > 0.0f ? Engine::Time::UnscaledDeltaTime() / crossFadeSeconds : 1.0f;
    const bool on = MusicOn();
    // Taken before the countdown, so the frame that uses up the delay still waits. While waiting
    // neither theme is wanted, and both fade out.
    const bool waiting = _delay > 0.0f;
    _delay = std::max(0.0f, _delay - Engine::Time::UnscaledDeltaTime());
    Step(_menu, on && !waiting && _wanted == Theme::Menu, step);
    Step(_fight, on && !waiting && _wanted == Theme::Fight, step);
}

void GameMusic::Step(Fade& fade, bool wanted, float step) {
    if (!fade.source) return;
    if (wanted && !fade.playing) {
        fade.source->SetVolume(0.0f);
        fade.source->Play();
        fade.playing = true;
    }
    const float level = std::clamp(fade.level + (wanted ? step : -step), 0.0f, 1.0f);
    if (level != fade.level) {
        fade.level = level;
        fade.source->SetVolume(volume * level);
    }
    if (level == 0.0f && fade.playing) {
        fade.source->Stop();
        fade.playing = false;
    }
}

void GameMusic::OnMusicSettingChanged(bool on) {
    // Turning on needs no work here: both levels are 0 and not playing, so the next Update starts
    // the wanted theme through Step.
    if (on) return;
    for (Fade* fade : {&_menu, &_fight}) {
        if (!fade->source) continue;
        fade->level = 0.0f;
        fade->playing = false;
        fade->source->SetVolume(0.0f);
        fade->source->Stop();
    }
}

bool GameMusic::MusicOn() const { return !musicSettings || musicSettings->CurrentValue(); }

void GameMusic::OnDestroy() { GameLoopEvent::RemoveListener(this); }

} // namespace Fendra::Core
