#pragma once
// The audio device on OpenAL Soft.
//
// Voices are OpenAL sources, a fixed pool of them shared by every channel: a channel's main clip takes
// one while it plays and each of its one-shots takes another. A voice that has finished goes back to
// the pool; when every voice is busy, a new sound takes the one of the oldest one-shot, and when all
// of them hold main clips, the new sound is not played. Each clip is uploaded to one buffer the first
// time it plays; the buffer goes when the clip does, or with the device. Sounds are not positioned:
// every voice plays as if at the listener.
//
// A main clip long to make (AudioClip::LongToMake) that cannot be made within SynthesisSlice waits on
// its voice while Update makes it a slice a frame; it then starts from its beginning, paused or held
// if its channel or the device is meanwhile, and counts as playing all along. Other clips, one-shots
// among them, are made at once.
//
// Suspended, the listener is silenced and every playing main clip paused, to go on from where it was
// when the suspension is lifted; one-shots play out unheard.
//
// When Open returns null there is no sound card; the app then runs with the NullAudioDevice and logs
// NoAudioDeviceMessage once.

#include "engine/audio/IAudioDevice.h"
#include "engine/backend/BackendFwd.h"
#include "engine/events/Event.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine::Backend {

inline constexpr std::string_view NoAudioDeviceMessage = "No audio device found; the game runs silent.";

class OpenAlAudioDevice final : public IAudioDevice {
public:
    static constexpr int DefaultVoiceLimit = 32;
    // Synthesis a Play or an Update may spend before the frame goes on.
    static constexpr std::chrono::microseconds SynthesisSlice{2000};

    // The system's default output; null when there is none.
    static std::unique_ptr<OpenAlAudioDevice> Open(int voiceLimit = DefaultVoiceLimit);
    // Mixes into memory when RenderSamples asks, with no sound card and no clock. Null when the
    // library cannot (no ALC_SOFT_loopback).
    static std::unique_ptr<OpenAlAudioDevice> OpenLoopback(int sampleRate,
                                                           int voiceLimit = DefaultVoiceLimit);
    ~OpenAlAudioDevice() override;
    OpenAlAudioDevice(const OpenAlAudioDevice&) = delete;
    OpenAlAudioDevice& operator=(const OpenAlAudioDevice&) = delete;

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
    void SetSuspended(bool suspended) override;
    void Update() override;

    // Loopback devices only (std::logic_error otherwise): mixes the next `frames` frames of everything
    // playing, as mono float samples, moving playback on by as much.
    std::vector<float> RenderSamples(int frames);

    // The voices the library granted, at most the limit asked for.
    int VoiceLimit() const { return static_cast<int>(_voices.size()); }
    // Voices playing or paused, main clips and one-shots together.
    int ActiveVoiceCount() const;
    std::size_t UploadedClipCount() const { return _buffers.size(); }

private:
    struct Voice {
        unsigned int source = 0;
        // 0 while the voice is free.
        AudioChannelId channel = 0;
        bool oneShot = false;
        // A main clip paused by the suspension, not by its channel: it resumes with the device.
        bool heldWhileSuspended = false;
        // A main clip whose samples are still being made, and whether its channel paused it meanwhile.
        bool awaitingSamples = false;
        bool pausedWhileAwaiting = false;
        float volumeScale = 1.0f;
        const AudioClip* clip = nullptr;
        // Order of starting, so that the oldest one-shot is the one to give way.
        std::uint64_t started = 0;
    };

    struct Channel {
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool mute = false;
    };

    OpenAlAudioDevice(std::unique_ptr<OpenAlOutput> output, int voiceLimit);

    void Start(AudioChannelId id, const Channel& channel, const AudioClip& clip, bool oneShot,
               float volumeScale);
    // Gives the voice its clip's buffer and sets it sounding; false when the clip cannot be uploaded.
    bool Sound(Voice& voice, const Channel& channel);
    Voice* AcquireVoice();
    void FreeVoice(Voice& voice);
    Voice* MainVoice(AudioChannelId channel);
    const Voice* MainVoice(AudioChannelId channel) const;
    void ApplyGain(const Channel& channel, const Voice& voice) const;
    unsigned int BufferFor(const AudioClip& clip);
    void ForgetClip(const AudioClip& clip);
    int StateOf(const Voice& voice) const;

    std::unique_ptr<OpenAlOutput> _output;
    std::vector<Voice> _voices;
    std::map<AudioChannelId, Channel> _channels;
    std::map<const AudioClip*, unsigned int> _buffers;
    AudioChannelId _lastChannel = 0;
    std::uint64_t _lastStarted = 0;
    bool _suspended = false;
    Subscription _clipDestroyed;
};

} // namespace Engine::Backend
