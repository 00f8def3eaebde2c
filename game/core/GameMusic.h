#pragma once
// Which theme plays: the menu theme on the start page and the menus, the fight theme while a fight is
// on (pause included), and the menu theme again once a fight is won or lost, after a moment that
// leaves the win or lose jingle on its own. Each switch cross-fades the two over crossFadeSeconds of
// real time; a theme that has faded out stops, so it starts from its beginning the next time it is
// wanted, and a theme never wanted is never played (nor synthesised).
//
// The music setting switches both off at once: off stops and silences them, on plays the one that
// belongs from its beginning.
//
// The menu theme is the sound service's ambient track, which the service starts when it is set up;
// the music takes it over from there, at full volume.
//
// Placing it: a component beneath the framework manager, after the sound service, which sets it up;
// it listens to the game-loop channel from then on.
//
//     auto& music = sound.AddComponent<GameMusic>();
//     music.menuSource = ...; music.fightSource = ...; music.musicSettings = ambient;

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "framework/VantorFwd.h"
#include "framework/core/ISetup.h"
#include "framework/gameloop/IGameLoopEventListener.h"

namespace Fendra::Core {

enum class Theme { Menu, Fight };

class GameMusic final : public Engine::Component,
                        public Vantor::Core::ISetup,
                        public Vantor::Modules::GameLoop::IGameLoopEventListener {
public:
    Engine::AudioSource* menuSource = nullptr;
    Engine::AudioSource* fightSource = nullptr;
    Vantor::Modules::SaveValueSystem::SaveValueBool* musicSettings = nullptr;
    // Each theme's volume when it alone plays: low enough that the fight's cues stand out from it.
    float volume = 0.3f;
    float crossFadeSeconds = 1.0f;
    // After a win or a loss, before the menu theme comes back.
    float afterFightSeconds = 1.5f;

    Vantor::Core::VantorManager* VantorManager() const override { return nullptr; }
    void Setup(Vantor::Core::VantorManager* vantor) override;
    void OnGameStateChanged(Vantor::Modules::GameLoop::States::GameState_Base* currentState,
                            Vantor::Modules::GameLoop::States::GameState_Base* lastState) override;

    // The theme that belongs to the game's state now.
    Theme Wanted() const { return _wanted; }

    void Update() override;
    // The channel holds plain pointers, so the service leaves it when it goes.
    void OnDestroy() override;

private:
    struct Fade {
        Engine::AudioSource* source = nullptr;
        // 0 (silent) to 1 (full volume).
        float level = 0.0f;
        bool playing = false;
    };

    void Want(Theme theme, float delaySeconds);
    void OnMusicSettingChanged(bool on);
    bool MusicOn() const;
    void Step(Fade& fade, bool wanted, float step);

    Theme _wanted = Theme::Menu;
    // Real seconds left before the wanted theme starts to come in.
    float _delay = 0.0f;
    Fade _menu;
    Fade _fight;
    Engine::Subscription _settingSubscription;
};

} // namespace Fendra::Core
