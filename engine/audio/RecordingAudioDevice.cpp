/*
 * Stands in for a sound device by keeping a state per channel and a log of plays. Play and
 * PlayOneShot change the channel first and then go through Record, which logs an entry and raises
 * OnPlayed, so a subscriber finds the new state in place. The setters change state without
 * logging, and Advance is what moves time. Calls naming a channel that does not exist do nothing.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include "engine/audio/AudioClip.h"

#include <cmath>
#include <utility>

namespace Engine {

// Ids count up from 1 and are not reused after a channel is destroyed, so an old id cannot reach a
// newer channel.
AudioChannelId RecordingAudioDevice::CreateChannel() {
    _channels.emplace(++_lastChannel, RecordedChannel{});
    return _lastChannel;
}

void RecordingAudioDevice::DestroyChannel(AudioChannelId channel) { _channels.erase(channel); }

// Replaces the main clip and starts it from the beginning, even if paused; one-shots already
// sounding go on.
void RecordingAudioDevice::Play(AudioChannelId channel, const AudioClip& clip) {
    RecordedChannel* state = Find(channel);
    if (!state) return;
    state->clip = clip.Name();
    state->clipLength = clip.Length();
    state->position = 0.0;
    state->playing = true;
    state->paused = false;
    // Copies the settings as they are now, so later setter calls leave the entry unchanged.
    Record({channel, clip.Name(), state->volume, 1.0f, state->pitch, state->muted, false, state->loop});
}

// Leaves the main clip's state alone, so one-shots do not make IsPlaying true.
void RecordingAudioDevice::PlayOneShot(AudioChannelId channel, const AudioClip& clip, float volumeScale) {
    RecordedChannel* state = Find(channel);
    if (!state) return;
    state->oneShotsLeft.push_back(clip.Length());
    Record({channel, clip.Name(), state->volume, volumeScale, state->pitch, state->muted, true, false});
}

void RecordingAudioDevice::Stop(AudioChannelId channel) {
    if (RecordedChannel* state = Find(channel)) {
        state->playing = false;
        state->paused = false;
        state->oneShotsLeft.clear();
    }
}

void RecordingAudioDevice::SetPaused(AudioChannelId channel, bool paused) {
    // Has an effect only while a main clip plays; pausing ahead of Play is not remembered.
    if (RecordedChannel* state = Find(channel); state && state->playing) state->paused = paused;
}

void RecordingAudioDevice::SetVolume(AudioChannelId channel, float volume) {
    if (RecordedChannel* state = Find(channel)) state->volume = volume;
}

void RecordingAudioDevice::SetPitch(AudioChannelId channel, float pitch) {
    if (RecordedChannel* state = Find(channel)) state->pitch = pitch;
}

void RecordingAudioDevice::SetLoop(AudioChannelId channel, bool loop) {
    if (RecordedChannel* state = Find(channel)) state->loop = loop;
}

void RecordingAudioDevice::SetMute(AudioChannelId channel, bool mute) {
    if (RecordedChannel* state = Find(channel)) state->muted = mute;
}

bool RecordingAudioDevice::IsPlaying(AudioChannelId channel) const {
    const RecordedChannel* state = Channel(channel);
    // Suspension is not considered: a playing clip still counts as playing while the device is
    // held.
    return state && state->playing && !state->paused;
}

const RecordedChannel* RecordingAudioDevice::Channel(AudioChannelId channel) const {
    const auto found = _channels.find(channel);
    return found == _channels.end() ? nullptr : &found->second;
}

void RecordingAudioDevice::Advance(double seconds) {
    if (_suspended) return;
    for (auto& [id, state] : _channels) {
        // Half a second at pitch 2 uses up one second of clip.
        const double clipSeconds = seconds * state.pitch;
        if (state.playing && !state.paused) {
            state.position += clipSeconds;
            if (state.position >= state.clipLength) {
                // The length check keeps fmod from dividing by zero, which would make the position
                // NaN; an empty looping clip stops instead.
                if (state.loop && state.clipLength > 0.0) {
                    // Keeps the overshoot, even across several rounds: 2.75 in a 1 s clip becomes
                    // 0.75.
                    state.position = std::fmod(state.position, state.clipLength);
                } else {
                    state.playing = false;
                    state.position = state.clipLength;
                }
            }
        }
        // Outside the paused check, so one-shots run on while the main clip is paused.
        for (double& left : state.oneShotsLeft) left -= clipSeconds;
        std::erase_if(state.oneShotsLeft, [](double left) { return left <= 0.0; });
    }
}

RecordedChannel* RecordingAudioDevice::Find(AudioChannelId channel) {
    return const_cast<RecordedChannel*>(std::as_const(*this).Channel(channel));
}

void RecordingAudioDevice::Record(PlayedSound sound) {
    _played.push_back(sound);
    // The local copy, since a subscriber that plays again grows the list under a reference into it.
    OnPlayed.Invoke(sound);
}

} // namespace Engine
