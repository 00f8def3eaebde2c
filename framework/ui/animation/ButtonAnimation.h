#pragma once
// Makes any element answer the pointer like a button, on real time: it grows to 1.1 when the pointer
// comes onto it, punches its scale on a click and shrinks back to 1 when the pointer leaves.

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Vantor::UI::Animation {

class ButtonAnimation final : public Engine::Component,
                              public Engine::IPointerEnterHandler,
                              public Engine::IPointerClickHandler,
                              public Engine::IPointerExitHandler {
public:
    static constexpr float HoverScale = 1.1f;
    static constexpr float TweenDuration = 0.2f;
    static constexpr float ClickPunch = 0.1f;

    void OnPointerEnter(const Engine::PointerEventData& data) override;
    void OnPointerClick(const Engine::PointerEventData& data) override;
    void OnPointerExit(const Engine::PointerEventData& data) override;
    void OnDestroy() override;
};

} // namespace Vantor::UI::Animation
