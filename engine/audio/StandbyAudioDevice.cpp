/*
 * Keeps only each channel's clip and loop flag, and lets Update spend a bounded time making
 * samples for looping clips that lack them. Play, Stop and SetLoop ignore an id that has no
 * channel.
 */
#include "engine/audio/StandbyAudioDevice.h"

#include "engine/audio/AudioClip.h"

namespace Engine {

// Channels hold bare pointers, so a clip being destroyed is cleared from each of them; otherwise
// Update would follow a dangling pointer.
StandbyAudioDevice::StandbyAudioDevice()
    : _clipDestroyed(AudioClip::Destroying().SubscribeScoped([this](const AudioClip& clip) {
          for (auto& [id, channel] : _channels) {
              if (channel.clip == &clip) channel.clip = nullptr;
          }
      })) {}

AudioChannelId StandbyAudioDevice::CreateChannel() {
    _channels.emplace(++_lastChannel, Channel{});
    return _lastChannel;
}

void StandbyAudioDevice::Play(AudioChannelId channel, const AudioClip& clip) {
    if (const auto found = _channels.find(channel); found != _channels.end()) found->second.clip = &clip;
}

void StandbyAudioDevice::Stop(AudioChannelId channel) {
    if (const auto found = _channels.find(channel); found != _channels.end()) found->second.clip = nullptr;
}

void StandbyAudioDevice::SetLoop(AudioChannelId channel, bool loop) {
    if (const auto found = _channels.find(channel); found != _channels.end()) found->second.loop = loop;
}

void StandbyAudioDevice::Update() {
    const auto deadline = std::chrono::steady_clock::now() + SynthesisSlice;
    for (const auto& [id, channel] : _channels) {
        if (!channel.clip || !channel.loop || channel.clip->HasSamples()) continue;
        // One deadline covers all channels, so a false result ends the whole pass.
        if (!channel.clip->MakeSamples(deadline)) return;
    }
}

} // namespace Engine
