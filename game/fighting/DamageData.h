#pragma once
// One hit as the attacker sends it, and what the target answers. Both are plain values, copied.

#include "engine/EngineFwd.h"
#include "game/FendraFwd.h"

#include <glm/vec3.hpp>

namespace Fendra::FightingSystem {

struct DamageData {
    float DamageAmount = 0.0f;
    // The object that hits: a hand of the attacker.
    Engine::Transform* Source = nullptr;
    glm::vec3 DamagePoint{0.0f};
    // The hit stuns the target when it survives.
    bool Stun = false;
};

struct DamageResultData {
    FightingSystem::DamageData DamageData;
    float ActualDamageAmount = 0.0f;
    bool IsTargetDead = false;
};

// Anything that can be hit.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual Health* GetHealth() = 0;
    virtual DamageResultData Damage(const DamageData& damageData) = 0;
};

} // namespace Fendra::FightingSystem
