#pragma once
// A percentage bar: the fill grows from a square (the frame's height) to the frame's width as the value
// goes from 0 to 1, a label shows the value ("50%"), and the label's badge pops up on each change and
// shrinks away about a second after the last one. A new slider shows 100%. The badge and its timer
// follow the game's time scale.

#include "engine/EngineFwd.h"
#include "engine/events/Event.h"
#include "framework/ui/core/Widget.h"

namespace Vantor::UI::Components {

class SimpleSlider : public Core::Widget {
public:
    static constexpr float PercentLabelTime = 1.0f;
    static constexpr float PercentLabelTween = 0.25f;

    Engine::Slider* slider = nullptr;
    Engine::Image* fillImage = nullptr;
    Engine::RectTransform* sliderContainer = nullptr;
    bool usePercentLabel = true;
    Engine::Image* percentLabel = nullptr;
    Engine::Text* currentValueText = nullptr;

    float Value() const { return _value; }
    // Clamped to 0..1.
    void SetValue(float value);
    bool PercentLabelShown() const { return _percentLabelInShown; }

    // Replaces the widget's set-up.
    void Awake() override;
    void Update() override;

private:
    void UpdateUI();

    float _value = 1.0f;
    float _minWidth = 0.0f;
    float _maxWidth = 0.0f;
    float _showPercentTimer = 0.0f;
    bool _percentLabelInShown = false;
    Engine::Subscription _sliderChanged;
};

} // namespace Vantor::UI::Components
