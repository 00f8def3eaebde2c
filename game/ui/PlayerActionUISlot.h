#pragma once
// One button of a player action: interactable while the action can be performed, a fill showing its
// cool-down, and a punch of scale each time it is performed. Its subscriptions last while it is
// enabled. The button's click is bound to the action elsewhere.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/FendraFwd.h"

namespace Fendra::UI {

class PlayerActionUISlot final : public Engine::Component {
public:
    Player::PlayerAction* playerAction = nullptr;
    Engine::Button* button = nullptr;
    Engine::Image* fillImage = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnPerform();
    void OnCanPerformChanged(bool canPerform);

    Engine::Subscription _perform;
    Engine::Subscription _canPerformChanged;
};

} // namespace Fendra::UI
