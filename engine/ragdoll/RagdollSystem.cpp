#include "engine/ragdoll/RagdollSystem.h"

#include "engine/ragdoll/Ragdoll.h"

#include <algorithm>

namespace Engine {

void RagdollSystem::Add(Ragdoll& ragdoll) { _ragdolls.push_back(&ragdoll); }

void RagdollSystem::Remove(Ragdoll& ragdoll) {
    const auto found = std::find(_ragdolls.begin(), _ragdolls.end(), &ragdoll);
    if (found == _ragdolls.end()) return;
    // A death listener may disable a ragdoll while they are being stepped: its place is kept until then.
    if (_advancing) {
        *found = nullptr;
    } else {
        _ragdolls.erase(found);
    }
}

void RagdollSystem::Advance(float deltaTime, float fixedStep) {
    int steps = 0;
    if (fixedStep > 0.0f) {
        _pendingTime += std::max(deltaTime, 0.0f);
        steps = static_cast<int>(_pendingTime / fixedStep);
        _pendingTime -= steps * static_cast<double>(fixedStep);
    }
    _advancing = true;
    // By index: a listener may enable another ragdoll, which joins from the next frame on.
    const std::size_t count = _ragdolls.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (_ragdolls[i]) _ragdolls[i]->PhysicsUpdate(steps, fixedStep);
    }
    _advancing = false;
    std::erase(_ragdolls, nullptr);
}

} // namespace Engine
