/*
 * Turns channel calls into OpenAL source and buffer calls. Play and PlayOneShot go through Start,
 * which uploads the clip with BufferFor, takes a voice from AcquireVoice and sets it going with
 * Sound; a main clip whose samples are not ready is parked on its voice, and Update starts it on a
 * later call. Channel settings live in _channels, are pushed to the sources when they change and
 * are applied again by Sound. OpenAL acts on the current context, so the public methods make
 * theirs current before using helpers such as FreeVoice and StateOf, which do not.
 */
#include "engine/backend/audio/OpenAlAudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/backend/audio/OpenAlOutput.h"
#include "engine/log/Debug.h"

#include <AL/al.h>
#include <algorithm>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine::Backend {

// The addresses of the header's unsigned int fields go straight to calls that expect ALuint
// pointers, so the two types must be identical.
static_assert(std::is_same_v<ALuint, unsigned int>, "the header keeps AL names as unsigned int");

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open(int voiceLimit) {
    std::unique_ptr<OpenAlOutput> output = OpenAlOutput::OpenDefault();
    if (!output) return nullptr;
    // Plain new, because std::make_unique cannot reach the private constructor.
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(std::move(output), voiceLimit));
}

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::OpenLoopback(int sampleRate, int voiceLimit) {
    std::unique_ptr<OpenAlOutput> output = OpenAlOutput::OpenLoopback(sampleRate);
    if (!output) return nullptr;
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(std::move(output), voiceLimit));
}

OpenAlAudioDevice::OpenAlAudioDevice(std::unique_ptr<OpenAlOutput> output, int voiceLimit)
    : _output(std::move(output)) {
    _output->MakeCurrent();
    // Clears an error left from earlier calls, which would otherwise end the pool at its first
    // source.
    alGetError();
    // A context may grant fewer sources than asked for; the pool is what it grants.
    for (int i = 0; i < voiceLimit; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) break;
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        _voices.push_back({source});
    }
    // Clips are keyed by address in _buffers, so an entry must go before another clip can be
    // created at the same address.
    _clipDestroyed =
        AudioClip::Destroying().SubscribeScoped([this](const AudioClip& clip) { ForgetClip(clip); });
}

// The subscription goes first, so that no clip calls back into a half-destroyed device. Sources
// are deleted before buffers because OpenAL refuses to delete a buffer still attached to a source.
// _output, being a member, outlives this body and keeps the context alive for these calls.
OpenAlAudioDevice::~OpenAlAudioDevice() {
    _clipDestroyed.Release();
    _output->MakeCurrent();
    for (Voice& voice : _voices) {
        alSourceStop(voice.source);
        alDeleteSources(1, &voice.source);
    }
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
}

AudioChannelId OpenAlAudioDevice::CreateChannel() {
    // Incremented before use, so the first id is 1 and 0 stays the mark of a free voice.
    _channels.emplace(++_lastChannel, Channel{});
    return _lastChannel;
}

void OpenAlAudioDevice::DestroyChannel(AudioChannelId channel) {
    // Voices go before the channel's entry, so none is left naming a channel that no longer
    // exists.
    Stop(channel);
    _channels.erase(channel);
}

void OpenAlAudioDevice::Play(AudioChannelId channel, const AudioClip& clip) {
    const auto found = _channels.find(channel);
    if (found == _channels.end()) return;
    _output->MakeCurrent();
    // Freeing the previous main voice keeps at most one per channel, which MainVoice relies on. It
    // stops even if the new clip then fails to start.
    if (Voice* previous = MainVoice(channel)) FreeVoice(*previous);
    Start(channel, found->second, clip, false, 1.0f);
}

void OpenAlAudioDevice::PlayOneShot(AudioChannelId channel, const AudioClip& clip, float volumeScale) {
    const auto found = _channels.find(channel);
    if (found == _channels.end()) return;
    _output->MakeCurrent();
    Start(channel, found->second, clip, true, volumeScale);
}

void OpenAlAudioDevice::Start(AudioChannelId id, const Channel& channel, const AudioClip& clip, bool oneShot,
                              float volumeScale) {
    // Only a main clip that is long to make can be unready here; the other cases short-circuit to
    // true and never touch the time limit.
    const bool ready =
        oneShot || !clip.LongToMake() || clip.MakeSamples(std::chrono::steady_clock::now() + SynthesisSlice);
    // The upload is tried before a voice is taken, so a clip that cannot play does not cut off
    // another channel's one-shot.
    if (ready && BufferFor(clip) == 0) return;
    Voice* voice = AcquireVoice();
    if (!voice) return;
    voice->channel = id;
    voice->oneShot = oneShot;
    voice->volumeScale = volumeScale;
    voice->clip = &clip;
    voice->started = ++_lastStarted;
    voice->awaitingSamples = !ready;
    if (ready) Sound(*voice, channel);
}

bool OpenAlAudioDevice::Sound(Voice& voice, const Channel& channel) {
    const ALuint buffer = BufferFor(*voice.clip);
    if (buffer == 0) return false;
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    // Only main clips loop: a looping one-shot would never finish and so never give its voice
    // back.
    alSourcei(voice.source, AL_LOOPING, !voice.oneShot && channel.loop ? AL_TRUE : AL_FALSE);
    alSourcef(voice.source, AL_PITCH, channel.pitch);
    ApplyGain(channel, voice);
    alSourcePlay(voice.source);
    return true;
}

void OpenAlAudioDevice::Update() {
    // One deadline covers the whole call, so several waiting clips share a single slice instead of
    // getting one each.
    const auto deadline = std::chrono::steady_clock::now() + SynthesisSlice;
    for (Voice& voice : _voices) {
        if (!voice.awaitingSamples) continue;
        // Unfinished samples mean the slice is spent; this voice and those after it wait for the
        // next Update.
        if (!voice.clip->MakeSamples(deadline)) return;
        _output->MakeCurrent();
        voice.awaitingSamples = false;
        const auto channel = _channels.find(voice.channel);
        // The channel is looked up now rather than remembered from Play, so volume, pitch or loop
        // set during the wait take effect.
        if (channel == _channels.end() || !Sound(voice, channel->second)) {
            FreeVoice(voice);
            continue;
        }
        // Played by Sound and then paused at once, because SetPaused and SetSuspended resume only
        // a source in AL_PAUSED; one never played would be in AL_INITIAL and stay silent.
        if (voice.pausedWhileAwaiting || _suspended) alSourcePause(voice.source);
        // Held only if the suspension alone stops it. With _suspended and pausedWhileAwaiting both
        // true this is false, so lifting the suspension leaves the clip paused as its channel
        // asked.
        voice.heldWhileSuspended = _suspended && !voice.pausedWhileAwaiting;
        voice.pausedWhileAwaiting = false;
    }
}

void OpenAlAudioDevice::Stop(AudioChannelId channel) {
    _output->MakeCurrent();
    for (Voice& voice : _voices) {
        if (voice.channel == channel) FreeVoice(voice);
    }
}

void OpenAlAudioDevice::SetPaused(AudioChannelId channel, bool paused) {
    _output->MakeCurrent();
    Voice* main = MainVoice(channel);
    if (!main) return;
    // The source has nothing to play yet, so the wish is kept for Update to apply.
    if (main->awaitingSamples) {
        main->pausedWhileAwaiting = paused;
        return;
    }
    const ALint state = StateOf(*main);
    // A pause from the channel takes over from the suspension's, so the clip stays paused when the
    // device resumes.
    if (paused) main->heldWhileSuspended = false;
    if (paused && state == AL_PLAYING) alSourcePause(main->source);
    // The state check matters: alSourcePlay on a source already playing would restart it from the
    // beginning.
    if (!paused && state == AL_PAUSED) alSourcePlay(main->source);
}

void OpenAlAudioDevice::SetVolume(AudioChannelId channel, float volume) {
    const auto found = _channels.find(channel);
    if (found == _channels.end()) return;
    found->second.volume = volume;
    _output->MakeCurrent();
    for (const Voice& voice : _voices) {
        if (voice.channel == channel) ApplyGain(found->second, voice);
    }
}

void OpenAlAudioDevice::SetPitch(AudioChannelId channel, float pitch) {
    const auto found = _channels.find(channel);
    if (found == _channels.end()) return;
    found->second.pitch = pitch;
    _output->MakeCurrent();
    for (const Voice& voice : _voices) {
        // Pitch reaches the channel's one-shots as well as its main clip.
        if (voice.channel == channel) alSourcef(voice.source, AL_PITCH, pitch);
    }
}

void OpenAlAudioDevice::SetLoop(AudioChannelId channel, bool loop) {
    const auto found = _channels.find(channel);
    if (found == _channels.end()) return;
    found->second.loop = loop;
    _output->MakeCurrent();
    if (const Voice* main = MainVoice(channel)) {
        alSourcei(main->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
}

void OpenAlAudioDevice::SetMute(AudioChannelId channel, bool mute) {
    const auto found = _channels.find(channel);
    if (found == _channels.end()) return;
    found->second.mute = mute;
    _output->MakeCurrent();
    for (const Voice& voice : _voices) {
        if (voice.channel == channel) ApplyGain(found->second, voice);
    }
}

bool OpenAlAudioDevice::IsPlaying(AudioChannelId channel) const {
    _output->MakeCurrent();
    const Voice* main = MainVoice(channel);
    if (main && main->awaitingSamples) return !main->pausedWhileAwaiting;
    // A held voice is paused in OpenAL but still counts as playing, so a suspension does not look
    // like the end of the clip.
    return main && (main->heldWhileSuspended || StateOf(*main) == AL_PLAYING);
}

void OpenAlAudioDevice::SetSuspended(bool suspended) {
    if (suspended == _suspended) return;
    _suspended = suspended;
    _output->MakeCurrent();
    alListenerf(AL_GAIN, suspended ? 0.0f : 1.0f);
    for (Voice& voice : _voices) {
        // Free voices have nothing to pause, one-shots run on under the silent listener, and
        // waiting clips are dealt with by Update when their samples are ready.
        if (voice.channel == 0 || voice.oneShot || voice.awaitingSamples) continue;
        const ALint state = StateOf(voice);
        if (suspended && state == AL_PLAYING) {
            alSourcePause(voice.source);
            voice.heldWhileSuspended = true;
        } else if (!suspended && voice.heldWhileSuspended) {
            // The clip may have left the paused state since it was held; then only the flag is
            // cleared.
            if (state == AL_PAUSED) alSourcePlay(voice.source);
            voice.heldWhileSuspended = false;
        }
    }
}

std::vector<float> OpenAlAudioDevice::RenderSamples(int frames) { return _output->Render(frames); }

int OpenAlAudioDevice::ActiveVoiceCount() const {
    _output->MakeCurrent();
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [this](const Voice& voice) {
        const ALint state = StateOf(voice);
        // A finished voice keeps its channel until AcquireVoice collects it, so the channel alone
        // does not show that it is active.
        return voice.channel != 0 && (voice.awaitingSamples || state == AL_PLAYING || state == AL_PAUSED);
    }));
}

// Finished voices are collected here, when a new sound needs one, rather than when they end. The
// choice is then a free voice, else the one-shot with the lowest start number, else null. The
// pointer stays valid because _voices does not grow after construction.
OpenAlAudioDevice::Voice* OpenAlAudioDevice::AcquireVoice() {
    for (Voice& voice : _voices) {
        const ALint state = StateOf(voice);
        // A waiting voice has not been played, so its source looks finished; without the
        // awaitingSamples test it would be taken away.
        if (voice.channel != 0 && !voice.awaitingSamples && state != AL_PLAYING && state != AL_PAUSED) {
            FreeVoice(voice);
        }
    }
    const auto free =
        std::find_if(_voices.begin(), _voices.end(), [](const Voice& voice) { return voice.channel == 0; });
    if (free != _voices.end()) return &*free;
    Voice* oldest = nullptr;
    for (Voice& voice : _voices) {
        if (voice.oneShot && (!oldest || voice.started < oldest->started)) oldest = &voice;
    }
    if (oldest) FreeVoice(*oldest);
    return oldest;
}

// Returns the voice to the pool, channel 0 being what marks it free. The fields volumeScale and
// started keep old values, which Start overwrites. The context must already be current.
void OpenAlAudioDevice::FreeVoice(Voice& voice) {
    alSourceStop(voice.source);
    // Detached, so that the buffer can be deleted while the source lives on.
    alSourcei(voice.source, AL_BUFFER, 0);
    voice.channel = 0;
    voice.oneShot = false;
    voice.heldWhileSuspended = false;
    voice.awaitingSamples = false;
    voice.pausedWhileAwaiting = false;
    voice.clip = nullptr;
}

OpenAlAudioDevice::Voice* OpenAlAudioDevice::MainVoice(AudioChannelId channel) {
    // The const overload does the search; the cast is legal because this object is not const here.
    return const_cast<Voice*>(std::as_const(*this).MainVoice(channel));
}

const OpenAlAudioDevice::Voice* OpenAlAudioDevice::MainVoice(AudioChannelId channel) const {
    // Free voices have channel 0 and oneShot false, so without this check a free voice would pass
    // for the main voice of channel 0.
    if (channel == 0) return nullptr;
    const auto found = std::find_if(_voices.begin(), _voices.end(), [channel](const Voice& voice) {
        return voice.channel == channel && !voice.oneShot;
    });
    return found == _voices.end() ? nullptr : &*found;
}

void OpenAlAudioDevice::ApplyGain(const Channel& channel, const Voice& voice) const {
    // Muting leaves the stored volume alone, so unmuting restores it. A channel at 0.8 playing a
    // one-shot scaled by 0.5 sounds at 0.4.
    alSourcef(voice.source, AL_GAIN, channel.mute ? 0.0f : channel.volume * voice.volumeScale);
}

// Returns the clip's buffer, uploading it on first use, or 0 when it has no samples, is too long
// or is refused. Failures are not remembered, so the next play tries, and logs, again.
ALuint OpenAlAudioDevice::BufferFor(const AudioClip& clip) {
    if (const auto found = _buffers.find(&clip); found != _buffers.end()) return found->second;
    if (clip.Samples().empty()) return 0;
    // OpenAL takes the size as a signed 32-bit count. Stereo 16-bit sound at 48000 Hz uses 192000
    // bytes a second, so the limit is a little over three hours.
    if (clip.Samples().size_bytes() > static_cast<std::size_t>(std::numeric_limits<ALsizei>::max())) {
        Debug::LogError("Audio: the clip '" + clip.Name() + "' is too long to upload");
        return 0;
    }
    // Clears older errors, so that the check below speaks only for creating and filling this
    // buffer.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const auto bytes = static_cast<ALsizei>(clip.Samples().size_bytes());
    alBufferData(buffer, format, clip.Samples().data(), bytes, clip.SampleRate());
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        Debug::LogError("Audio: the clip '" + clip.Name() + "' could not be uploaded: " + alGetString(error));
        return 0;
    }
    _buffers.emplace(&clip, buffer);
    return buffer;
}

void OpenAlAudioDevice::ForgetClip(const AudioClip& clip) {
    const auto found = _buffers.find(&clip);
    if (found == _buffers.end()) return;
    _output->MakeCurrent();
    for (Voice& voice : _voices) {
        if (voice.clip == &clip) FreeVoice(voice);
    }
    // The voices freed above have let go of the buffer, without which OpenAL would refuse to
    // delete it.
    alDeleteBuffers(1, &found->second);
    _buffers.erase(found);
}

int OpenAlAudioDevice::StateOf(const Voice& voice) const {
    // Keeps this value if the query fails, so such a voice counts as finished.
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace Engine::Backend
