/*
 * Builds the services that stand behind the scenes' own objects, each on its own child of one
 * root: time, touch, saved settings, sound, haptics, economy, analytics and the scene loader with
 * its transition. The settings are loaded first, because the same pointers go both to the manager
 * that keeps them and to the services that obey them. Assets are looked up by name, and most
 * lookups carry a message saying what the game loses without the asset.
 */
#include "game/scenes/FrameworkServices.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/touch/TouchInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/VantorTimeManager.h"
#include "framework/modules/debug/GameDebugManager.h"
#include "framework/modules/haptics/HapticsManager.h"
#include "framework/modules/levels/LevelsManager.h"
#include "framework/modules/savevalue/SaveValueBool.h"
#include "framework/modules/savevalue/SaveValueManager.h"
#include "framework/modules/sceneloader/SceneLoader.h"
#include "framework/modules/sceneloader/SceneLoaderAnimation2.h"
#include "framework/modules/score/ScoreData.h"
#include "framework/modules/score/ScoreManager.h"
#include "framework/modules/sound/SoundData.h"
#include "framework/modules/sound/SoundManager.h"
#include "framework/modules/wallet/Wallet.h"
#include "framework/modules/wallet/WalletsManager.h"
#include "game/core/AnalyticsManager.h"
#include "game/core/GameMusic.h"
#include "game/core/GameSounds.h"
#include "game/scenes/NotificationBanner.h"
#include "game/scenes/QuestionPopup.h"
#include "game/scenes/SceneAssets.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Fendra::Scenes {
namespace {

// Each theme's volume alone. The themes' loudest moments stay low enough at it that the fight's cues
// stand out from them: clicks at least 6 dB above, the warning and the super punch's charge at least
// 10 dB (bench/sound_levels_bench).
constexpr float MusicVolume = 0.3f;

using Vantor::Modules::SaveValueSystem::SaveValueBool;
using Vantor::Modules::SoundSystem::SoundData;

// Cycling levels before the first comes round again.
constexpr int LevelsCount = 10;

// Above every other interface, so the transition hides the whole screen.
constexpr int TransitionSortingOrder = 1000;
// Wide enough to cover the reference resolution's diagonal when centred.
constexpr float CircleDiameter = 2400.0f;

// Gathers the settings into one manager, in the order given. A setting that failed to load arrives
// as null and is left out, so the manager's list can be shorter than the one passed in.
void BuildSavedSettings(Engine::GameObject& services, std::initializer_list<SaveValueBool*> settings) {
    auto& manager = services.CreateChild("Saved Settings")
                        .AddComponent<Vantor::Modules::SaveValueSystem::SaveValueManager>();
    for (SaveValueBool* setting : settings) {
        if (setting) manager.saveValues.push_back(setting);
    }
}

void BuildSound(Engine::GameObject& services, SaveValueBool* ambient, SaveValueBool* sfx) {
    // One missing setting is enough to give up all sound, effects and music alike: the return
    // comes before the \"Sound\" object exists, so neither the sound manager nor the music
    // component is created.
    if (!ambient || !sfx) {
        Engine::Debug::LogError("The game runs without sound: its two sound settings are missing");
        return;
    }
    Engine::GameObject& object = services.CreateChild("Sound");
    auto& sound = object.AddComponent<Vantor::Modules::SoundSystem::SoundManager>();
    // Effects and music play through separate sources on separate children, so the volume set for
    // the theme below leaves the effects alone.
    sound.sfxAudioSource = &object.CreateChild("Effects").AddComponent<Engine::AudioSource>();
    sound.sfxAudioSource->SetPlayOnAwake(false);
    sound.ambientAudioSource = &object.CreateChild("Menu Theme").AddComponent<Engine::AudioSource>();
    sound.ambientAudioSource->SetClip(
        LoadRequired<Engine::AudioClip>("MenuThemeClip", "the menus have no music"));
    sound.ambientAudioSource->SetVolume(MusicVolume);
    // The service starts the track in its set-up; a copy of this scene loaded later must stay quiet.
    sound.ambientAudioSource->SetPlayOnAwake(false);
    sound.ambientSettings = ambient;
    sound.sfxSoundSettings = sfx;
    sound.click = LoadRequired<SoundData>("Click", "buttons click silently");
    // Each name in the list is also the name of its asset. A sound that fails to load is skipped,
    // so positions in `allSounds` need not match positions in the list of names.
    for (const std::string_view name : Core::Sounds::All) {
        if (const SoundData* named =
                LoadRequired<SoundData>(std::string(name), "that moment of the game is silent")) {
            sound.allSounds.push_back(named);
        }
    }

    auto& music = object.AddComponent<Core::GameMusic>();
    // The menu theme's source is shared: the sound manager holds it as its ambient source and the
    // music component as its menu source, so a change made through one is heard through the other.
    music.menuSource = sound.ambientAudioSource;
    music.fightSource = &object.CreateChild("Fight Theme").AddComponent<Engine::AudioSource>();
    music.fightSource->SetPlayOnAwake(false);
    music.fightSource->SetClip(LoadRequired<Engine::AudioClip>("FightThemeClip", "the fights have no music"));
    // One setting governs both themes, being the same pointer the sound manager got for its
    // ambient track.
    music.musicSettings = ambient;
    // The fight's source is given no volume here; the music component receives the same 0.3 that
    // was set on the menu's source.
    music.volume = MusicVolume;
}

void BuildEconomy(Engine::GameObject& services) {
    using namespace Vantor::Modules;
    auto& wallets = services.CreateChild("Wallets").AddComponent<WalletSystem::WalletsManager>();
    wallets.money = LoadRequired<WalletSystem::Wallet>("Money", "the game has no coins");
    // The coin wallet is loaded once and stands both as `money` and as the first entry of the
    // list, so both lead to the same balance.
    wallets.wallets = {wallets.money,
                       LoadRequired<WalletSystem::Wallet>("Diamond", "the game has no diamonds")};

    auto& scores = services.CreateChild("Scores").AddComponent<ScoreSystem::ScoreManager>();
    scores.mainScore = LoadRequired<ScoreSystem::ScoreData>("MainScore", "the game keeps no score");
    // The main score is likewise its own field and the list's single entry.
    scores.scores = {scores.mainScore};

    services.CreateChild("Levels").AddComponent<LevelsSystem::LevelsManager>().levelsCount = LevelsCount;
    services.CreateChild("Debug").AddComponent<DebugModule::GameDebugManager>();
}

void BuildSceneLoader(Engine::GameObject& services) {
    Engine::GameObject& object = services.CreateChild("Scene Loader");
    auto& loader = object.AddComponent<Vantor::Modules::SceneLoaderSystem::SceneLoader>();

    Engine::GameObject& overlay = object.CreateChild("Transition");
    overlay.UseTransform<Engine::RectTransform>();
    overlay.AddComponent<Engine::Canvas>().SetSortingOrder(TransitionSortingOrder);
    // The group sits on the overlay's root, above the circle, so what it applies reaches the whole
    // transition.
    auto& group = overlay.AddComponent<Engine::CanvasGroup>();

    Engine::GameObject& circleObject = overlay.CreateChild("Circle");
    auto& circleRect = circleObject.UseTransform<Engine::RectTransform>();
    circleRect.SetSizeDelta({CircleDiameter, CircleDiameter});
    auto& circle = circleObject.AddComponent<Engine::Image>();
    circle.SetSprite({"Circle"});
    circle.SetColor({0.13f, 0.11f, 0.24f, 1.0f});

    // The animation sits beside the loader, not on the overlay it moves, and reaches the circle
    // and the group through the pointers set below.
    auto& transition = object.AddComponent<Vantor::Modules::SceneLoaderSystem::SceneLoaderAnimation2>();
    transition.canvasGroup = &group;
    transition.circle = &circle;
    // The circle is placed at the animation's own starting point, read from the component rather
    // than repeated here, so a change to `from` moves both.
    circleRect.SetAnchoredPosition(glm::vec2(transition.from));
    // Loader and animation work on the same group; a change by either shows in the other's view of
    // the overlay.
    loader.canvasGroup = &group;
    loader.sceneLoaderAnimation = &transition;
}

} // namespace

void BuildFrameworkServices(Engine::GameObject& services) {
    services.CreateChild("Time").AddComponent<Vantor::Core::VantorTimeManager>();
    services.CreateChild("Touch").AddComponent<Engine::TouchInput>();
    // These three are loaded before any service is built, since the settings manager, sound and
    // haptics below share them.
    auto* ambient = LoadRequired<SaveValueBool>("AmbientSettings", "the music cannot be switched");
    auto* sfx = LoadRequired<SaveValueBool>("SfxSettings", "sound effects cannot be switched");
    auto* vibration = LoadRequired<SaveValueBool>("VibrationSettings", "vibration cannot be switched off");
    // Whether the player has seen each first-time hint of the fight; the fight's display, which shows
    // them, names a missing one.
    BuildSavedSettings(services,
                       {ambient, sfx, vibration, Engine::Resources::Load<SaveValueBool>("TapToPunchHint"),
                        Engine::Resources::Load<SaveValueBool>("DodgeHint"),
                        Engine::Resources::Load<SaveValueBool>("TimingZoneHint")});
    BuildSound(services, ambient, sfx);
    services.CreateChild("Haptics")
        .AddComponent<Vantor::Modules::HapticsSystem::HapticsManager>()
        .vibrationSettings = vibration;
    BuildEconomy(services);
    BuildQuestions(services);
    BuildNotifications(services);
    services.CreateChild("Analytics").AddComponent<Core::AnalyticsManager>();
    BuildSceneLoader(services);
}

} // namespace Fendra::Scenes
