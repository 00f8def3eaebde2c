/*
 * Turns normalised time into eased progress and maps eases to and from their names. Evaluate picks
 * the curve, computes the short ones in place and sends the others to the helpers above it,
 * handing on the shape values that curve uses. No state is kept between calls. Time is not clamped
 * for every curve, so t must already lie in 0 to 1: Linear returns whatever it is given, and
 * InCirc would take the root of a negative number.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float TwoPi = 2.0f * Pi;

// Penner scales the overshoot of InOutBack so that each half overshoots as much as InBack and OutBack.
constexpr float InOutBackScale = 1.525f;
constexpr float InOutElasticStretch = 1.5f;

// Indexed by the enumerator's value, so the order must match Ease exactly. A missing entry still
// compiles and leaves an empty name at the end.
constexpr std::array<std::string_view, EaseCount> Names{
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};

// Four parabolas of equal steepness that each touch 1 where they meet. Steepness is Span squared,
// so the first reaches 1 at t = 1 / 2.75. The second has its low point, 0.75, at 1.5 / 2.75 and
// climbs 0.25 on either side; the later ones dip to 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float Steepness = 7.5625f;
    constexpr float Span = 2.75f;
    if (t < 1.0f / Span) return Steepness * t * t;
    if (t < 2.0f / Span) {
        t -= 1.5f / Span;
        return Steepness * t * t + 0.75f;
    }
    if (t < 2.5f / Span) {
        t -= 2.25f / Span;
        return Steepness * t * t + 0.9375f;
    }
    t -= 2.625f / Span;
    return Steepness * t * t + 0.984375f;
}

struct Spring {
    float amplitude;
    float period;
    float phase;
};

// The phase shift that makes a spring of this amplitude start from exactly 0.
Spring MakeSpring(float amplitude, float period) {
    // Below 1 the arcsine of 1 / amplitude is undefined, so the amplitude is raised to 1, whose
    // phase is a quarter period (0.075 for 0.3).
    if (amplitude < 1.0f) return {1.0f, period, period / 4.0f};
    // Makes Swing return -1 at u = 0. With amplitude 2 the phase is period / 12, and 2 * sin(-30
    // degrees) = -1.
    return {amplitude, period, period / TwoPi * std::asin(1.0f / amplitude)};
}

// The decaying swing both Elastic ends are made of, at u = time from the end (u <= 0).
float Swing(const Spring& spring, float u) {
    return spring.amplitude * std::exp2(10.0f * u) * std::sin((u - spring.phase) * TwoPi / spring.period);
}

float InElastic(float t, const EaseShape& shape) {
    // The decay only falls to 2^-10 at the far end, so both ends are returned outright to be
    // exact.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    // Here u runs from -1 to 0, and the minus sign turns the closing -1 into 1.
    return -Swing(MakeSpring(shape.amplitude, shape.period), t - 1.0f);
}

float OutElastic(float t, const EaseShape& shape) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    const Spring spring = MakeSpring(shape.amplitude, shape.period);
    // Written out because Swing's envelope grows with time, while this one must shrink. At t = 0
    // the swing is -1, and adding 1 starts the curve at 0.
    return spring.amplitude * std::exp2(-10.0f * t) * std::sin((t - spring.phase) * TwoPi / spring.period) +
           1.0f;
}

float InOutElastic(float t, const EaseShape& shape) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    const Spring spring = MakeSpring(shape.amplitude, shape.period * InOutElasticStretch);
    const float u = 2.0f * t - 1.0f;
    // As u nears 0 this half reaches 0.5, and the other half starts from 0.5 * -1 + 1 = 0.5, so
    // they join without a jump.
    if (u < 0.0f) return -0.5f * Swing(spring, u);
    return 0.5f * spring.amplitude * std::exp2(-10.0f * u) *
               std::sin((u - spring.phase) * TwoPi / spring.period) +
           1.0f;
}

// Negative while t < overshoot / (overshoot + 1), about 0.63 by default, which is the pull
// backwards; at t = 1 the bracket is 1.
float InBack(float t, float overshoot) { return t * t * ((overshoot + 1.0f) * t - overshoot); }

float OutBack(float t, float overshoot) {
    const float u = t - 1.0f;
    return 1.0f + u * u * ((overshoot + 1.0f) * u + overshoot);
}

float InOutBack(float t, float overshoot) {
    const float s = overshoot * InOutBackScale;
    if (t < 0.5f) return 0.5f * InBack(2.0f * t, s);
    return 0.5f + 0.5f * OutBack(2.0f * t - 1.0f, s);
}

// The polynomial eases: In is t^n, Out mirrors it, InOut joins halves of both.
float InPower(float t, int power) {
    float result = t;
    for (int i = 1; i < power; ++i) result *= t;
    return result;
}
float OutPower(float t, int power) { return 1.0f - InPower(1.0f - t, power); }
float InOutPower(float t, int power) {
    if (t < 0.5f) return 0.5f * InPower(2.0f * t, power);
    // Mirrors the first half: for power 2 and t = 0.75 it gives 1 - 0.5 * 0.5^2 = 0.875.
    return 1.0f - 0.5f * InPower(2.0f - 2.0f * t, power);
}

} // namespace

float Evaluate(Ease ease, float t, const EaseShape& shape) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * Pi / 2.0f);
    case Ease::OutSine:
        return std::sin(t * Pi / 2.0f);
    case Ease::InOutSine:
        return 0.5f * (1.0f - std::cos(t * Pi));
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        // 2^-10 is not 0, so the start is answered separately; OutExpo does the same at its end.
        return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
        return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f) : 1.0f - 0.5f * std::exp2(10.0f - 20.0f * t);
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc: {
        const float u = 2.0f * t;
        if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - u * u));
        return 0.5f * (std::sqrt(1.0f - (u - 2.0f) * (u - 2.0f)) + 1.0f);
    }
    case Ease::InElastic:
        return InElastic(t, shape);
    case Ease::OutElastic:
        return OutElastic(t, shape);
    case Ease::InOutElastic:
        return InOutElastic(t, shape);
    case Ease::InBack:
        return InBack(t, shape.overshoot);
    case Ease::OutBack:
        return OutBack(t, shape.overshoot);
    case Ease::InOutBack:
        return InOutBack(t, shape.overshoot);
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // Each half runs a whole bounce at double speed and half height, and both give 0.5 at the
        // middle.
        if (t < 0.5f) return 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t));
        return 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
    }
    // Reached only by a value that is not an enumerator.
    return t;
}

std::string_view EaseName(Ease ease) { return Names[static_cast<std::size_t>(ease)]; }

// The position found is the enumerator's value, which relies on the order of Names.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

} // namespace Engine
