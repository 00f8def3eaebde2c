#pragma once
// One of the enemy's fists, with what plays when its punch lands.

#include "engine/core/Component.h"

namespace Engine {
class FeedbackPlayer;
} // namespace Engine

namespace Fendra::EnemySystem {

class EnemyHand final : public Engine::Component {
public:
    // May be empty.
    Engine::FeedbackPlayer* hitFeedbacks = nullptr;

    void DamageTime();
};

} // namespace Fendra::EnemySystem
