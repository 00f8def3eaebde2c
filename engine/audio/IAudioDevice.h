#pragma once
// The sound card as the engine sees it. The real device lives with the backend; NullAudioDevice
// plays nothing and is what the runtime uses when none is set.
//
// Sound plays on channels, one per AudioSource. A channel plays one main clip at a time and any number
// of one-shots layered over it; its volume, pitch and mute apply to all of them at once, to the ones
// already sounding as well as to those started later. Channels are plain ids so that the engine holds
// nothing of a device's own types; an id the device does not know (destroyed, or never made) is
// ignored.
//
// Devices take volumes from 0 to 1 and pitches above 0 (AudioSource keeps them in range), and upload a
// clip's samples the first time it plays, keeping them until AudioClip::Destroying reports it gone.
// Main thread only.

#include "engine/EngineFwd.h"

#include <cstdint>

namespace Engine {

// 0 is never a channel.
using AudioChannelId = std::uint32_t;

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    // A new channel: volume 1, pitch 1, not looping, not muted.
    virtual AudioChannelId CreateChannel() = 0;
    // Stops everything the channel plays; the id means nothing afterwards.
    virtual void DestroyChannel(AudioChannelId channel) = 0;

    // Starts `clip` from its beginning as the channel's main clip, in place of the one before, and
    // lifts a pause.
    virtual void Play(AudioChannelId channel, const AudioClip& clip) = 0;
    // Layers `clip` over whatever the channel plays, at `volumeScale` times the channel's volume. It
    // never loops, and plays out even on a paused channel.
    virtual void PlayOneShot(AudioChannelId channel, const AudioClip& clip, float volumeScale) = 0;
    // Ends the main clip and every one-shot of the channel.
    virtual void Stop(AudioChannelId channel) = 0;
    // Holds the main clip where it is, or lets it go on; one-shots are short and play out regardless.
    virtual void SetPaused(AudioChannelId channel, bool paused) = 0;

    virtual void SetVolume(AudioChannelId channel, float volume) = 0;
    virtual void SetPitch(AudioChannelId channel, float pitch) = 0;
    // Only the main clip loops.
    virtual void SetLoop(AudioChannelId channel, bool loop) = 0;
    // A muted channel goes on playing at no volume, so unmuting it is heard where it has got to.
    virtual void SetMute(AudioChannelId channel, bool mute) = 0;

    // True while the main clip is sounding (muted or not): false once it has ended, after Stop and
    // while paused.
    virtual bool IsPlaying(AudioChannelId channel) const = 0;

    // Silences every channel while the application is in the background (the runtime calls it when
    // focus goes and comes back): main clips hold where they are and go on from there when lifted;
    // whatever starts meanwhile is not heard. Channels' own pauses and settings are left as they are, and
    // a held main clip still counts as playing.
    virtual void SetSuspended(bool suspended) = 0;

    // Called by the runtime once a frame, for work a device spreads over frames (making the samples of
    // a long clip waiting to play).
    virtual void Update() = 0;
};

class NullAudioDevice final : public IAudioDevice {
public:
    AudioChannelId CreateChannel() override { return ++_lastChannel; }
    void DestroyChannel(AudioChannelId) override {}
    void Play(AudioChannelId, const AudioClip&) override {}
    void PlayOneShot(AudioChannelId, const AudioClip&, float) override {}
    void Stop(AudioChannelId) override {}
    void SetPaused(AudioChannelId, bool) override {}
    void SetVolume(AudioChannelId, float) override {}
    void SetPitch(AudioChannelId, float) override {}
    void SetLoop(AudioChannelId, bool) override {}
    void SetMute(AudioChannelId, bool) override {}
    bool IsPlaying(AudioChannelId) const override { return false; }
    void SetSuspended(bool) override {}
    void Update() override {}

private:
    AudioChannelId _lastChannel = 0;
};

} // namespace Engine
