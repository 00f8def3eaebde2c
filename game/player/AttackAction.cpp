#include "game/player/AttackAction.h"

namespace Fendra::Player {
namespace {

// A punch plays its clip at attackSpeed times its pace: at 0 it would never end.
constexpr float SlowestAttack = 0.1f;
constexpr float FastestAttack = 10.0f;
constexpr int LargestDamage = 1000000;

} // namespace

void AttackAction::Read(const Engine::AssetReader& reader) {
    PlayerAction::Read(reader);
    damageAmount = reader.IntInRange("damageAmount", damageAmount, 0, LargestDamage);
    hitDirection = reader.Vec3("hitDirection", hitDirection);
    animationClip = reader.String("animationClip", animationClip);
    clipName = reader.String("clipName", clipName);
    attackSpeed = reader.FloatInRange("attackSpeed", attackSpeed, SlowestAttack, FastestAttack);
}

} // namespace Fendra::Player
