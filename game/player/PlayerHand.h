#pragma once
// One of the player's hands: it wears the chosen hand skin under its container and plays its hit
// feedback when a punch of it connects. A left hand wears the skin's model mirrored.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/FendraFwd.h"

namespace Fendra::Player {

class PlayerHand final : public Engine::Component {
public:
    // May be left empty.
    Engine::FeedbackPlayer* hitFeedbacks = nullptr;
    // Where the skin's model is placed; the hand's own object when left empty.
    Engine::Transform* container = nullptr;
    bool mirrored = false;

    // The model the hand wears now; none before Setup or without a skin.
    Engine::GameObject* Skin() const { return _skin.Get(); }

    // Replaces the model the hand wears with a copy of `handSkin`'s; no skin leaves the hand bare.
    void Setup(const PlayerHandSkin* handSkin);
    void DamageTime();

private:
    Engine::WeakRef<Engine::GameObject> _skin;
};

} // namespace Fendra::Player
