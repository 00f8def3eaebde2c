#pragma once
// A sound to play: 16-bit samples (mono or stereo) with their sample rate.
//
// As a data asset ("type": "AudioClip") a clip comes from a WAV file beside its JSON file, from the
// synthesiser (see SynthReader.h for the "synth" object) or from a score the synthesiser plays (see
// MusicReader.h for the "music" object):
//
//     {"type": "AudioClip", "file": "click.wav"}
//     {"type": "AudioClip", "synth": {"wave": "square", "frequency": 880, "endFrequency": 440,
//                                     "duration": 0.12, "envelope": {"attack": 0.002, "decay": 0.1,
//                                                                    "sustain": 0}}}
//
// Clips are also made in code, for built-in sounds and tests, by the functions below.
//
// A synthesised clip makes its samples the first time they are asked for (an audio device uploading
// it to play it); its name, rate and length are known from the start. So a run with no sound card, or
// with a device that only records what plays, never pays for synthesis. A long clip (a piece of music)
// can be made in pieces between frames instead, through MakeSamples.
//
// Audio devices keep their own copy of a clip's samples (an uploaded buffer); Destroying tells them
// when to let it go.

#include "engine/assets/DataAsset.h"
#include "engine/audio/PcmAudio.h"
#include "engine/audio/SoundSynth.h"
#include "engine/events/Event.h"

#include <chrono>
#include <memory>
#include <optional>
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
    // Synthesised when its samples are first asked for.
    AudioClip(std::string name, SynthSound sound);
    ~AudioClip() override;

    int SampleRate() const { return _pcm.sampleRate; }
    int Channels() const { return _pcm.channels; }
    // Interleaved when stereo. The first call on a synthesised clip makes them.
    std::span<const std::int16_t> Samples() const;
    // False until a synthesised clip's samples have been made.
    bool HasSamples() const { return !_pending; }
    // Makes a synthesised clip's samples a piece at a time until `deadline` passes (at least one piece
    // whatever the deadline); true once they are all made, at once for a clip that has them.
    bool MakeSamples(std::chrono::steady_clock::time_point deadline) const;
    // Layers' samples to make above which a clip is worth making in pieces: a few milliseconds' work
    // in an optimised build.
    static constexpr double PiecewiseWork = 1'000'000;
    // True while the clip's samples are still to be made and are more work than PiecewiseWork.
    bool LongToMake() const { return _pending && _work > PiecewiseWork; }
    std::size_t FrameCount() const { return _frames; }
    // Seconds, at pitch 1.
    double Length() const { return static_cast<double>(_frames) / _pcm.sampleRate; }

    // Raised at the start of every clip's destructor, while its samples can still be read.
    static Event<const AudioClip&>& Destroying();

protected:
    void Read(const AssetReader& reader) override;

private:
    void AwaitSynthesis(SynthSound sound);

    // Holds the rate and channels from the start; the samples once made.
    mutable PcmAudio _pcm;
    // The sound still to be synthesised, and its synthesis once begun.
    mutable std::optional<SynthSound> _pending;
    mutable std::unique_ptr<SynthJob> _job;
    std::size_t _frames = 0;
    double _work = 0.0;
};

std::unique_ptr<AudioClip> MakeSynthClip(std::string name, const SynthSound& sound);
// One layer of `wave` at a steady pitch, with the default envelope's short fades against clicks.
std::unique_ptr<AudioClip> MakeToneClip(std::string name, float frequency, float seconds,
                                        Waveform wave = Waveform::Sine, float volume = 0.5f);

} // namespace Engine
