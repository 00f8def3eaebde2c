/*
 * Opens an ALC device with a context on it and keeps the pair together until destruction. Both
 * open functions build a Handles step by step, returning null at the first failure, and pass it to
 * the private constructor, which makes the context current. From then on the object owns both
 * handles. Whether renderSamples is set is what tells a loopback output from a default one, and
 * Render depends on it.
 */
#include "engine/backend/audio/OpenAlOutput.h"

#include "engine/backend/audio/QuietAudioLibraries.h"

#include <AL/al.h>
#include <AL/alc.h>
#ifndef __EMSCRIPTEN__
#include <AL/alext.h>
#endif
#include <algorithm>
#include <stdexcept>

namespace Engine::Backend {

// Defined here so that the header needs no OpenAL types. It has no destructor: until an
// OpenAlOutput owns it, each failing path must close the device itself.
struct OpenAlOutput::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // alcRenderSamplesSOFT, for a loopback device.
    void (*renderSamples)(ALCdevice*, ALCvoid*, ALCsizei) = nullptr;
};

namespace {

// The extension's functions are not exported by every build of the library; they are asked for by name.
template <class Function>
Function LoopbackFunction(const char* name) {
    // Gives null for a name the library does not know, so callers check the result before using
    // it.
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

} // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenDefault() {
    // Comes before alcOpenDevice because the logging must be off by the time the library opens its
    // first device.
    QuietAudioLibraries();
    auto handles = std::make_unique<Handles>();
    handles->device = alcOpenDevice(nullptr);
    if (!handles->device) return nullptr;
    handles->context = alcCreateContext(handles->device, nullptr);
    if (!handles->context) {
        alcCloseDevice(handles->device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(std::move(handles)));
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback(int sampleRate) {
#ifdef __EMSCRIPTEN__
    // The browser's OpenAL plays through Web Audio and has no loopback device.
    (void)sampleRate;
    return nullptr;
#else
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return nullptr;
    const auto openDevice = LoopbackFunction<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    const auto isFormatSupported =
        LoopbackFunction<LPALCISRENDERFORMATSUPPORTEDSOFT>("alcIsRenderFormatSupportedSOFT");
    auto handles = std::make_unique<Handles>();
    handles->renderSamples = LoopbackFunction<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
    // The three functions are checked together, before a device is opened, so there is nothing to
    // close on this path.
    if (!openDevice || !isFormatSupported || !handles->renderSamples) return nullptr;

    handles->device = openDevice(nullptr);
    if (!handles->device) return nullptr;
    // Asked before creating the context, since Render assumes mono float and could not interpret
    // any other layout.
    if (isFormatSupported(handles->device, sampleRate, ALC_MONO_SOFT, ALC_FLOAT_SOFT) != ALC_TRUE) {
        alcCloseDevice(handles->device);
        return nullptr;
    }
    // Pairs of attribute and value, ended by a single 0. At a sampleRate of 48000 the last pair is
    // ALC_FREQUENCY, 48000.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_MONO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 0};
    handles->context = alcCreateContext(handles->device, attributes);
    if (!handles->context) {
        alcCloseDevice(handles->device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(std::move(handles)));
#endif
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) { MakeCurrent(); }

OpenAlOutput::~OpenAlOutput() {
    // A context should not be destroyed while current. If another output's context is current, it
    // is left in place.
    if (alcGetCurrentContext() == _handles->context) alcMakeContextCurrent(nullptr);
    // The context goes before its device, as alcCloseDevice fails while the device still has
    // contexts.
    alcDestroyContext(_handles->context);
    alcCloseDevice(_handles->device);
}

void OpenAlOutput::MakeCurrent() const {
    // Compares first, so the frequent calls made before AL work cost no needless context switch.
    if (alcGetCurrentContext() != _handles->context) alcMakeContextCurrent(_handles->context);
}

bool OpenAlOutput::IsLoopback() const { return _handles->renderSamples != nullptr; }

std::vector<float> OpenAlOutput::Render(int frames) {
    if (!IsLoopback()) throw std::logic_error("only a loopback audio output renders on request");
    // Mono means one float per frame: 480 frames give 480 samples, and a negative count gives
    // none.
    std::vector<float> samples(static_cast<std::size_t>(std::max(frames, 0)));
    _handles->renderSamples(_handles->device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

} // namespace Engine::Backend
