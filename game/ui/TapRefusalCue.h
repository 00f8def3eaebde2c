#pragma once
// Answers every tap over the fight that threw no punch, at once. An overheated gauge refuses with a short
// sound and the warning haptic (the gauge itself shakes and flashes, PlayerUI); a tap too early in a
// punch, while dodging or while reeling from a hit gets a light ring where the finger lifted, coloured
// by the reason, and no sound. Taps while the timing bar is shown are the bar's to answer.
//
// The ring grows and fades over RingDuration of game time; a new refusal restarts it. Its subscription
// lasts while it is enabled.

#include "engine/EngineFwd.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/FendraFwd.h"
#include "game/player/TapRefusal.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Fendra::UI {

class TapRefusalCue final : public Engine::Component {
public:
    static constexpr float RingDuration = 0.3f;
    static constexpr float RingStartScale = 0.5f;
    static constexpr float RingEndScale = 1.2f;

    Player::PlayerInputs* inputs = nullptr;
    // Built hidden, its anchored position in its parent's units.
    Engine::Image* ring = nullptr;
    glm::vec4 tooEarlyColor{1.0f, 1.0f, 1.0f, 0.4f};
    glm::vec4 dodgingColor{0.45f, 0.8f, 1.0f, 0.8f};
    glm::vec4 damagedColor{1.0f, 0.3f, 0.25f, 0.8f};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnTapRefused(Player::TapRefusal reason, glm::vec2 screenPosition);
    void ShowRing(glm::vec2 screenPosition, const glm::vec4& color);

    Engine::Subscription _refused;
    glm::vec4 _ringColor{1.0f};
    // Game time since the ring showed; the ring hides at RingDuration.
    float _ringAge = RingDuration;
};

} // namespace Fendra::UI
