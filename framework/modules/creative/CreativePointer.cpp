/*
 * Draws the pointer picture and its click markers from the primary pointer's state. Update eases
 * the picture's alpha and position towards their goals, then hands a new press to ShowClick, which
 * takes the next marker from the pool and starts its growth and colour tweens.
 */
#include "framework/modules/creative/CreativePointer.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenProperty.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <glm/vec3.hpp>

namespace Vantor::Modules::CreativeSystem {
namespace {

// The share of the remaining distance covered this frame.
float StepShare(float rate) { return std::clamp(rate * Engine::Time::FixedDeltaTime(), 0.0f, 1.0f); }

} // namespace

void CreativePointer::Update() {
    // Tested every frame but reported once, so a pointer assigned later starts working.
    if (!pointer) {
        if (!_missingPointerReported) {
            _missingPointerReported = true;
            Engine::Debug::LogError("CreativePointer on '" + GetGameObject().Name() +
                                    "' has no pointer to show");
        }
        return;
    }
    const Engine::PointerState& primary = Engine::Input::State().Pointer(0);
    if (showOnlyWhenHold) {
        const float target = primary.held ? 1.0f : 0.0f;
        // At rate 20 and a fixed step of 0.02 s the share is 0.4, so alpha goes 0, 0.4, 0.64 and
        // closes in on 1.
        pointer->SetAlpha(pointer->Alpha() + (target - pointer->Alpha()) * StepShare(fadeSpeed));
    }

    Engine::Transform& transform = pointer->GetTransform();
    const glm::vec3 goal(primary.position * axis + offset, 0.0f);
    const glm::vec3 current = transform.Position();
    transform.SetPosition(current + (goal - current) * StepShare(moveSpeed));

    if (showClicks && primary.pressedThisFrame) ShowClick(goal);
}

void CreativePointer::ShowClick(const glm::vec3& at) {
    if (clicks.empty()) return;
    // The pool may have shrunk since the last press.
    if (_clickIndex >= static_cast<int>(clicks.size())) _clickIndex = 0;
    Engine::Image* marker = clicks[static_cast<std::size_t>(_clickIndex)];
    // Moves on before the null test, so an empty slot uses up its turn instead of blocking the
    // pool; three markers go 0, 1, 2, 0.
    _clickIndex = (_clickIndex + 1) % static_cast<int>(clicks.size());
    if (!marker) return;

    marker->GetGameObject().SetActive(true);
    // Has to come before the new tweens are made, or it would kill the fade started below.
    Engine::TweenManager::Current().KillTweensOf(*marker);
    Engine::Transform& transform = marker->GetTransform();
    transform.SetPosition(at);
    Engine::TweenLocalScale(transform, glm::vec3(clickMaxScale), ClickScaleDuration)
        .From(glm::vec3(0.0f))
        .SetUpdate(true);
    // Takes half as long as the growth, so a fadeOutColor with zero alpha hides the marker before
    // it reaches full size.
    Engine::TweenProperty<&Engine::Image::Color, &Engine::Image::SetColor>(*marker, fadeOutColor,
                                                                           ClickFadeDuration)
        .From(glm::vec4(1.0f))
        .SetUpdate(true);
}

// The tween manager runs the markers' tweens, so disabling this component would not stop them by
// itself.
void CreativePointer::OnDisable() {
    Engine::TweenManager& tweens = Engine::TweenManager::Current();
    for (Engine::Image* marker : clicks) {
        if (!marker) continue;
        tweens.KillTweensOf(*marker);
        tweens.KillTweensOf(marker->GetGameObject());
    }
}

} // namespace Vantor::Modules::CreativeSystem
