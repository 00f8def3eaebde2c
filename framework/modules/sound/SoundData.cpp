/*
 * Plays a clip on an audio source with its own volume and, if wanted, a new random pitch each
 * time, and reads these settings from an asset. Play hands the manager's effects source to
 * PlayOneShot, which makes the checks for both; with no manager nothing plays.
 */
#include "framework/modules/sound/SoundData.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/random/Random.h"
#include "framework/modules/sound/SoundManager.h"

namespace Vantor::Modules::SoundSystem {

void SoundData::PlayOneShot(Engine::AudioSource* audioSource) const {
    if (!isActive || !audioSource || !clip) return;
    // The default pitchOffset of 0.25 draws a pitch between 0.75 and 1.25.
    if (randomPitch) audioSource->SetPitch(1.0f + Engine::Random::Effects().Range(-pitchOffset, pitchOffset));
    audioSource->PlayOneShot(clip, volume);
}

void SoundData::Play() const {
    if (SoundManager* sounds = SoundManager::Instance()) PlayOneShot(sounds->sfxAudioSource);
}

void SoundData::Read(const Engine::AssetReader& reader) {
    const std::string clipName = reader.String("clip", "");
    // An absent or empty name leaves clip as it is; a name that cannot be loaded is reported as a
    // failure.
    if (!clipName.empty()) {
        clip = Engine::Resources::Load<Engine::AudioClip>(clipName);
        if (!clip) reader.Fail("clip", "no audio clip named '" + clipName + "' could be loaded");
    }
    volume = reader.FloatInRange("volume", volume, 0.0f, 1.0f);
    // The pitch swings from 1 - pitchOffset to 1 + pitchOffset, and a source's pitch is never below 0.1.
    pitchOffset =
        reader.FloatInRange("pitchOffset", pitchOffset, 0.0f, 1.0f - Engine::AudioSource::LowestPitch);
    randomPitch = reader.Bool("randomPitch", randomPitch);
    isActive = reader.Bool("isActive", isActive);
}

} // namespace Vantor::Modules::SoundSystem
