/*
 * Checks the sine-driven move, scale and rotate loops and the tweened path against values computed
 * from the frame count. Build loads a fresh scene with one component under test, frames are then
 * run by hand, and the transform is compared with the formula. Because loading already runs one
 * update, the loop tests count that waking frame in their expected times. The path tests reuse the
 * same fixture with a coarser frame step.
 */
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "framework/modules/animation/AnimationPath.h"
#include "framework/modules/animation/MoveAnimationLoop.h"
#include "framework/modules/animation/RotateAnimationLoop.h"
#include "framework/modules/animation/ScaleAnimationLoop.h"
#include "tests/support/GlmAssertions.h"
#include "tests/support/RuntimeFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Fendra::Testing::Near;
using namespace Vantor::Modules::AnimationSystem;

// Shared by the loop and path tests; `object` points at whatever the latest Build created, so a
// second Build in one test leaves it on the new object.
class AnimationLoopTest : public Fendra::Testing::RuntimeFixture {
protected:
    static constexpr float FrameTime = static_cast<float>(Frame);

    // An object at `position` with one component of type T, configured before it wakes, in a new scene
    // each time (the builder lives on in the scene list).
    template <class T>
    T& Build(glm::vec3 position = glm::vec3(0.0f), std::function<void(T&)> configure = {}) {
        // Filled in by the builder through a reference, while `configure` is copied because the
        // builder outlives this call. The fresh scene name keeps an earlier builder, whose
        // reference has expired, from being picked again.
        T* added = nullptr;
        LoadScene("Scene " + std::to_string(++_scenesBuilt), [=, this, &added](Engine::Scene& scene) {
            object = &scene.CreateGameObject("Swinging");
            object->GetTransform().SetLocalPosition(position);
            added = &object->AddComponent<T>();
            if (configure) configure(*added);
        });
        return *added;
    }

    Engine::Transform& Transform() const { return object->GetTransform(); }

    Engine::GameObject* object = nullptr;

private:
    int _scenesBuilt = 0;
};

TEST_F(AnimationLoopTest, AMoveLoopSwingsEachAxisAroundWhereItStarted) {
    Build<MoveAnimationLoop>({2.0f, 0.0f, 0.0f});
    // The frame that woke it ran its first update.
    for (int frames : {1, 10, 37, 120}) {
        // The clock already stands at 1 after loading, so the totals 1, 10, 37 and 120 mean
        // running 0, 9, 27 and 83 more frames.
        RunFrames(frames - static_cast<int>(runtime.Clock().frameCount));
        // The defaults behind this are a speed of 5 radians a second and a magnitude of 1 on each
        // axis.
        const float wave = std::sin(5.0f * FrameTime * static_cast<float>(frames));
        EXPECT_TRUE(Near(Transform().LocalPosition(), {2.0f + wave, wave, wave}))
            << "after " << frames << " frames";
    }
}

TEST_F(AnimationLoopTest, LoopsStandStillAtTimeScaleZeroUnlessTheyRunOnRealTime) {
    for (bool timeIndependent : {false, true}) {
        Build<ScaleAnimationLoop>(glm::vec3(0.0f),
                                  [&](ScaleAnimationLoop& loop) { loop.timeIndependent = timeIndependent; });
        auto& move = object->AddComponent<MoveAnimationLoop>();
        move.timeIndependent = timeIndependent;
        auto& rotate = object->AddComponent<RotateAnimationLoop>();
        rotate.timeIndependent = timeIndependent;
        // Taken after all three loops are in place and compared exactly below: a frozen loop must
        // not change a single bit, a real-time one must have moved.
        const glm::vec3 scale = Transform().LocalScale();
        const glm::vec3 position = Transform().LocalPosition();
        const glm::quat rotation = Transform().LocalRotation();

        Engine::Time::SetTimeScale(0.0f);
        RunFrames(10);
        // The scale is global, so it goes back to 1 before the second round builds its scene.
        Engine::Time::SetTimeScale(1.0f);
        EXPECT_EQ(Transform().LocalScale() != scale, timeIndependent);
        EXPECT_EQ(Transform().LocalPosition() != position, timeIndependent);
        EXPECT_EQ(Transform().LocalRotation() != rotation, timeIndependent);
    }
}

TEST_F(AnimationLoopTest, AScaleLoopWithoutMagnitudesLeavesTheScaleAlone) {
    Build<ScaleAnimationLoop>(glm::vec3(0.0f), [](ScaleAnimationLoop& loop) {
        // An uneven scale, so that a loop falling back to one or to a uniform scale would be
        // noticed.
        loop.GetTransform().SetLocalScale({2.0f, 3.0f, 4.0f});
        loop.magnitudeX = loop.magnitudeY = loop.magnitudeZ = 0.0f;
    });
    RunFrames(30);
    EXPECT_TRUE(Near(Transform().LocalScale(), {2.0f, 3.0f, 4.0f}));
}

TEST_F(AnimationLoopTest, ARotateLoopSwingsInItsStartFrame) {
    const glm::quat start = glm::quat(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f)));
    Build<RotateAnimationLoop>(glm::vec3(0.0f), [&](RotateAnimationLoop& loop) {
        loop.GetTransform().SetLocalRotation(start);
        loop.magnitudeX = loop.magnitudeZ = 0.0f;
        loop.magnitudeY = 30.0f;
    });
    // Nine frames plus the waking one make the ten in the formula.
    RunFrames(9);
    const float swing = 30.0f * std::sin(5.0f * FrameTime * 10.0f);
    // Multiplying on the right turns around the object's own axes after the start rotation; the
    // other order would swing around the parent's Y axis.
    const glm::quat expected = start * glm::quat(glm::radians(glm::vec3(0.0f, swing, 0.0f)));
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(Transform().LocalRotation(), expected)), 1.0f, 1e-5f);
}

TEST_F(AnimationLoopTest, ReEnablingRestartsTheWaveOnlyWhenAskedTo) {
    // At one radian a second the sine rises through the first second, so the position tells the timer.
    for (bool resetOnEnable : {true, false}) {
        MoveAnimationLoop& loop = Build<MoveAnimationLoop>(glm::vec3(0.0f), [=](MoveAnimationLoop& added) {
            added.resetOnEnable = resetOnEnable;
            added.speed = 1.0f;
        });
        RunFrames(5);
        // Six frames have passed by now, counting the waking one. After the toggle and one more
        // frame the timer stands at one frame if it was reset and at seven if it was not.
        const float before = std::asin(Transform().LocalPosition().x);
        loop.SetEnabled(false);
        loop.SetEnabled(true);
        RunFrames(1);
        EXPECT_NEAR(std::asin(Transform().LocalPosition().x), (resetOnEnable ? 0.0f : before) + FrameTime,
                    1e-5f)
            << "resetOnEnable " << resetOnEnable;
    }
}

TEST_F(AnimationLoopTest, ARandomStartPicksATimeInTheFirstSecondEvenWhenTheLoopResets) {
    MoveAnimationLoop& loop = Build<MoveAnimationLoop>(glm::vec3(0.0f), [](MoveAnimationLoop& added) {
        added.randomStart = true;
        added.speed = 1.0f;
    });
    std::vector<float> starts;
    for (int i = 0; i < 5; ++i) {
        loop.SetEnabled(false);
        loop.SetEnabled(true);
        RunFrames(1);
        // The arcsine gives back the timer, and taking off the one frame just run leaves the start
        // time. The timer stays below a quarter turn, about 1.57, where the arcsine is
        // unambiguous.
        starts.push_back(std::asin(Transform().LocalPosition().x) - FrameTime);
        EXPECT_GE(starts.back(), -1e-5f);
        EXPECT_LE(starts.back(), 1.0f + 1e-5f);
    }
    // Had the reset put the timer back to zero after the random pick, all five starts would be
    // about zero.
    EXPECT_GT(*std::max_element(starts.begin(), starts.end()), FrameTime) << "the reset did not win";
    // Two enablings in a row must differ, which shows that the time is picked anew and not once
    // per component.
    EXPECT_NE(starts[0], starts[1]);
}

TEST_F(AnimationLoopTest, AWorldMoveLoopSwingsTheWorldPosition) {
    Build<MoveAnimationLoop>(glm::vec3(0.0f), [](MoveAnimationLoop& loop) {
        loop.local = false;
        loop.magnitudeY = loop.magnitudeZ = 0.0f;
    });
    Engine::GameObject& parent = runtime.Scenes().ActiveScene()->CreateGameObject("Parent");
    parent.GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    // The object keeps its world position near zero under a parent at x 10. A loop that wrote the
    // local position would put it near 10 instead.
    object->SetParent(&parent, true);
    RunFrames(1);
    EXPECT_TRUE(Near(Transform().Position(), {std::sin(5.0f * FrameTime * 2.0f), 0.0f, 0.0f}));
}

class AnimationPathTest : public AnimationLoopTest {
protected:
    // Quarter seconds are exact in floats.
    static constexpr double FrameStep = 0.25;
    // The division is cut to a whole number, so pass multiples of 0.25: 2.5 seconds are 10 frames
    // and 1.25 are 5.
    void Advance(double seconds) { RunFrames(static_cast<int>(seconds / FrameStep), FrameStep); }
};

TEST_F(AnimationPathTest, EachEnablingStartsAtTheFirstPointAndLoopsForever) {
    AnimationPath& path = Build<AnimationPath>({-3.0f, 4.0f, 0.0f}, [](AnimationPath& added) {
        added.points = {{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}};
        // Disabled during the build so that the path first starts with the call below, from a
        // place that is not on the path.
        added.SetEnabled(false);
    });
    path.SetEnabled(true);
    // No frame has run yet: enabling itself puts the object on the first point.
    EXPECT_TRUE(Near(Transform().Position(), {0.0f, 0.0f, 0.0f}));

    Advance(2.5);
    EXPECT_NEAR(Transform().Position().x, 10.0f * Engine::Evaluate(Engine::DefaultEase, 0.5f), 1e-3f);
    Advance(2.5);
    // The two halves before this complete a round of five seconds, so 1.25 more is a quarter of
    // the next one. A path running backwards would be at three quarters instead.
    Advance(1.25);
    EXPECT_NEAR(Transform().Position().x, 10.0f * Engine::Evaluate(Engine::DefaultEase, 0.25f), 1e-3f)
        << "the second round starts from the first point again";
}

TEST_F(AnimationPathTest, DisablingStopsThePathWhereItIs) {
    AnimationPath& path = Build<AnimationPath>(glm::vec3(0.0f), [](AnimationPath& added) {
        added.points = {{0.0f, 0.0f, 0.0f}, {0.0f, 10.0f, 0.0f}, {10.0f, 10.0f, 0.0f}};
        added.pathType = Engine::PathType::CatmullRom;
    });
    Advance(1.0);
    path.SetEnabled(false);
    const glm::vec3 stopped = Transform().Position();
    Advance(2.0);
    EXPECT_TRUE(Near(Transform().Position(), stopped));
    // The tween has to be gone, not merely paused, which the position alone could not show.
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 0u);
}

TEST_F(AnimationPathTest, APathTheEngineCannotBuildLogsOneErrorAndLeavesTheObjectAlone) {
    // In place before the build, because the component already reports its error while the scene
    // loads.
    Engine::CaptureLogSink log;
    AnimationPath& path = Build<AnimationPath>({1.0f, 2.0f, 3.0f}, [](AnimationPath& added) {
        added.pathType = Engine::PathType::CubicBezier;
        added.points = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
    });
    // Enabling it a second time must not log the error again, hence the count of one below.
    path.SetEnabled(false);
    path.SetEnabled(true);
    Advance(1.0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("AnimationPath on 'Swinging' has no path to follow: a Bezier path takes "
                             "(control, control, end) triples"));
    EXPECT_TRUE(Near(Transform().Position(), {1.0f, 2.0f, 3.0f}));
}

} // namespace
