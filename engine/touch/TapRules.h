#pragma once
// When a press counts as a tap: short, and without the finger wandering off.

namespace Engine {

struct TapRules {
    // The height, in pixels, of the screen maxTravel is measured on: the upright phone's.
    static constexpr float ReferenceScreenHeight = 960.0f;

    // The longest press that is still a tap, in real seconds, so that slow motion does not stretch it.
    double maxDuration = 0.5;
    // How far the finger may get from where it went down, in pixels of a screen ReferenceScreenHeight
    // high. Other screens scale it by their height, so that a tap allows the same share of the screen
    // on every phone.
    float maxTravel = 30.0f;

    float MaxTravelPixels(float screenHeight) const {
        return maxTravel * screenHeight / ReferenceScreenHeight;
    }
};

} // namespace Engine
