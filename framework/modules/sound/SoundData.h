#pragma once
// One sound effect: a clip with its volume and an optional random pitch around 1. Its asset name is
// the name the sound service plays it by.
//
//     {"type": "SoundData", "clip": "Win Jingle", "volume": 0.8, "randomPitch": false}

#include "engine/EngineFwd.h"
#include "engine/assets/DataAsset.h"

#include <string>
#include <utility>

namespace Vantor::Modules::SoundSystem {

class SoundData final : public Engine::DataAsset {
public:
    static constexpr std::string_view AssetType = "SoundData";

    SoundData() = default;
    // A sound made in code, known by `name`.
    explicit SoundData(std::string name) : DataAsset(std::move(name)) {}

    const Engine::AudioClip* clip = nullptr;
    float volume = 1.0f;
    // Half the width of the random pitch range around 1.
    float pitchOffset = 0.25f;
    bool randomPitch = true;
    bool isActive = true;

    // The pitch set for a random-pitch sound stays on the source for the sounds after it.
    void PlayOneShot(Engine::AudioSource* audioSource) const;
    // Plays on the sound service's effects source.
    void Play() const;

protected:
    void Read(const Engine::AssetReader& reader) override;
};

} // namespace Vantor::Modules::SoundSystem
