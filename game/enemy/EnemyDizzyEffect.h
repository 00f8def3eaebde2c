#pragma once
// Stars circling over the enemy's head while it is stunned: shown as the stun state is entered and
// hidden as it is left, whether the stun ran out or a killing hit took the enemy into its die state.
// While shown, the ring turns about its own up axis on scaled game time, so a pause holds it.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/FendraFwd.h"

namespace Fendra::EnemySystem {

class EnemyDizzyEffect final : public Engine::Component {
public:
    Enemy_StunState* stunState = nullptr;
    // Hidden until a stun starts; its children are the stars.
    Engine::GameObject* ring = nullptr;
    float turnSpeed = 300.0f; // degrees per second

    bool IsShowing() const { return _isShowing; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Show(bool shown);

    Engine::Subscription _stunStarted;
    Engine::Subscription _stunEnded;
    bool _isShowing = false;
};

} // namespace Fendra::EnemySystem
