/*
 * Turns each refused tap reported by the player's inputs into a cue chosen by its reason: a sound
 * with a haptic, a coloured ring, or nothing. ShowRing places the ring and resets _ringAge; Update
 * then ages, scales and fades it until it is hidden. The reasons share one ring, so a new refusal
 * takes it over from one still showing.
 */
#include "game/ui/TapRefusalCue.h"

#include "engine/core/GameObject.h"
#include "engine/haptics/Haptics.h"
#include "engine/log/Contract.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameSounds.h"
#include "game/player/PlayerInputs.h"

#include <glm/common.hpp>

namespace Fendra::UI {

void TapRefusalCue::Awake() {
    if (!ENGINE_CONTRACT(inputs && ring, "the tap cue needs the player's inputs and its ring"))
        SetEnabled(false);
}

void TapRefusalCue::OnEnable() {
    _refused = inputs->OnTapRefused.SubscribeScoped(
        [this](Player::TapRefusal reason, glm::vec2 position) { OnTapRefused(reason, position); });
}

void TapRefusalCue::OnDisable() { _refused.Release(); }

void TapRefusalCue::OnTapRefused(Player::TapRefusal reason, glm::vec2 screenPosition) {
    switch (reason) {
    case Player::TapRefusal::Overheated:
        Core::Sounds::Play(Core::Sounds::Overheated);
        Engine::Haptics::Play(Engine::HapticPreset::Warning);
        return;
    case Player::TapRefusal::TooEarly:
        ShowRing(screenPosition, tooEarlyColor);
        return;
    case Player::TapRefusal::Dodging:
        ShowRing(screenPosition, dodgingColor);
        return;
    case Player::TapRefusal::Damaged:
        ShowRing(screenPosition, damagedColor);
        return;
    // Neither reason touches the ring, so one already fading plays on.
    case Player::TapRefusal::Listening:
    case Player::TapRefusal::NotInPlay:
        return;
    }
}

void TapRefusalCue::ShowRing(glm::vec2 screenPosition, const glm::vec4& color) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(&ring->GetTransform());
    auto* parent = rect ? dynamic_cast<Engine::RectTransform*>(rect->Parent()) : nullptr;
    if (!parent) return;
    const auto local = parent->ScreenPointToLocal(screenPosition);
    // Whatever can fail comes before the ring's state is changed, so a position that cannot be
    // converted leaves an earlier ring running.
    if (!local) return;
    rect->SetAnchoredPosition(*local);
    _ringColor = color;
    _ringAge = 0.0f;
    ring->GetGameObject().SetActive(true);
    // Sets the starting scale and colour at once; the ring could otherwise be drawn with the look
    // its last showing ended on.
    Update();
}

void TapRefusalCue::Update() {
    if (!ring->GetGameObject().ActiveSelf()) return;
    if (_ringAge >= RingDuration) {
        ring->GetGameObject().SetActive(false);
        return;
    }
    // At an age of 0.15 s t is 0.5, which gives a scale of 0.85 and half the colour's own alpha.
    const float t = _ringAge / RingDuration;
    ring->GetTransform().SetLocalScale(glm::vec3(glm::mix(RingStartScale, RingEndScale, t)));
    ring->SetColor({glm::vec3(_ringColor), _ringColor.a * (1.0f - t)});
    _ringAge += Engine::Time::DeltaTime();
}

} // namespace Fendra::UI
