/*
 * Gives a clip its samples from one of two sides: ready PCM, passed in or read from a WAV file, or
 * a sound description kept until someone needs the result. AwaitSynthesis stores that description
 * together with the rate, channels, length and amount of work, so these can be asked for without
 * synthesis. Samples finishes the work in one go, while MakeSamples advances a job in steps and
 * leaves the last move to Samples. The presence of _pending is what marks a clip as not yet made.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/MusicReader.h"
#include "engine/audio/SynthReader.h"
#include "engine/audio/WavDecoder.h"

#include <filesystem>
#include <stdexcept>

namespace Engine {
namespace {

// The channel count is checked before it is used as a divisor, so 0 never reaches the remainder.
// Seven samples on two channels leave 1 over and are refused.
void CheckShape(const PcmAudio& pcm) {
    if (pcm.sampleRate <= 0) throw std::invalid_argument("an audio clip needs a positive sample rate");
    if (pcm.channels != 1 && pcm.channels != 2) {
        throw std::invalid_argument("an audio clip is mono or stereo");
    }
    if (pcm.samples.size() % static_cast<std::size_t>(pcm.channels) != 0) {
        throw std::invalid_argument("a stereo clip needs an even number of samples");
    }
}

} // namespace

// Every clip touches the event as it is made, so the event is made first and is still there when the
// last clip goes, static clips included.
AudioClip::AudioClip() { Destroying(); }

AudioClip::AudioClip(std::string name, PcmAudio pcm) : DataAsset(std::move(name)), _pcm(std::move(pcm)) {
    Destroying();
    CheckShape(_pcm);
    _frames = _pcm.FrameCount();
}

AudioClip::AudioClip(std::string name, SynthSound sound) : DataAsset(std::move(name)) {
    Destroying();
    AwaitSynthesis(std::move(sound));
}

AudioClip::~AudioClip() { Destroying().Invoke(*this); }

std::span<const std::int16_t> AudioClip::Samples() const {
    if (_pending) {
        // A job begun by MakeSamples is finished rather than started over. The result replaces the
        // placeholder _pcm, and clearing _pending afterwards makes later calls return the same
        // samples.
        _pcm = _job ? _job->Finish() : Synthesize(*_pending);
        _job.reset();
        _pending.reset();
    }
    return _pcm.samples;
}

bool AudioClip::MakeSamples(std::chrono::steady_clock::time_point deadline) const {
    if (!_pending) return true;
    if (!_job) _job = std::make_unique<SynthJob>(*_pending);
    // The step comes before the clock in the condition, so even a deadline already past moves the
    // job on by one step and repeated calls get to the end.
    while (_job->Step() && std::chrono::steady_clock::now() < deadline) {
    }
    if (!_job->Done()) return false;
    Samples();
    return true;
}

void AudioClip::AwaitSynthesis(SynthSound sound) {
    _pcm = PcmAudio{.sampleRate = SynthSampleRate(sound), .channels = 1};
    // Length and work are taken while `sound` is still whole; the move below empties it.
    _frames = SynthFrameCount(sound);
    _work = SynthWork(sound);
    _pending = std::move(sound);
}

Event<const AudioClip&>& AudioClip::Destroying() {
    static Event<const AudioClip&> destroying;
    return destroying;
}

void AudioClip::Read(const AssetReader& reader) {
    const bool hasFile = reader.Has("file");
    const bool hasSynth = reader.Has("synth");
    const bool hasMusic = reader.Has("music");
    if (!hasFile && !hasSynth && !hasMusic) {
        reader.Fail("file", "missing; a clip needs a \"file\", a \"synth\" or a \"music\"");
    }
    // The flags add up as 0 or 1 each. When more than one is set and music is not among them,
    // synth must be, so the key named in the error is one the file really has.
    if (hasFile + hasSynth + hasMusic > 1) {
        reader.Fail(hasMusic ? "music" : "synth", "a clip takes one of \"file\", \"synth\" and \"music\"");
    }
    if (hasSynth) {
        AwaitSynthesis(ReadSynthSound(reader.Object("synth")));
        return;
    }
    if (hasMusic) {
        AwaitSynthesis(ReadMusic(reader.Object("music")));
        return;
    }
    const std::string file = reader.String("file", {});
    if (file.empty()) reader.Fail("file", "is empty");
    // The path is relative to the JSON file's own folder: "click.wav" named in
    // assets/ui/click.json is assets/ui/click.wav.
    const std::filesystem::path wav = std::filesystem::path(reader.File()).parent_path() / file;
    try {
        _pcm = ReadWavFile(wav);
        _frames = _pcm.FrameCount();
    } catch (const AssetError& error) {
        reader.Fail("file", error.what());
    }
}

std::unique_ptr<AudioClip> MakeSynthClip(std::string name, const SynthSound& sound) {
    return std::make_unique<AudioClip>(std::move(name), sound);
}

std::unique_ptr<AudioClip> MakeToneClip(std::string name, float frequency, float seconds, Waveform wave,
                                        float volume) {
    SynthLayer layer;
    layer.wave = wave;
    layer.frequency = frequency;
    layer.duration = seconds;
    layer.volume = volume;
    SynthSound sound;
    sound.layers.push_back(layer);
    return MakeSynthClip(std::move(name), sound);
}

} // namespace Engine
