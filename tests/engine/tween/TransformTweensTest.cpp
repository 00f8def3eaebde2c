/*
 * Moves, turns, scales and punches a parent and its child through the transform tweens and checks
 * the poses at chosen times. The parent stands away from the origin, so local and world
 * coordinates of the child differ and a tween working in the wrong space is caught. Angles are
 * compared as yaw in degrees, where turns that end in the same pose give the same number.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "tests/engine/tween/TweenTestSupport.h"
#include "tests/support/GlmAssertions.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/epsilon.hpp>
#include <gmock/gmock.h>

namespace {

using Engine::Ease;

using Fendra::Testing::Near;
using Fendra::Testing::Yaw;

class TransformTweensTest : public Fendra::Testing::TweenFixture {
protected:
    // The parent is moved before the child is made, so the child starts at the local origin and at
    // (10, 0, 0) in the world.
    void SetUp() override {
        TweenFixture::SetUp();
        parent = &object->GetTransform();
        parent->SetLocalPosition({10, 0, 0});
        child = &object->CreateChild("child").GetTransform();
    }

    Engine::Transform* parent = nullptr;
    Engine::Transform* child = nullptr;
};

// The parent moves and grows while the child heads for a fixed world point, so the child's local
// position has to be worked out anew as it goes. Its tween is made last and so runs after the
// parent's two, which leaves the final world position undisturbed.
TEST_F(TransformTweensTest, PositionsMoveInLocalOrWorldSpaceAndScalesScale) {
    Engine::TweenLocalPosition(*parent, {10, 0, 2}, 1.0f).SetEase(Ease::Linear);
    Engine::TweenLocalScale(*parent, glm::vec3(3.0f), 1.0f).SetEase(Ease::Linear);
    Engine::TweenPosition(*child, {12, 4, 0}, 1.0f).SetEase(Ease::Linear);
    Advance(0.5);
    EXPECT_TRUE(Near(parent->LocalScale(), glm::vec3(2.0f)));
    EXPECT_TRUE(Near(parent->LocalPosition(), {10, 0, 1}));
    Advance(0.5);
    EXPECT_TRUE(Near(child->Position(), {12, 4, 0})) << "the world end is reached though the parent moves";
}

// A turn to 270 degrees is the same pose as -90, so the short way passes -45 at half time. With
// full turns, 360 degrees is really travelled: half time shows 180, where the sign is arbitrary,
// and the end looks like 0.
TEST_F(TransformTweensTest, RotationsTurnTheShortWayUnlessFullTurnsAreAsked) {
    Engine::TweenLocalRotation(*parent, glm::quat(glm::radians(glm::vec3(0, 270, 0))), 1.0f)
        .SetEase(Ease::Linear);
    Engine::TweenLocalEulerAngles(*child, {0, 360, 0}, 1.0f, Engine::RotateMode::FullTurns)
        .SetEase(Ease::Linear);
    Advance(0.5);
    EXPECT_NEAR(Yaw(parent->LocalRotation()), -45.0f, 0.01f);
    EXPECT_NEAR(std::abs(Yaw(child->LocalRotation())), 180.0f, 0.01f);
    Advance(0.5);
    EXPECT_NEAR(Yaw(parent->LocalRotation()), -90.0f, 0.01f);
    EXPECT_NEAR(Yaw(child->LocalRotation()), 0.0f, 0.01f);
}

// Each loop adds its 90 degrees to the last one's end. Two and a half loops give 225, which yaw
// reports as 225 - 360 = -135.
TEST_F(TransformTweensTest, IncrementalRotationsKeepTurningTheSameWay) {
    Engine::TweenLocalEulerAngles(*parent, {0, 90, 0}, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Incremental);
    Advance(2.5);
    EXPECT_NEAR(Yaw(parent->LocalRotation()), -135.0f, 0.01f) << "225 degrees round";
}

TEST_F(TransformTweensTest, PunchesSwingAroundTheStartAndComeBackToIt) {
    child->SetLocalPosition({1, 2, 3});
    Engine::PunchLocalPosition(*child, {0, 1, 0}, 1.0f, 4, 0.0f).SetEase(Ease::Linear);
    Engine::PunchLocalRotation(*parent, {0, 30, 0}, 1.0f).SetEase(Ease::Linear);
    // Both extremes are offsets from the start height of 2 and begin at 0, so lowest leaves 0 once
    // the child dips below its start.
    float highest = 0.0f;
    float lowest = 0.0f;
    // The rotation ends where it began, which a tween that did nothing would also do; this flag
    // proves that it moved in between.
    bool turned = false;
    for (int frame = 0; frame < 32; ++frame) {
        // Steps of 1/32 s are exact in binary, so 32 of them make exactly the 1 s the punches
        // last.
        RunFrames(1, 1.0 / 32.0);
        highest = std::max(highest, child->LocalPosition().y - 2.0f);
        lowest = std::min(lowest, child->LocalPosition().y - 2.0f);
        turned = turned || std::abs(Yaw(parent->LocalRotation())) > 1.0f;
    }
    EXPECT_GT(highest, 0.5f);
    EXPECT_LE(highest, 1.0f);
    EXPECT_GE(lowest, 0.0f) << "without elasticity it never swings past the start";
    EXPECT_TRUE(turned);
    EXPECT_TRUE(Near(child->LocalPosition(), {1, 2, 3}));
    EXPECT_NEAR(Yaw(parent->LocalRotation()), 0.0f, 1e-3f);
}

// The path starts at the child's own position, so its legs are 1 and 3 long, 4 in all. A quarter
// of the time covers 1 and reaches the corner; half covers 2, one unit up the second leg.
TEST_F(TransformTweensTest, PathsAreTravelledAtAnEvenSpeedAndCanBeFaced) {
    const Engine::TweenPath corner(Engine::PathType::Linear, {{1, 0, 0}, {1, 3, 0}});
    Engine::MoveAlongLocalPath(*child, corner, 1.0f, Engine::PathOrientation::FollowPath)
        .SetEase(Ease::Linear);
    Advance(0.25);
    EXPECT_TRUE(Near(child->LocalPosition(), {1, 0, 0})) << "a quarter of the time, a quarter of the length";
    Advance(0.25);
    EXPECT_TRUE(Near(child->LocalPosition(), {1, 1, 0}));
    EXPECT_TRUE(Near(child->LocalRotation() * glm::vec3(0, 0, 1), {0, 1, 0})) << "faces up the second leg";

    // The first two points are control points and the third is the end. At the middle of the curve
    // both controls weigh 3/8, giving a height of 0.75.
    const Engine::TweenPath arch(Engine::PathType::CubicBezier, {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    parent->SetLocalPosition({0, 0, 0});
    Engine::MoveAlongPath(*parent, arch, 1.0f).SetEase(Ease::Linear);
    Advance(0.5);
    EXPECT_TRUE(Near(parent->Position(), {0.5f, 0.75f, 0})) << "a symmetric arch is halfway at its top";
    Advance(0.5);
    EXPECT_TRUE(Near(parent->Position(), {1, 0, 0}));
}

// Tweens made on a transform count as belonging to its game object. The later pair sits on a
// child, so destroying the parent has to reach tweens further down the hierarchy.
TEST_F(TransformTweensTest, DestroyingTheObjectStopsItsTransformsTweensAndKillTweensOfFindsThem) {
    Engine::TweenLocalPosition(*parent, {1, 1, 1}, 1.0f);
    Engine::PunchLocalScale(*parent, glm::vec3(1.0f), 1.0f);
    EXPECT_EQ(runtime.Tweens().KillTweensOf(*object), 2);
    Engine::GameObject& doomed = object->CreateChild("doomed");
    Engine::TweenLocalRotation(doomed.GetTransform(), glm::quat(glm::vec3(1, 0, 0)), 1.0f);
    Engine::MoveAlongPath(doomed.GetTransform(), {Engine::PathType::CatmullRom, {{1, 1, 1}, {2, 0, 0}}},
                          1.0f);
    Advance(0.25);
    Engine::Destroy(*object);
    Advance(0.25);
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 0u);
}

} // namespace
