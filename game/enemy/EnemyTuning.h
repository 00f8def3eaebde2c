#pragma once
// The enemy's balance, read from the data asset assets/enemy/EnemyTuning.json: its strength by level,
// its attack cycle, how often it blocks, and its patrol.
//
//     {"type": "EnemyTuning",
//      "health": {"start": 65, "perLevel": 10},          // health at level index i: start + i × perLevel
//      "damage": {"start": 5, "perLevel": 2},           // a punch's damage, likewise
//      "attack": {"attackRate": 2.0, "alarmDuration": 0.5, "superPunchCoolDown": 3.0},
//      "block": {"chance": 0.25, "duration": 2.0},
//      "patrol": {"everyLevels": 3, "waitDuration": 6.0, "moveSpeed": 1.5, "stopDistance": 0.1,
//                 "points": [{"offset": [-0.45, 0, 0.15]}, ...]}}
//
// Times are in seconds, speeds in metres a second, offsets in metres from the enemy's mark. A field
// the file omits keeps the value shown; a value outside its range (see Read) is warned of and held to it.
// The enemy patrols on the level indices that are multiples of everyLevels, when the path has points.
//
// The shipped balance: 75 health and punches of 7 at level 1, each level 10 more health and 2 more
// damage. A player who stands still loses level 1 within a minute; one who only taps stalls about level
// 5; dodging, the timing bar and the upgrades, which have no cap, carry a player on for good.

#include "engine/assets/DataAsset.h"

#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace Fendra::EnemySystem {

struct EnemyStrength {
    int start = 0;
    int perLevel = 0;
};

class EnemyTuning final : public Engine::DataAsset {
public:
    static constexpr std::string_view AssetType = "EnemyTuning";

    EnemyStrength health{65, 10};
    EnemyStrength damage{5, 2};
    // Seconds between punches, and how long before each one the warning shows.
    float attackRate = 2.0f;
    float alarmDuration = 0.5f;
    float superPunchCoolDown = 3.0f;
    float blockChance = 0.25f;
    float blockDuration = 2.0f;
    int patrolEveryLevels = 3;
    float patrolWaitDuration = 6.0f;
    float patrolMoveSpeed = 1.5f;
    float patrolStopDistance = 0.1f;
    std::vector<glm::vec3> patrolPoints{{-0.45f, 0.0f, 0.15f}, {0.45f, 0.0f, 0.15f}, {0.0f, 0.0f, 0.45f}};

protected:
    void Read(const Engine::AssetReader& reader) override;
};

} // namespace Fendra::EnemySystem
