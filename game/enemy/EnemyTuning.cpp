#include "game/enemy/EnemyTuning.h"

#include "engine/assets/AssetReader.h"

namespace Fendra::EnemySystem {
namespace {

// Far beyond any level a player reaches, yet a sum the enemy's 64-bit strength sums hold with room.
constexpr int StrongestStart = 1000000;

EnemyStrength ReadStrength(const Engine::AssetReader& reader, EnemyStrength strength, int weakestStart) {
    strength.start = reader.IntInRange("start", strength.start, weakestStart, StrongestStart);
    strength.perLevel = reader.IntInRange("perLevel", strength.perLevel, 0, StrongestStart);
    return strength;
}

// Metres a patrol point may lie from the mark in each direction: the ring is a few metres across.
constexpr float PatrolReach = 3.0f;

} // namespace

void EnemyTuning::Read(const Engine::AssetReader& reader) {
    // An enemy of no health would start each level beaten.
    health = ReadStrength(reader.Object("health"), health, 1);
    damage = ReadStrength(reader.Object("damage"), damage, 0);

    const Engine::AssetReader attack = reader.Object("attack");
    attackRate = attack.FloatInRange("attackRate", attackRate, 0.2f, 60.0f);
    alarmDuration = attack.FloatInRange("alarmDuration", alarmDuration, 0.0f, attackRate);
    superPunchCoolDown = attack.FloatInRange("superPunchCoolDown", superPunchCoolDown, 0.0f, 600.0f);

    const Engine::AssetReader block = reader.Object("block");
    blockChance = block.FloatInRange("chance", blockChance, 0.0f, 1.0f);
    blockDuration = block.FloatInRange("duration", blockDuration, 0.0f, 60.0f);

    const Engine::AssetReader patrol = reader.Object("patrol");
    patrolEveryLevels = patrol.IntInRange("everyLevels", patrolEveryLevels, 1, 1000);
    patrolWaitDuration = patrol.FloatInRange("waitDuration", patrolWaitDuration, 0.0f, 600.0f);
    patrolMoveSpeed = patrol.FloatInRange("moveSpeed", patrolMoveSpeed, 0.01f, 20.0f);
    patrolStopDistance = patrol.FloatInRange("stopDistance", patrolStopDistance, 0.01f, 5.0f);
    if (patrol.Has("points")) {
        patrolPoints.clear();
        for (const Engine::AssetReader& point : patrol.Objects("points"))
            patrolPoints.push_back(point.Vec3InRange("offset", glm::vec3(0.0f), -PatrolReach, PatrolReach));
    }
}

} // namespace Fendra::EnemySystem
