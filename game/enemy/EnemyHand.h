#pragma once
// One of the enemy's fists, with what plays when its punch lands.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"

namespace Fendra::EnemySystem {

class EnemyHand final : public Engine::Component {
public:
    // May be empty.
    Engine::FeedbackPlayer* hitFeedbacks = nullptr;

    void DamageTime();
};

} // namespace Fendra::EnemySystem
