#pragma once
// The device that stands in for one that opens later (a browser's, at the player's first gesture): it
// plays nothing, but makes the samples of each looping main clip it is asked to play a slice a frame,
// so that the music is ready to be heard the moment the real device takes over (the sources then go on
// there, AudioSource.h).

#include "engine/audio/IAudioDevice.h"
#include "engine/events/Event.h"

#include <chrono>
#include <map>

namespace Engine {

class StandbyAudioDevice final : public IAudioDevice {
public:
    static constexpr std::chrono::microseconds SynthesisSlice{2000};

    StandbyAudioDevice();

    AudioChannelId CreateChannel() override;
    void DestroyChannel(AudioChannelId channel) override { _channels.erase(channel); }
    void Play(AudioChannelId channel, const AudioClip& clip) override;
    void PlayOneShot(AudioChannelId, const AudioClip&, float) override {}
    void Stop(AudioChannelId channel) override;
    void SetPaused(AudioChannelId, bool) override {}
    void SetVolume(AudioChannelId, float) override {}
    void SetPitch(AudioChannelId, float) override {}
    void SetLoop(AudioChannelId channel, bool loop) override;
    void SetMute(AudioChannelId, bool) override {}
    // Nothing sounds here.
    bool IsPlaying(AudioChannelId) const override { return false; }
    void SetSuspended(bool) override {}
    void Update() override;

private:
    struct Channel {
        const AudioClip* clip = nullptr;
        bool loop = false;
    };

    std::map<AudioChannelId, Channel> _channels;
    AudioChannelId _lastChannel = 0;
    Subscription _clipDestroyed;
};

} // namespace Engine
