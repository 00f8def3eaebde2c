/*
 * Turns one value into the fill's width, the text and the badge. Slider events and outside calls
 * go through SetValue to UpdateUI, which restarts the timer that Update counts down. Awake has to
 * measure the frame first, because both widths are 0 until then.
 */
#include "framework/ui/components/SimpleSlider.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vantor::UI::Components {

void SimpleSlider::Awake() {
    if (sliderContainer) {
        const glm::vec2 frame = sliderContainer->Rect().Size();
        _minWidth = frame.y;
        _maxWidth = frame.x;
    }
    _value = 1.0f;
    UpdateUI();
    if (slider)
        _sliderChanged = slider->OnValueChanged.SubscribeScoped([this](float value) { SetValue(value); });
}

void SimpleSlider::SetValue(float value) {
    _value = std::clamp(value, 0.0f, 1.0f);
    UpdateUI();
}

void SimpleSlider::UpdateUI() {
    if (fillImage) {
        // In a frame of 300 by 20, a value of 0.5 gives 20 + 280 * 0.5 = 160 wide and 20 high.
        if (auto* bar = dynamic_cast<Engine::RectTransform*>(&fillImage->GetTransform()))
            bar->SetSizeDelta({_minWidth + (_maxWidth - _minWidth) * _value, _minWidth});
    }
    if (currentValueText) currentValueText->SetText(std::to_string(std::lround(_value * 100.0f)) + "%");
    if (!usePercentLabel) return;
    _showPercentTimer = PercentLabelTime;
    // The timer is already restarted here, so a change while the badge is up only lengthens its
    // stay and starts no second pop.
    if (_percentLabelInShown || !percentLabel) return;
    Engine::TweenLocalScale(percentLabel->GetTransform(), glm::vec3(1.0f), PercentLabelTween)
        .SetEase(Engine::Ease::OutBack);
    _percentLabelInShown = true;
}

void SimpleSlider::Update() {
    if (_showPercentTimer < 0.0f) return;
    _showPercentTimer -= Engine::Time::DeltaTime();
    if (_showPercentTimer > 0.0f) return;
    if (percentLabel) {
        Engine::TweenLocalScale(percentLabel->GetTransform(), glm::vec3(0.0f), PercentLabelTween)
            .SetEase(Engine::Ease::InBack);
    }
    // Cleared as the shrinking starts, so a change during it pops the badge up again.
    _percentLabelInShown = false;
}

} // namespace Vantor::UI::Components
