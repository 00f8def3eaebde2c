#pragma once
// Plays a clip once over whatever its source plays (AudioSource::PlayOneShot).
//
// A pitch range sets the source's pitch, which is the source's own and so holds for everything the
// source plays until it changes again: give varied sounds a source of their own.

#include "engine/EngineFwd.h"
#include "engine/core/Object.h"
#include "engine/feedback/FeedbackEffect.h"
#include "engine/random/Random.h"

#include <optional>

namespace Engine {

struct PitchRange {
    float lowest = 1.0f;
    float highest = 1.0f;
};

struct SoundEffectSettings {
    AudioSource* source = nullptr;
    const AudioClip* clip = nullptr;
    // A share of the source's volume, 0 to 1.
    float volume = 1.0f;
    // Each play picks the source's pitch from it; without one the source keeps its pitch.
    std::optional<PitchRange> pitch{};
};

class SoundEffect final : public FeedbackEffect {
public:
    explicit SoundEffect(const SoundEffectSettings& settings = {});

    float Duration() const override { return 0.0f; }
    void Begin(const FeedbackContext& context) override;

private:
    WeakRef<AudioSource> _source;
    const AudioClip* _clip;
    float _volume;
    std::optional<PitchRange> _pitch;
    // Effects draw from their own numbers, so that a sound more or less leaves the game's random
    // sequence, and with it a seeded run, unchanged.
    RandomSource _random{0x50e5};
};

} // namespace Engine
