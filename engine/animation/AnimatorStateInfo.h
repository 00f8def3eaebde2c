#pragma once
// What an animator tells about a state it plays: which state, and how far through it is.

#include "engine/animation/AnimatorHash.h"

#include <cstdint>
#include <string_view>

namespace Engine {

struct AnimatorStateInfo {
    // AnimatorHash of the state's name; 0 when no state plays.
    std::uint32_t nameHash = 0;
    // 0 at the start, 1 at the end of one play of the clip; it goes on growing past 1, for looping
    // states by one a loop, so its whole part counts the loops done.
    float normalizedTime = 0.0f;
    // Seconds of one play of the clip, at speed 1.
    float length = 0.0f;
    bool loop = false;

    bool IsName(std::string_view name) const { return nameHash != 0 && nameHash == AnimatorHash(name); }
};

} // namespace Engine
