#pragma once
// Easing curves: Robert Penner's equations over normalised time.
//
// Evaluate(ease, t) maps t in [0, 1] to the eased progress, 0 at t = 0 and 1 at t = 1. In-eases start
// slowly, Out-eases end slowly, InOut-eases do both and pass 0.5 at t = 0.5. Back overshoots the ends,
// Elastic springs around them, Bounce bounces off them.
//
//   float y = Engine::Evaluate(Engine::Ease::OutBack, t);                      // 10% overshoot
//   float z = Engine::Evaluate(Engine::Ease::OutBack, t, {.overshoot = 3.0f}); // a bigger one
//
// Data files name eases by their enumerator ("OutQuad"); EaseFromName reports names it does not know.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int EaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// What a tween uses when it is given no ease.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// Shape parameters of the eases that have them; the defaults are Penner's.
struct EaseShape {
    // How far Back eases pull past their ends; 1.70158 gives a 10% overshoot.
    float overshoot = 1.70158f;
    // Peak of an Elastic spring as a share of the distance; values below 1 count as 1.
    float amplitude = 1.0f;
    // Length of one Elastic swing in normalised time. InOutElastic stretches it by 1.5, as Penner's
    // does, so that each of its halves swings like the In and Out eases.
    float period = 0.3f;
};

float Evaluate(Ease ease, float t, const EaseShape& shape = {});

std::string_view EaseName(Ease ease);
// Matches the enumerator's name exactly ("InOutSine").
std::optional<Ease> EaseFromName(std::string_view name);

} // namespace Engine
