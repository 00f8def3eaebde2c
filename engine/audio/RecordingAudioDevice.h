#pragma once
// An audio device that plays nothing and remembers everything: each play as an entry, and the state
// of each channel as the engine last set it. For tests of code that makes sounds, and for headless
// runs that want to know what would have been heard.
//
// It has no clock of its own: main clips and one-shots play until Advance moves them past their ends.
// While suspended, Advance moves nothing on, as the sounds are held.

#include "engine/audio/IAudioDevice.h"
#include "engine/events/Event.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {

struct PlayedSound {
    AudioChannelId channel = 0;
    std::string clip;
    // The channel's volume when it started, and the one-shot's share of it (1 for a main clip).
    float volume = 1.0f;
    float volumeScale = 1.0f;
    float pitch = 1.0f;
    bool muted = false;
    bool oneShot = false;
    // Whether it started looping; one-shots never loop.
    bool loop = false;

    friend bool operator==(const PlayedSound&, const PlayedSound&) = default;
};

struct RecordedChannel {
    // The main clip last started; empty before the first.
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool muted = false;
    bool playing = false;
    bool paused = false;
    // Seconds into the main clip, counted at its own rate (a second at pitch 2 moves it on by 2).
    double position = 0.0;
    double clipLength = 0.0;
    // Clip seconds each sounding one-shot has left.
    std::vector<double> oneShotsLeft{};
};

class RecordingAudioDevice final : public IAudioDevice {
public:
    AudioChannelId CreateChannel() override;
    void DestroyChannel(AudioChannelId channel) override;
    void Play(AudioChannelId channel, const AudioClip& clip) override;
    void PlayOneShot(AudioChannelId channel, const AudioClip& clip, float volumeScale) override;
    void Stop(AudioChannelId channel) override;
    void SetPaused(AudioChannelId channel, bool paused) override;
    void SetVolume(AudioChannelId channel, float volume) override;
    void SetPitch(AudioChannelId channel, float pitch) override;
    void SetLoop(AudioChannelId channel, bool loop) override;
    void SetMute(AudioChannelId channel, bool mute) override;
    bool IsPlaying(AudioChannelId channel) const override;
    void SetSuspended(bool suspended) override { _suspended = suspended; }
    bool Suspended() const { return _suspended; }
    void Update() override {}

    // Every play on a channel that exists, oldest first.
    const std::vector<PlayedSound>& Played() const { return _played; }
    void ClearPlayed() { _played.clear(); }
    // Null when the channel does not exist (any more).
    const RecordedChannel* Channel(AudioChannelId channel) const;
    std::size_t ChannelCount() const { return _channels.size(); }

    // Moves every channel on by `seconds` of real time: clips that reach their ends stop, looping ones
    // start over.
    void Advance(double seconds);

    // Raised for each entry as it is added to Played.
    Event<const PlayedSound&> OnPlayed;

private:
    RecordedChannel* Find(AudioChannelId channel);
    void Record(PlayedSound sound);

    std::map<AudioChannelId, RecordedChannel> _channels;
    std::vector<PlayedSound> _played;
    AudioChannelId _lastChannel = 0;
    bool _suspended = false;
};

} // namespace Engine
