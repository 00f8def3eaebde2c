/*
 * Checks path geometry and punch offsets as plain functions of progress from 0 to 1, without a
 * runtime or any tweens. A path holds just the points after its start, so Begin has to supply the
 * start before positions, directions or length are asked for.
 */
#include "engine/tween/TweenPath.h"

#include "engine/tween/Punch.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

using Engine::PathType;
using Engine::TweenPath;

// The longest step over the shortest, walking the path in equal steps of progress.
float StepSpread(const TweenPath& path) {
    // Progress runs from 0 to 1 in 200 equal steps, so the result is 1 for a perfectly even speed.
    // A standstill makes the shortest step 0 and the ratio infinite, which fails the callers'
    // upper bound.
    constexpr int Steps = 200;
    float shortest = 1e9f;
    float longest = 0.0f;
    for (int i = 0; i < Steps; ++i) {
        const float step = glm::distance(path.PositionAt(static_cast<float>(i) / Steps),
                                         path.PositionAt(static_cast<float>(i + 1) / Steps));
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
    }
    return longest / shortest;
}

// The spline's gaps range from about 0.22 to 6, so giving each the same share of progress would
// make the speed vary widely. The six Bezier points form two curves of two controls and an end
// each.
TEST(TweenPathTest, CurvesAreTravelledAtAnEvenSpeedWhateverThePointSpacing) {
    TweenPath spline(PathType::CatmullRom, {{0.5f, 0.5f, 0}, {6, 0, 0}, {6, 6, 0}, {6.2f, 6.1f, 0}});
    spline.Begin({0, 0, 0});
    EXPECT_LT(StepSpread(spline), 1.1f);
    TweenPath bezier(PathType::CubicBezier,
                     {{0, 4, 0}, {4, 4, 0}, {4, 0, 0}, {4, -9, 0}, {8, 1, 0}, {9, 0, 0}});
    bezier.Begin({0, 0, 0});
    EXPECT_LT(StepSpread(bezier), 1.1f);
}

TEST(TweenPathTest, CatmullRomPassesThroughEveryPointFromTheStart) {
    const std::vector<glm::vec3> points{{1, 2, 0}, {3, -1, 1}, {4, 4, 4}};
    TweenPath path(PathType::CatmullRom, points);
    path.Begin({0, 0, 0});
    EXPECT_EQ(path.PositionAt(0.0f), glm::vec3(0, 0, 0));
    EXPECT_LT(glm::distance(path.PositionAt(1.0f), points.back()), 1e-4f);
    for (const glm::vec3& point : points) {
        float nearest = 1e9f;
        // The straight distances between the points add up to about 11.9, so 1000 samples lie some
        // 0.012 apart. The tolerance of 0.02 leaves room for a point that falls between two
        // samples.
        for (int i = 0; i <= 1000; ++i)
            nearest = std::min(nearest, glm::distance(path.PositionAt(i / 1000.0f), point));
        EXPECT_LT(nearest, 0.02f);
    }
}

// The legs are 2 and 3 long, so the corner lies at progress 2 / 5 = 0.4, and 0.2 and 0.8 fall on
// either side of it.
TEST(TweenPathTest, DirectionsFollowTheWayOfTravel) {
    TweenPath path(PathType::Linear, {{0, 0, 2}, {3, 0, 2}});
    path.Begin({0, 0, 0});
    EXPECT_EQ(path.DirectionAt(0.2f), glm::vec3(0, 0, 1));
    EXPECT_EQ(path.DirectionAt(0.8f), glm::vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(path.Length(), 5.0f);
}

// Both are refused by the constructor. A Bezier curve takes its points in threes, so two of them
// lack the end.
TEST(TweenPathTest, PointsThatMakeNoPathAreRefused) {
    EXPECT_THROW(TweenPath(PathType::Linear, {}), std::invalid_argument);
    EXPECT_THROW(TweenPath(PathType::CubicBezier, {{0, 1, 0}, {1, 1, 0}}), std::invalid_argument);
}

TEST(TweenPunchTest, APunchDiesAwayToNothingAndElasticityScalesTheBackSwings) {
    const glm::vec3 punch(0, 2, 0);
    EXPECT_EQ(Engine::PunchOffset(punch, 0.0f, 5, 1.0f), glm::vec3(0.0f));
    EXPECT_EQ(Engine::PunchOffset(punch, 1.0f, 5, 1.0f), glm::vec3(0.0f));
    // One swing back after the push: out over the first third, back over the second.
    EXPECT_NEAR(Engine::PunchOffset(punch, 1.0f / 6.0f, 1, 1.0f).y, 2.0f * 5.0f / 6.0f, 1e-5f);
    // Half time is the peak of the swing back, where the punch has faded to half: 2 * 0.5 = 1,
    // turned round. Elasticity multiplies that by 1 and then by 0.25.
    EXPECT_NEAR(Engine::PunchOffset(punch, 0.5f, 1, 1.0f).y, -1.0f, 1e-5f);
    EXPECT_NEAR(Engine::PunchOffset(punch, 0.5f, 1, 0.25f).y, -0.25f, 1e-5f);
}

} // namespace
