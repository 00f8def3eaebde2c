// Animator controllers (parameters, states, events, transitions) from an arbitrary data file.

#include "fuzz/support/AssetFuzzing.h"
#include "engine/animation/AnimatorController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fendra::Fuzzing::LoadAs<Engine::AnimatorController>(data, size);
    return 0;
}
