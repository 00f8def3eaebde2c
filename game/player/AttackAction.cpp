/*
 * Loads one punch from its asset, offering each field's present value as the fallback for a key
 * the asset leaves out.
 */
#include "game/player/AttackAction.h"

namespace Fendra::Player {

void AttackAction::Read(const Engine::AssetReader& reader) {
    PlayerAction::Read(reader);
    damageAmount = reader.Int("damageAmount", damageAmount);
    hitDirection = reader.Vec3("hitDirection", hitDirection);
    animationClip = reader.String("animationClip", animationClip);
    clipName = reader.String("clipName", clipName);
    attackSpeed = reader.Float("attackSpeed", attackSpeed);
}

} // namespace Fendra::Player
