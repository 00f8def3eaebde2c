/*
 * Plays the clip through its source on Begin, or does nothing once the source is gone.
 */
#include "engine/feedback/SoundEffect.h"

#include "engine/audio/AudioSource.h"

namespace Engine {

SoundEffect::SoundEffect(const SoundEffectSettings& settings)
    : _source(settings.source), _clip(settings.clip), _volume(settings.volume), _pitch(settings.pitch) {}

void SoundEffect::Begin(const FeedbackContext&) {
    AudioSource* source = _source.Get();
    if (!source) return;
    // Set ahead of PlayOneShot so that this play already starts at the new pitch.
    if (_pitch) source->SetPitch(_random.Range(_pitch->lowest, _pitch->highest));
    source->PlayOneShot(_clip, _volume);
}

} // namespace Engine
