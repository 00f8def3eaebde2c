// Animator controllers (parameters, states, events, transitions) from an arbitrary data file.

#include "engine/animation/AnimatorController.h"
#include "fuzz/support/AssetFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fendra::Fuzzing::LoadAs<Engine::AnimatorController>(data, size);
    return 0;
}
