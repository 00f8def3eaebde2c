#pragma once
// A stand-in opponent on the enemy's mark: a training dummy that takes the player's punches. It does
// not fight back; a hit that takes health rocks it and floats the damage over it, and its death topples
// it and wins the game, as the enemy's would.

#include "game/fighting/Fighter.h"
#include "platform/events/Event.h"

#include <string_view>

namespace Engine {
class DamageNumbers;
class Scene;
class Transform;
} // namespace Engine

namespace Fendra::Scenes {

struct ArenaEffects;

class TargetDummy final : public FightingSystem::Fighter {
public:
    // What rocks and topples; may be left empty.
    Engine::Transform* body = nullptr;
    Engine::DamageNumbers* damageNumbers = nullptr;

    std::string_view FighterName() const override { return "Enemy"; }
    FightingSystem::Fighter* GetMyEnemy() override;
    FightingSystem::DamageResultData Damage(const FightingSystem::DamageData& damageData) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDie();

    Engine::Subscription _died;
};

TargetDummy& BuildTargetDummy(Engine::Scene& scene, FightingSystem::FightingManager& fight,
                              const ArenaEffects& effects);

} // namespace Fendra::Scenes
