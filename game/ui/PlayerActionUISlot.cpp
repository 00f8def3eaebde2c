/*
 * Mirrors one player action on its button: events from the action drive the punch of scale and the
 * button's interactable state, while the fill is read from the action's ratio on each update.
 */
#include "game/ui/PlayerActionUISlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Contract.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/player/PlayerAction.h"

#include <algorithm>

namespace Fendra::UI {
namespace {

constexpr float PunchScale = 0.1f;
constexpr float PunchDuration = 0.2f;

} // namespace

void PlayerActionUISlot::Awake() {
    if (!ENGINE_CONTRACT(playerAction, "an action slot needs the action it shows")) SetEnabled(false);
}

void PlayerActionUISlot::OnEnable() {
    // Needs playerAction, as Update does; Awake disables the slot when it is not set.
    _perform = playerAction->OnPerform.SubscribeScoped([this] { OnPerform(); });
    _canPerformChanged = playerAction->OnCanPerformChanged.SubscribeScoped(
        [this](bool canPerform) { OnCanPerformChanged(canPerform); });
}

void PlayerActionUISlot::OnDisable() {
    _perform.Release();
    _canPerformChanged.Release();
}

void PlayerActionUISlot::OnPerform() {
    Engine::Transform& slot = GetTransform();
    // A punch still running is stopped and the scale put back to 1, so that quick repeats do not
    // build on a half-punched size.
    Engine::TweenManager::Current().KillTweensOf(GetGameObject());
    slot.SetLocalScale(glm::vec3(1.0f));
    Engine::PunchLocalScale(slot, glm::vec3(PunchScale), PunchDuration, 10, 1.0f);
}

void PlayerActionUISlot::OnCanPerformChanged(bool canPerform) {
    if (button) button->SetInteractable(canPerform);
}

void PlayerActionUISlot::Update() {
    if (fillImage) fillImage->SetFillAmount(std::clamp(playerAction->GetRatio(), 0.0f, 1.0f));
}

} // namespace Fendra::UI
