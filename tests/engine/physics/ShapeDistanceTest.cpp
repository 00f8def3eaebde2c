/*
 * Tests the geometry beneath the colliders without a scene: Separate, which measures a capsule
 * against another shape, and SweepCapsule, which finds how far a capsule can move before meeting
 * one. Tables of worked cases pin down the exact numbers, and random capsules and boxes are
 * checked against a brute-force search. Distances run from surface to surface and are negative
 * when the shapes overlap. The normal points from the shape towards the capsule, so moving the
 * capsule along it leads out.
 */
#include "engine/physics/ShapeDistance.h"

#include "engine/physics/CapsuleSweep.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>

namespace {

using Engine::BoxShape;
using Engine::CapsuleShape;
using Engine::ColliderShape;
using Engine::PlaneShape;
using Engine::SphereShape;
using Fendra::Testing::Near;

// Standing upright, half a unit wide, its axis from the origin to one up.
constexpr CapsuleShape Upright{{0, 0, 0}, {0, 1, 0}, 0.5f};

glm::quat TurnedAboutY(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

struct SeparationCase {
    const char* name;
    CapsuleShape capsule;
    ColliderShape shape;
    float distance;
    glm::vec3 normal;
    // On the other shape's surface. Left empty where the shapes overlap or where no single point
    // is nearest, as with a box edge parallel to the capsule.
    std::optional<glm::vec3> point;
};

TEST(PhysicsShapeDistanceTest, DistanceNormalAndContactPointForEachShape) {
    // The box's nearest edge is at (1.5, -0.5) and the capsule's axis starts at the origin, so
    // they are sqrt(1.5² + 0.5²) = sqrt(2.5) apart, about 1.58. Taking off the radius leaves 1.08.
    const float edge = std::sqrt(2.5f);
    const SeparationCase cases[] = {
        {"sphere beside",
         Upright,
         SphereShape{{2, 0.5f, 0}, 0.5f},
         1.0f,
         {-1, 0, 0},
         glm::vec3(1.5f, 0.5f, 0)},
        {"sphere above", Upright, SphereShape{{0, 3, 0}, 1.0f}, 0.5f, {0, -1, 0}, glm::vec3(0, 2, 0)},
        {"sphere overlapping", Upright, SphereShape{{0.5f, 0.5f, 0}, 0.5f}, -0.5f, {-1, 0, 0}, std::nullopt},
        {"centres together",
         {{1, 1, 1}, {1, 1, 1}, 0.5f},
         SphereShape{{1, 1, 1}, 0.25f},
         -0.75f,
         {0, 1, 0},
         std::nullopt},
        {"parallel capsule",
         Upright,
         CapsuleShape{{3, 0, 0}, {3, 1, 0}, 0.5f},
         2.0f,
         {-1, 0, 0},
         glm::vec3(2.5f, 0.5f, 0)},
        {"crossing capsule",
         Upright,
         CapsuleShape{{-1, 3, 0}, {1, 3, 0}, 0.25f},
         1.25f,
         {0, -1, 0},
         glm::vec3(0, 2.75f, 0)},
        {"box edge", Upright, BoxShape{{2, -1, 0}, {1, 0, 0, 0}, {0.5f, 0.5f, 0.5f}}, edge - 0.5f,
         glm::vec3(-1.5f, 0.5f, 0) / edge, glm::vec3(1.5f, -0.5f, 0)},
        {"box turned corner first",
         Upright,
         BoxShape{{3, 0.5f, 0}, TurnedAboutY(45), {1, 1, 1}},
         3.0f - std::sqrt(2.0f) - 0.5f,
         {-1, 0, 0},
         std::nullopt},
        {"inside a box, out the nearest face",
         Upright,
         BoxShape{{0, 0.5f, 0.2f}, {1, 0, 0, 0}, {2, 2, 0.8f}},
         -1.1f,
         {0, 0, -1},
         std::nullopt},
        {"above a plane",
         {{0, 1, 0}, {0, 2, 0}, 0.5f},
         PlaneShape{{0, 1, 0}, 0},
         0.5f,
         {0, 1, 0},
         glm::vec3(0, 0, 0)},
        {"lying on a plane",
         {{-1, 0, 0}, {1, 0, 0}, 0.5f},
         PlaneShape{{0, 1, 0}, -1},
         0.5f,
         {0, 1, 0},
         glm::vec3(0, -1, 0)},
        {"sunk in a plane", Upright, PlaneShape{{0, 1, 0}, 2}, -2.5f, {0, 1, 0}, std::nullopt},
    };
    for (const SeparationCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Some cases settle a choice. Coinciding centres give no direction, so up is expected;
        // parallel axes report the point at the middle of their shared stretch; inside a box the
        // way out is through the nearest face, 0.6 from the axis plus the radius of 0.5, which
        // makes a depth of 1.1.
        const Engine::Separation separation = Engine::Separate(test.capsule, test.shape);
        EXPECT_NEAR(separation.distance, test.distance, 1e-4f);
        EXPECT_TRUE(Near(separation.normal, test.normal, 1e-4f));
        if (test.point) {
            EXPECT_TRUE(Near(separation.point, *test.point, 1e-4f));
        }
    }
}

// Turns the point into the box's own frame, where clamping gives the nearest point of the box.
// What is left over is zero inside, and its length needs no turning back because rotation keeps
// lengths.
float SquaredDistanceToBox(const glm::vec3& point, const BoxShape& box) {
    const glm::vec3 local = glm::inverse(box.rotation) * (point - box.center);
    const glm::vec3 outside = local - glm::clamp(local, -box.halfExtents, box.halfExtents);
    return glm::dot(outside, outside);
}

CapsuleShape Moved(const CapsuleShape& capsule, const glm::vec3& offset) {
    return {capsule.start + offset, capsule.end + offset, capsule.radius};
}

// Segments in every attitude around turned boxes: the distance matches a search along the segment,
// and moving the capsule out along the normal by the distance leaves it just touching.
TEST(PhysicsShapeDistanceTest, CapsuleToTurnedBoxAgreesWithASearchAndItsNormalFreesTheCapsule) {
    std::mt19937 generator(7);
    std::uniform_real_distribution<float> coordinate(-3.0f, 3.0f);
    std::uniform_real_distribution<float> extent(0.1f, 1.5f);
    std::uniform_real_distribution<float> angle(0.0f, glm::two_pi<float>());
    for (int trial = 0; trial < 200; ++trial) {
        // The fixed z of 1 keeps the axis from having zero length, which could not be normalized.
        const glm::vec3 axis = glm::normalize(glm::vec3(coordinate(generator), coordinate(generator), 1.0f));
        const BoxShape box{{coordinate(generator), coordinate(generator), coordinate(generator)},
                           glm::angleAxis(angle(generator), axis),
                           {extent(generator), extent(generator), extent(generator)}};
        const CapsuleShape capsule{{coordinate(generator), coordinate(generator), coordinate(generator)},
                                   {coordinate(generator), coordinate(generator), coordinate(generator)},
                                   extent(generator) * 0.3f};
        SCOPED_TRACE(trial);
        const Engine::Separation separation = Engine::Separate(capsule, box);

        float searched = std::numeric_limits<float>::infinity();
        // The segment is at most about 10.4 long, so the samples are no more than 0.0026 apart and
        // one lies within 0.0013 of the nearest point. That bounds the search's error below the
        // 2e-3 allowed.
        for (int step = 0; step <= 4000; ++step) {
            const glm::vec3 point = glm::mix(capsule.start, capsule.end, static_cast<float>(step) / 4000.0f);
            searched = std::min(searched, std::sqrt(SquaredDistanceToBox(point, box)));
        }
        // Once the axis enters the box the search bottoms out at zero, while Separate goes on to
        // report a depth, so the two can be compared only outside.
        if (searched > 1e-3f) {
            EXPECT_NEAR(separation.distance, searched - capsule.radius, 2e-3f);
        }
        EXPECT_NEAR(glm::length(separation.normal), 1.0f, 1e-4f);

        // The sign of the distance picks the direction: a gap moves the capsule against the
        // normal, towards the box, and an overlap moves it along the normal, outwards.
        const float freed =
            Engine::Separate(Moved(capsule, -separation.normal * separation.distance), box).distance;
        if (separation.distance > 0.0f) {
            EXPECT_NEAR(freed, 0.0f, 1e-3f) << "moved in by the distance, it touches";
        } else {
            EXPECT_GT(freed, -1e-3f) << "moved out by the depth, it is free";
        }
    }
}

struct SweepCase {
    const char* name;
    glm::vec3 displacement;
    ColliderShape shape;
    // How far the capsule gets before it stops, if it is stopped.
    std::optional<float> travelled;
};

// The expected travel is the gap between the surfaces less the offset. Head on, the wall's face is
// at x = 5 and the capsule's side at 0.5, so it stops after 4.48. The thin wall is 0.02 thick in a
// move of 1000, so trying positions at intervals could step right over it.
TEST(PhysicsShapeDistanceTest, ASweepStopsAtTheContactOffsetFromWhatItClosesOn) {
    constexpr float Offset = 0.02f;
    const BoxShape wall{{5.5f, 0.5f, 0}, {1, 0, 0, 0}, {0.5f, 5, 5}};
    const SweepCase cases[] = {
        {"head on", {10, 0, 0}, wall, 5.0f - 0.5f - Offset},
        {"a thousand units into a thin wall",
         {1000, 0, 0},
         BoxShape{{5, 0.5f, 0}, {1, 0, 0, 0}, {0.01f, 5, 5}},
         4.99f - 0.5f - Offset},
        {"short of the wall", {3, 0, 0}, wall, std::nullopt},
        {"away from the wall", {-10, 0, 0}, wall, std::nullopt},
        {"down onto a floor", {0, -100, 0}, PlaneShape{{0, 1, 0}, -2}, 1.5f - Offset},
        {"past a sphere, clear of it", {0, 0, 10}, SphereShape{{1.1f, 0.5f, 5}, 0.5f}, std::nullopt},
        // The axes come within 1.02 of each other 0.48 before they are level.
        {"grazing a sphere", {0, 0, 10}, SphereShape{{0.9f, 0.5f, 5}, 0.5f}, 4.52f},
        {"into a capsule", {0, 0, 10}, CapsuleShape{{-3, 0.5f, 6}, {3, 0.5f, 6}, 0.5f}, 6.0f - 1.0f - Offset},
    };
    for (const SweepCase& test : cases) {
        SCOPED_TRACE(test.name);
        const auto hit = Engine::SweepCapsule(Upright, test.displacement, test.shape, Offset);
        // An assertion rather than an expectation, because the travelled value is read below and
        // must be there whenever a hit is.
        ASSERT_EQ(hit.has_value(), test.travelled.has_value());
        if (hit) {
            // The hit gives a fraction of the whole displacement, so its length turns that back
            // into units.
            EXPECT_NEAR(hit->fraction * glm::length(test.displacement), *test.travelled, 1e-3f);
        }
    }
}

TEST(PhysicsShapeDistanceTest, ASweepStartingInContactHitsAtOnceOnlyWhenMovingCloser) {
    // The capsule's lowest point is at y = -0.5, which leaves a gap of 0.01. That is already less
    // than the offset of 0.02, so the sweep starts in contact.
    const PlaneShape floor{{0, 1, 0}, -0.51f};
    const auto down = Engine::SweepCapsule(Upright, {1, -1, 0}, floor, 0.02f);
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(down->fraction, 0.0f);
    EXPECT_FALSE(Engine::SweepCapsule(Upright, {1, 0, 0}, floor, 0.02f)) << "alongside";
    EXPECT_FALSE(Engine::SweepCapsule(Upright, {0, 1, 0}, floor, 0.02f)) << "away";
    EXPECT_FALSE(Engine::SweepCapsule(Upright, {0, 0, 0}, floor, 0.02f)) << "no move";
}

} // namespace
