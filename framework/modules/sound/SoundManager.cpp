/*
 * Plays effects through one source and a looping ambient track through another, each muted by its
 * own setting. Setup registers the sounds by name, subscribes to the settings and the interface
 * clicks and starts the track; Start then applies the settings' current values, since the
 * subscriptions cover later changes only. Click and TryPlay both end in PlaySound.
 */
#include "framework/modules/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "framework/modules/savevalue/SaveValueBool.h"
#include "framework/modules/sound/SoundData.h"
#include "framework/ui/core/InterfaceClicks.h"

namespace Vantor::Modules::SoundSystem {

void SoundManager::Setup(Core::VantorManager* vantor) {
    _instance = this;
    SetVantorManager(vantor);
    // try_emplace keeps the first of two sounds with the same name. Each entry is dereferenced, so
    // the list must hold no null.
    for (const SoundData* sound : allSounds) _sounds.try_emplace(sound->Name(), sound);
    _ambientSubscription = ambientSettings->OnValueChanged.SubscribeScoped(
        [this](bool value) { OnAmbientSettingsChanged(value); });
    _sfxSubscription =
        sfxSoundSettings->OnValueChanged.SubscribeScoped([this](bool value) { OnSfxSettingsChanged(value); });
    _clickSubscription = UI::Core::InterfaceClicks::OnClick.SubscribeScoped([this] {
        // An older manager that is still alive keeps its subscription; this check stops it from
        // playing the same click a second time.
        if (Instance() == this) Click();
    });
    ambientAudioSource->SetLoop(true);
    ambientAudioSource->SetPlayOnAwake(true);
    // During the first scene's activation the source may not be enabled yet; playing on activation
    // then starts it a moment later.
    if (ambientAudioSource->IsActiveAndEnabled()) ambientAudioSource->Play();
}

void SoundManager::Start() {
    ambientAudioSource->SetMute(!ambientSettings->CurrentValue());
    sfxAudioSource->SetMute(!sfxSoundSettings->CurrentValue());
}

void SoundManager::OnDisable() {
    _ambientSubscription.Release();
    _sfxSubscription.Release();
}

void SoundManager::Click() const { PlaySound(click); }

void SoundManager::PlaySound(const SoundData* soundData) const {
    // A null sound is ignored, so an unset click stays silent.
    if (soundData) soundData->PlayOneShot(sfxAudioSource);
}

void SoundManager::TryPlay(std::string_view soundName) const {
    if (const auto found = _sounds.find(soundName); found != _sounds.end()) PlaySound(found->second);
}

std::vector<std::string> SoundManager::SoundNames() const {
    std::vector<std::string> names;
    for (const auto& [name, sound] : _sounds) names.push_back(name);
    return names;
}

void SoundManager::OnAmbientSettingsChanged(bool value) { ambientAudioSource->SetMute(!value); }
void SoundManager::OnSfxSettingsChanged(bool value) { sfxAudioSource->SetMute(!value); }

} // namespace Vantor::Modules::SoundSystem
