// Sounds and synthesised clips from an arbitrary data file.

#include "framework/modules/sound/SoundData.h"
#include "fuzz/support/AssetFuzzing.h"
#include "platform/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fendra::Fuzzing::LoadAs<Vantor::Modules::SoundSystem::SoundData, Engine::AudioClip>(data, size);
    return 0;
}
