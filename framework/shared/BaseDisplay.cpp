/*
 * Wraps each value in prefix and suffix on its way to the label, so callers pass the bare value:
 * "50" with prefix "x" reads "x50".
 */
#include "framework/shared/BaseDisplay.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"

#include <glm/vec3.hpp>

namespace Vantor::Shared {

void BaseDisplay::Awake() {
    Widget::Awake();
    // A label assigned beforehand is kept. If none is found either, `text` stays null and
    // UpdateText does nothing.
    if (!text) text = GetComponent<Engine::Text>();
}

void BaseDisplay::OnPointerClick(const Engine::PointerEventData&) {
    if (!useClickAnimation || CurrentWidgetState() != WidgetState::Active) return;
    Engine::Transform& transform = GetTransform();
    transform.SetLocalScale(glm::vec3(1.0f));
    Engine::PunchLocalScale(transform, glm::vec3(0.1f), 0.2f, 10, 1.0f).SetUpdate(true);
}

void BaseDisplay::UpdateText(const std::string& txt) {
    if (text) text->SetText(prefix + txt + suffix);
}

} // namespace Vantor::Shared
