#pragma once
// Plays clips on its object: one main clip at a time (Play) and one-shots layered over it
// (PlayOneShot), all through the running runtime's audio device.
//
// The source owns one channel of the device, made the first time it plays; settings changed at any
// time reach the sounds already playing. Muting keeps everything running at no volume, so a muted
// looping track is heard again, where it has got to, when unmuted. Disabling the source (or
// deactivating its object) stops its sounds; destroying it gives the channel back. With playOnAwake
// set (the default), the clip starts each time the source becomes enabled.
//
// When the runtime's audio device changes (one that opens late, as a browser's does at the first touch,
// or one that is lost and comes back), a looping main clip goes on on the new device from its
// beginning, paused if it was, and the one-shots asked for within the last OneShotKeptSeconds play
// there; older ones are dropped, not all played at once. The clips must live that long.
//
// Every play writes a "sound" line to the trace (Trace.h), with the clip, the object, the volume
// (the source's times the one-shot's scale), the pitch, and whether it was muted, a one-shot or looping,
// so a headless run shows what would have been heard.

#include "engine/EngineFwd.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/core/Component.h"

#include <vector>

namespace Engine {

class AudioSource final : public Component {
public:
    static constexpr float LowestPitch = 0.1f;
    static constexpr float HighestPitch = 3.0f;
    static constexpr double OneShotKeptSeconds = 0.25;

    ~AudioSource() override;

    // The main clip: what Play starts. Changing it leaves the clip already playing alone. The source
    // does not own it; loaded clips live until Resources::UnloadAll.
    const AudioClip* Clip() const { return _clip; }
    void SetClip(const AudioClip* clip) { _clip = clip; }

    // Out-of-range values are clamped (volume 0 to 1, pitch LowestPitch to HighestPitch); NaN changes
    // nothing.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool Muted() const { return _mute; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

    // Starts the main clip from its beginning. A disabled source plays nothing and says so in the log.
    void Play();
    // Ends the main clip and the one-shots.
    void Stop();
    // Holds the main clip where it is; one-shots play out.
    void Pause();
    void UnPause();
    // Plays `clip` over whatever the source plays, at volumeScale (0 to 1) times its volume, with its
    // pitch and mute. A null clip plays nothing, so a missing asset costs a sound and nothing more.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);
    // True while the main clip plays (muted or not); false once it has ended, after Stop and while paused.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    // Called by the runtime after its device has changed from `previous`, which still exists: the
    // source's channel there is given back.
    void OnAudioDeviceChanged(IAudioDevice& previous);

private:
    struct RecentOneShot {
        const AudioClip* clip;
        float volumeScale;
        // Unscaled seconds since start.
        double time;
    };

    // The running runtime's device, silent when none is set; the runtime, above this folder, defines it.
    static IAudioDevice& CurrentDevice();
    // The device holding this source's channel, or null when there is none there yet. A channel on a
    // device that has since been replaced is left alone, since that device may be gone.
    IAudioDevice* ChannelDevice() const;
    IAudioDevice& OpenChannel();
    bool CanPlay() const;
    static double Now();
    void TracePlay(const AudioClip& clip, float volumeScale, bool oneShot) const;

    const AudioClip* _clip = nullptr;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    IAudioDevice* _device = nullptr;
    AudioChannelId _channel = 0;
    // The looping main clip last started and not stopped since, to go on with on a new device.
    const AudioClip* _looping = nullptr;
    bool _paused = false;
    std::vector<RecentOneShot> _recentOneShots;
};

} // namespace Engine
