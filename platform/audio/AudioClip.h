#pragma once
// A sound to play: 16-bit samples (mono or stereo) with their sample rate.
//
// As a data asset ("type": "AudioClip") a clip comes either from a WAV file beside its JSON file or
// from the synthesiser (see SynthReader.h for the "synth" object):
//
//     {"type": "AudioClip", "file": "click.wav"}
//     {"type": "AudioClip", "synth": {"wave": "square", "frequency": 880, "endFrequency": 440,
//                                     "duration": 0.12, "envelope": {"attack": 0.002, "decay": 0.1,
//                                                                    "sustain": 0}}}
//
// Clips are also made in code, for built-in sounds and tests, by the functions below.
//
// Audio devices keep their own copy of a clip's samples (an uploaded buffer); Destroying tells them
// when to let it go.

#include "platform/assets/DataAsset.h"
#include "platform/audio/PcmAudio.h"
#include "platform/audio/SoundSynth.h"
#include "platform/events/Event.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class AudioClip final : public DataAsset {
public:
    static constexpr std::string_view AssetType = "AudioClip";

    AudioClip();
    // Throws std::invalid_argument when the sample rate is not positive, there are not 1 or 2
    // channels, or the samples do not make whole frames.
    AudioClip(std::string name, PcmAudio pcm);
    ~AudioClip() override;

    int SampleRate() const { return _pcm.sampleRate; }
    int Channels() const { return _pcm.channels; }
    // Interleaved when stereo.
    std::span<const std::int16_t> Samples() const { return _pcm.samples; }
    std::size_t FrameCount() const { return _pcm.FrameCount(); }
    // Seconds, at pitch 1.
    double Length() const { return _pcm.Seconds(); }

    // Raised at the start of every clip's destructor, while its samples can still be read.
    static Event<const AudioClip&>& Destroying();

protected:
    void Read(const AssetReader& reader) override;

private:
    PcmAudio _pcm;
};

std::unique_ptr<AudioClip> MakeSynthClip(std::string name, const SynthSound& sound);
// One layer of `wave` at a steady pitch, with the default envelope's short fades against clicks.
std::unique_ptr<AudioClip> MakeToneClip(std::string name, float frequency, float seconds,
                                        Waveform wave = Waveform::Sine, float volume = 0.5f);

} // namespace Engine
