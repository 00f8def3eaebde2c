#pragma once
// One punch: the animation state that plays it and how fast.
//
//     {"type": "AttackAction", "coolDown": 0.4, "clipName": "Punch Right", "attackSpeed": 1.5,
//      "damageAmount": 10, "hitDirection": [0, 0, 1], "animationClip": "Jab"}
//
// The damage of a landed punch comes from the power upgrade, so damageAmount, hitDirection and
// animationClip only travel with the asset. animationClip names a clip; clips themselves live in the
// states of the animator controller.

#include "game/player/PlayerAction.h"

#include <glm/vec3.hpp>
#include <string>
#include <string_view>

namespace Fendra::Player {

class AttackAction final : public PlayerAction {
public:
    static constexpr std::string_view AssetType = "AttackAction";

    int damageAmount = 10;
    glm::vec3 hitDirection{0.0f, 0.0f, 1.0f};
    std::string animationClip;
    std::string clipName;
    float attackSpeed = 1.0f;

    int DamageAmount() const { return damageAmount; }
    const glm::vec3& HitDirection() const { return hitDirection; }
    const std::string& AnimationClip() const { return animationClip; }
    // The animation state that plays this punch.
    const std::string& ClipName() const { return clipName; }
    // For the float animation parameter "AttackSpeed".
    float AttackSpeed() const { return attackSpeed; }

    bool IsLastAttack() const { return _isLastAttack; }
    void SetIsLastAttack(bool isLastAttack) { _isLastAttack = isLastAttack; }

protected:
    void Read(const Engine::AssetReader& reader) override;

private:
    bool _isLastAttack = false;
};

} // namespace Fendra::Player
