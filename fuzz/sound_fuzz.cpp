// Sounds and synthesised clips from an arbitrary data file, each clip synthesised as its first play
// would (clips make their samples only then).

#include "engine/audio/AudioClip.h"
#include "framework/modules/sound/SoundData.h"
#include "fuzz/support/AssetFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fendra::Fuzzing::LoadAs<Vantor::Modules::SoundSystem::SoundData>(data, size);
    if (const Engine::AudioClip* clip = Engine::Resources::Load<Engine::AudioClip>("Fuzzed")) clip->Samples();
    Engine::Resources::UnloadAll();
    return 0;
}
