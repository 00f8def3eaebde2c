/*
 * Checks the easing curves in two ways: by rules that hold for whole groups of them, and by known
 * values at single points. The first tests walk the enum by index and so depend on the order of
 * its values, while the table names each ease directly. The last test covers turning eases into
 * names and back.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using Engine::Ease;

// Wide enough for float rounding and for the table's values, which are given to about seven
// digits.
constexpr float Tolerance = 1e-5f;

// Relies on the eases being numbered from 0 to EaseCount - 1 without gaps.
Ease EaseAt(int index) { return static_cast<Ease>(index); }

TEST(TweenEaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < Engine::EaseCount; ++i) {
        SCOPED_TRACE(Engine::EaseName(EaseAt(i)));
        EXPECT_NEAR(Engine::Evaluate(EaseAt(i), 0.0f), 0.0f, Tolerance);
        EXPECT_NEAR(Engine::Evaluate(EaseAt(i), 1.0f), 1.0f, Tolerance);
    }
}

// After Linear the eases come in In, Out, InOut threes of one family.
TEST(TweenEaseTest, OutIsInMirroredAndInOutIsSymmetricAboutItsMiddle) {
    // Starts at 1 to skip Linear: 1, 2, 3 are the first family's In, Out and InOut, then 4, 5, 6
    // the next. An ease inserted out of this pattern would shift all later threes.
    for (int in = 1; in + 2 < Engine::EaseCount; in += 3) {
        const Ease out = EaseAt(in + 1);
        const Ease inOut = EaseAt(in + 2);
        SCOPED_TRACE(Engine::EaseName(EaseAt(in)));
        for (float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            EXPECT_NEAR(Engine::Evaluate(out, t), 1.0f - Engine::Evaluate(EaseAt(in), 1.0f - t), Tolerance);
            EXPECT_NEAR(Engine::Evaluate(inOut, t), 1.0f - Engine::Evaluate(inOut, 1.0f - t), Tolerance);
        }
        EXPECT_NEAR(Engine::Evaluate(inOut, 0.5f), 0.5f, Tolerance);
    }
}

// An expected value at one time. The empty shape keeps the ease's default overshoot, amplitude and
// period.
struct KnownPoint {
    Ease ease;
    float t;
    float expected;
    Engine::EaseShape shape = {};

    friend void PrintTo(const KnownPoint& point, std::ostream* out) {
        *out << Engine::EaseName(point.ease) << " at " << point.t;
    }
};

class TweenEaseKnownPoints : public ::testing::TestWithParam<KnownPoint> {};

TEST_P(TweenEaseKnownPoints, MatchPennersEquations) {
    const KnownPoint& point = GetParam();
    EXPECT_NEAR(Engine::Evaluate(point.ease, point.t, point.shape), point.expected, Tolerance)
        << Engine::EaseName(point.ease) << " at " << point.t;
}

// Points are chosen where the curves give simple values. InBack is t * t * ((s + 1) * t - s) for
// overshoot s, so at 0.5 an s of 0 gives 0.125 and an s of 3 gives 0.25 * (2 - 3) = -0.25. InOut
// eases are taken at 0.25, inside their first half, because at 0.5 they all give 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenEaseKnownPoints,
    ::testing::Values(
        KnownPoint{Ease::Linear, 0.3f, 0.3f}, KnownPoint{Ease::InSine, 0.5f, 0.2928932f},
        KnownPoint{Ease::OutSine, 0.5f, 0.7071068f}, KnownPoint{Ease::InOutSine, 0.25f, 0.1464466f},
        KnownPoint{Ease::InQuad, 0.5f, 0.25f}, KnownPoint{Ease::OutQuad, 0.5f, 0.75f},
        KnownPoint{Ease::InOutQuad, 0.25f, 0.125f}, KnownPoint{Ease::InCubic, 0.5f, 0.125f},
        KnownPoint{Ease::OutCubic, 0.5f, 0.875f}, KnownPoint{Ease::InOutCubic, 0.25f, 0.0625f},
        KnownPoint{Ease::InQuart, 0.5f, 0.0625f}, KnownPoint{Ease::OutQuart, 0.5f, 0.9375f},
        KnownPoint{Ease::InQuint, 0.5f, 0.03125f}, KnownPoint{Ease::OutQuint, 0.5f, 0.96875f},
        KnownPoint{Ease::InExpo, 0.5f, 0.03125f}, KnownPoint{Ease::InOutExpo, 0.25f, 0.015625f},
        KnownPoint{Ease::InCirc, 0.5f, 0.1339746f}, KnownPoint{Ease::InOutCirc, 0.25f, 0.0669873f},
        KnownPoint{Ease::InElastic, 0.5f, -0.015625f}, KnownPoint{Ease::OutElastic, 0.5f, 1.015625f},
        KnownPoint{Ease::InOutElastic, 0.25f, 0.0119694f}, KnownPoint{Ease::InBack, 0.5f, -0.0876975f},
        KnownPoint{Ease::OutBack, 0.5f, 1.0876975f}, KnownPoint{Ease::InOutBack, 0.25f, -0.0996818f},
        KnownPoint{Ease::InBounce, 0.5f, 0.234375f}, KnownPoint{Ease::OutBounce, 0.5f, 0.765625f},
        KnownPoint{Ease::InOutBounce, 0.25f, 0.1171875f},
        // The shapes: no overshoot makes Back a cubic; amplitude and period reshape the spring.
        KnownPoint{Ease::InBack, 0.5f, 0.125f, {.overshoot = 0.0f}},
        KnownPoint{Ease::InBack, 0.5f, -0.25f, {.overshoot = 3.0f}},
        KnownPoint{Ease::OutElastic, 0.5f, 1.03125f, {.amplitude = 1.0f, .period = 1.0f}},
        KnownPoint{Ease::OutElastic, 0.5f, 0.96875f, {.amplitude = 2.0f, .period = 0.3f}}));

TEST(TweenEaseTest, NamesRoundTripAndUnknownNamesAreReported) {
    for (int i = 0; i < Engine::EaseCount; ++i) {
        EXPECT_EQ(Engine::EaseFromName(Engine::EaseName(EaseAt(i))), EaseAt(i));
    }
    // The loop above would still pass if two names were swapped in both directions; a literal name
    // ties one to its value.
    EXPECT_EQ(Engine::EaseFromName("InOutBack"), Ease::InOutBack);
    // Matching is exact: case counts, trailing letters are not ignored, and an empty name finds
    // nothing.
    EXPECT_EQ(Engine::EaseFromName("outBack"), std::nullopt);
    EXPECT_EQ(Engine::EaseFromName("OutBackk"), std::nullopt);
    EXPECT_EQ(Engine::EaseFromName(""), std::nullopt);
}

} // namespace
