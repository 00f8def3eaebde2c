#pragma once
// The ragdolls of the running runtime, stepped together after LateUpdate at the engine's fixed step:
// the frames' scaled time is split into whole steps, and what is left over waits for the next frame.

#include "engine/EngineFwd.h"

#include <vector>

namespace Engine {

class RagdollSystem {
public:
    // The running runtime's; the runtime, above this folder, defines it.
    static RagdollSystem& Current();

    void Add(Ragdoll& ragdoll);
    void Remove(Ragdoll& ragdoll);

    // Gives every enabled ragdoll its update, with the fixed steps this frame's time makes up.
    void Advance(float deltaTime, float fixedStep);

private:
    std::vector<Ragdoll*> _ragdolls;
    double _pendingTime = 0.0;
    bool _advancing = false;
};

} // namespace Engine
