/*
 * Keeps the settings and the record of what was started on the source itself, and treats the
 * device's channel as something that can be replaced. Setters store the value first and pass it on
 * only if ChannelDevice finds a channel on the current device. Play and PlayOneShot go through
 * CanPlay and then OpenChannel, which makes the channel on demand and brings it up to date. What
 * they note in _looping, _paused and _recentOneShots lets OnAudioDeviceChanged start the sounds
 * again elsewhere.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/log/Debug.h"
#include "engine/trace/Trace.h"
#include "engine/trace/TraceKinds.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// NaN has to be caught first, because std::clamp would let it through. With the pitch limits, 5
// becomes 3, while NaN keeps the current value.
float Clamped(float value, float current, float low, float high) {
    return std::isnan(value) ? current : std::clamp(value, low, high);
}

} // namespace

AudioSource::~AudioSource() {
    // ChannelDevice asks for the running runtime's device, so it is not called when no lifecycle
    // is current.
    if (!Lifecycle::HasCurrent()) return;
    if (IAudioDevice* device = ChannelDevice()) device->DestroyChannel(_channel);
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamped(volume, _volume, 0.0f, 1.0f);
    if (IAudioDevice* device = ChannelDevice()) device->SetVolume(_channel, _volume);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = Clamped(pitch, _pitch, LowestPitch, HighestPitch);
    if (IAudioDevice* device = ChannelDevice()) device->SetPitch(_channel, _pitch);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (!loop) _looping = nullptr;
    if (IAudioDevice* device = ChannelDevice()) device->SetLoop(_channel, _loop);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    if (IAudioDevice* device = ChannelDevice()) device->SetMute(_channel, _mute);
}

void AudioSource::Play() {
    if (!_clip || !CanPlay()) return;
    OpenChannel().Play(_channel, *_clip);
    // Remembers the clip itself, so a later SetClip does not change what a new device goes on
    // with.
    _looping = _loop ? _clip : nullptr;
    _paused = false;
    TracePlay(*_clip, 1.0f, false);
}

void AudioSource::Stop() {
    _looping = nullptr;
    _paused = false;
    // Without this, a device change just after Stop would bring the one-shots back.
    _recentOneShots.clear();
    if (IAudioDevice* device = ChannelDevice()) device->Stop(_channel);
}

void AudioSource::Pause() {
    _paused = _looping != nullptr;
    if (IAudioDevice* device = ChannelDevice()) device->SetPaused(_channel, true);
}

void AudioSource::UnPause() {
    _paused = false;
    if (IAudioDevice* device = ChannelDevice()) device->SetPaused(_channel, false);
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip || !CanPlay()) return;
    const float scale = Clamped(volumeScale, 1.0f, 0.0f, 1.0f);
    OpenChannel().PlayOneShot(_channel, *clip, scale);
    const double now = Now();
    // Pruning at each new shot keeps the list short. A shot from 10.0 is still kept at 10.25 and
    // dropped at 10.3.
    std::erase_if(_recentOneShots,
                  [now](const RecentOneShot& shot) { return now - shot.time > OneShotKeptSeconds; });
    _recentOneShots.push_back({clip, scale, now});
    TracePlay(*clip, scale, true);
}

void AudioSource::OnAudioDeviceChanged(IAudioDevice& previous) {
    // Goes to `previous` directly, since the current device is already the new one and
    // ChannelDevice would return null.
    if (_channel != 0 && _device == &previous) previous.DestroyChannel(_channel);
    if (_device == &previous) _channel = 0;
    if (ChannelDevice() || (!_looping && _recentOneShots.empty())) return;
    IAudioDevice& device = OpenChannel();
    if (_looping) {
        device.Play(_channel, *_looping);
        // Has to follow Play, which lifts a pause.
        if (_paused) device.SetPaused(_channel, true);
    }
    const double now = Now();
    for (const RecentOneShot& shot : _recentOneShots) {
        // Calls the device and not PlayOneShot, so the sound is neither recorded nor traced a
        // second time.
        if (now - shot.time <= OneShotKeptSeconds) device.PlayOneShot(_channel, *shot.clip, shot.volumeScale);
    }
    _recentOneShots.clear();
}

bool AudioSource::IsPlaying() const {
    const IAudioDevice* device = ChannelDevice();
    return device && device->IsPlaying(_channel);
}

double AudioSource::Now() { return Lifecycle::Current().RoutineTime().unscaledTime; }

void AudioSource::OnEnable() {
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

IAudioDevice* AudioSource::ChannelDevice() const {
    if (_channel == 0) return nullptr;
    IAudioDevice& current = CurrentDevice();
    // Only the addresses are compared; _device is not dereferenced, as it may be gone.
    return &current == _device ? _device : nullptr;
}

IAudioDevice& AudioSource::OpenChannel() {
    IAudioDevice& device = CurrentDevice();
    if (_channel != 0 && &device == _device) return device;
    _device = &device;
    _channel = device.CreateChannel();
    // A new channel starts with the device's defaults, so settings made before it existed are
    // applied here.
    device.SetVolume(_channel, _volume);
    device.SetPitch(_channel, _pitch);
    device.SetLoop(_channel, _loop);
    device.SetMute(_channel, _mute);
    return device;
}

bool AudioSource::CanPlay() const {
    if (IsActiveAndEnabled()) return true;
    Debug::LogWarning("Sound not played: the AudioSource on '" + Name() +
                      "' is disabled or its object inactive");
    return false;
}

void AudioSource::TracePlay(const AudioClip& clip, float volumeScale, bool oneShot) const {
    if (!Trace::Enabled()) return;
    // Mute is reported beside the volume and does not zero it: a source at 0.5 with a scale of 0.5
    // gives 0.25, muted or not.
    TraceKinds::Sound(clip.Name(), Name(), _volume * volumeScale, _pitch, _mute, oneShot, !oneShot && _loop);
}

} // namespace Engine
