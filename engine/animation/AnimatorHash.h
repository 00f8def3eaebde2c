#pragma once
// The 32-bit hash that animators know states and parameters by (FNV-1a over the name's bytes).
//
// It is fixed, so hashes can be worked out once and kept, at compile time too:
//     static constexpr std::uint32_t Punch = Engine::AnimatorHash("Punch Right");
// A controller whose names share a hash is refused when it loads, so within one controller a hash
// stands for exactly one name.

#include <cstdint>
#include <string_view>

namespace Engine {

constexpr std::uint32_t AnimatorHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace Engine
