#pragma once
// The root of an interface: its rectangle covers the screen, and its elements are laid out at the
// reference resolution and scaled to the screen's.
//
// The scale blends the width's and the height's ratios of screen to reference in log space:
// matchWidthOrHeight 0 follows the width, 1 the height, 0.5 grows and shrinks evenly with both.
// Canvases draw by sorting order (higher on top), equal orders in the order they were enabled.
// A canvas below another one is drawn on its own, not within the outer one.

#include "engine/core/Component.h"

#include <glm/vec2.hpp>

namespace Engine {

class Canvas final : public Component {
public:
    glm::vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 resolution) { _referenceResolution = resolution; }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    // Pixels per canvas unit; 1 while the screen or the reference has no area (a minimised window).
    float ScaleFactor(glm::vec2 screenSize) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 _referenceResolution{1080.0f, 1920.0f};
    float _matchWidthOrHeight = 0.5f;
    int _sortingOrder = 0;
};

} // namespace Engine
