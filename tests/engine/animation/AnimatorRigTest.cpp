/*
 * Checks how clip keys reach the transforms of an object's named descendants. SetUp builds a small
 * body, places the hands and then adds an Animator, so the tests can tell a posed bone from one at
 * rest. The pose follows from the state time: keys are interpolated, loops wrap, one-shots hold,
 * and a blend mixes both states' poses, using the rest pose for what a clip does not set. The
 * remaining tests cover bones that are missing, destroyed, renamed or released by a change of
 * controller.
 */
#include "engine/core/Transform.h"
#include "tests/engine/animation/AnimatorTestSupport.h"
#include "tests/support/GlmAssertions.h"

#include <cmath>
#include <glm/gtc/epsilon.hpp>
#include <gmock/gmock.h>

namespace {

using Fendra::Testing::AnimatorFixture;

using Fendra::Testing::Near;
using Fendra::Testing::Yaw;

// Position, rotation and scale are separate channels. HandRight's middle key sets only scale, so
// its position still runs straight from x = 1 to x = 3 and is 2 halfway.
constexpr const char* Rig = R"({
    "states": [
        {"name": "Idle", "clip": {"length": 1, "loop": true, "bones": {
            "Torso": [{"time": 0, "position": [0, 1, 0]}, {"time": 0.5, "position": [0, 2, 0]},
                      {"time": 1, "position": [0, 1, 0]}],
            "Head": [{"time": 0, "rotation": [0, 0, 0]}, {"time": 1, "rotation": [0, 90, 0]}]}}},
        {"name": "Punch", "clip": {"length": 1, "bones": {
            "HandRight": [{"time": 0, "position": [1, 0, 0]}, {"time": 0.5, "scale": [2, 2, 2]},
                          {"time": 1, "position": [3, 0, 0]}]}}}
    ]
})";

class AnimatorRigTest : public AnimatorFixture {
protected:
    void SetUp() override {
        AnimatorFixture::SetUp();
        torso = &object->CreateChild("Torso").GetTransform();
        head = &torso->GetGameObject().CreateChild("Head").GetTransform();
        handRight = &object->CreateChild("HandRight").GetTransform();
        handLeft = &object->CreateChild("HandLeft").GetTransform();
        // The hands are moved before the Animator exists, so its rest pose for them is HandRest
        // and not the origin.
        handRight->SetLocalPosition(HandRest);
        handLeft->SetLocalPosition(HandRest);
        AddAnimator(Rig);
    }

    static constexpr glm::vec3 HandRest{0.5f, 0.0f, 0.0f};
    Engine::Transform* torso = nullptr;
    Engine::Transform* head = nullptr;
    Engine::Transform* handRight = nullptr;
    Engine::Transform* handLeft = nullptr;
};

// At 0.25 the torso is halfway between its keys at 0 and 0.5, giving 1.5, and the head has turned
// a quarter of 90 degrees.
TEST_F(AnimatorRigTest, NamedDescendantsTakeTheClipsPoseInterpolatedBetweenKeys) {
    Advance(FrameStep);
    EXPECT_TRUE(Near(torso->LocalPosition(), {0, 1.5f, 0}));
    EXPECT_NEAR(Yaw(head->LocalRotation()), 22.5f, 0.01f) << "found below another bone";
    EXPECT_TRUE(Near(handRight->LocalPosition(), HandRest)) << "Idle leaves the hand at rest";
    EXPECT_TRUE(Near(torso->LocalScale(), glm::vec3(1.0f))) << "channels no key sets stay at rest";
}

TEST_F(AnimatorRigTest, LoopsWrapRoundAndOneShotsHoldTheirLastPose) {
    // Five steps reach 1.25, which a loop shows as 0.25. Punch then runs to 1.5 and keeps the pose
    // it had at 1.
    Advance(5 * FrameStep);
    EXPECT_TRUE(Near(torso->LocalPosition(), {0, 1.5f, 0}));
    animator->Play("Punch");
    Advance(6 * FrameStep);
    EXPECT_TRUE(Near(handRight->LocalPosition(), {3, 0, 0}));
    EXPECT_TRUE(Near(handRight->LocalScale(), glm::vec3(2.0f))) << "a channel holds its last key";
    EXPECT_TRUE(Near(torso->LocalPosition(), glm::vec3(0.0f))) << "Punch puts the torso back at rest";
}

TEST_F(AnimatorRigTest, ACrossFadeBlendsBothStatesPosesByHowFarItHasGone) {
    Advance(FrameStep);
    animator->CrossFade("Punch", 1.0f);
    // Half of the 1 s blend has gone. Idle is at 0.75, where the torso is at 1.5 again, and Punch
    // at 0.5; each result is the mean of two poses, such as (0.5 + 2) / 2 = 1.25 for the hand.
    Advance(2 * FrameStep);
    EXPECT_TRUE(Near(torso->LocalPosition(), {0, 0.75f, 0})) << "halfway from Idle's 1.5 to rest";
    EXPECT_TRUE(Near(handRight->LocalPosition(), {1.25f, 0, 0})) << "halfway from rest to Punch's 2";
    EXPECT_TRUE(Near(handRight->LocalScale(), glm::vec3(1.5f)));
    Advance(2 * FrameStep);
    EXPECT_TRUE(Near(torso->LocalPosition(), glm::vec3(0.0f)));
    EXPECT_TRUE(Near(handRight->LocalPosition(), {3, 0, 0}));
}

TEST_F(AnimatorRigTest, BonesNoClipPosesAreLeftAlone) {
    // No clip names HandLeft, so a position set from outside must survive the updates and not be
    // put back at HandRest.
    handLeft->SetLocalPosition({7, 7, 7});
    Advance(4 * FrameStep);
    EXPECT_TRUE(Near(handLeft->LocalPosition(), {7, 7, 7}));
}

TEST_F(AnimatorRigTest, AMissingBoneWarnsOnceAndTheRestArePosed) {
    Engine::Animator& other = object->CreateChild("Enemy").AddComponent<Engine::Animator>(controller.get());
    Advance(4 * FrameStep);
    // HandRight is counted although only Punch poses it and Idle is playing, so bones are looked
    // up for the whole controller and not just the current state.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3u) << "Torso, Head and HandRight, each once";
    EXPECT_TRUE(log.Contains("Animator on \"Enemy\": no child named \"Torso\" to pose"));
    EXPECT_TRUE(Near(torso->LocalPosition(), {0, 1, 0})) << "the fighter's own rig still moves";
    EXPECT_TRUE(other.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorRigTest, ABoneDestroyedMidPlayIsPassedOver) {
    Advance(FrameStep);
    Engine::Destroy(head->GetGameObject());
    // The transform goes with its object, so the pointer is cleared to keep the test from using
    // it.
    head = nullptr;
    Advance(2 * FrameStep);
    EXPECT_TRUE(Near(torso->LocalPosition(), {0, 1.5f, 0}));
}

TEST_F(AnimatorRigTest, RebindPutsBonesBackAtRestAndFindsNewOnes) {
    Engine::GameObject& spare = object->CreateChild("Spare");
    Advance(FrameStep);
    // Swapping the names leaves a single child called HandRight. A rename alone is not relied on
    // to move the pose; Rebind is what looks the names up again.
    handRight->GetGameObject().SetName("Old");
    spare.SetName("HandRight");
    animator->Rebind();
    EXPECT_TRUE(Near(torso->LocalPosition(), glm::vec3(0.0f))) << "rest again";
    // Starting at 0.5 and stepping 0.25 puts Punch at 0.75, where the hand is at 1 + 2 × 0.75 =
    // 2.5.
    animator->Play("Punch", 0.5f);
    Advance(FrameStep);
    EXPECT_TRUE(Near(spare.GetTransform().LocalPosition(), {2.5f, 0, 0}));
    EXPECT_TRUE(Near(handRight->LocalPosition(), HandRest)) << "the old hand is no longer posed";
}

TEST_F(AnimatorRigTest, AnotherControllerPutsTheBonesBackAtRest) {
    Advance(FrameStep);
    const auto still =
        Fendra::Testing::MakeController(R"({"states": [{"name": "Still", "clip": {"length": 1}}]})");
    animator->SetController(still.get());
    // The new clip has no bones, and no update has run yet, so it is the change of controller
    // itself that restores the rest pose.
    EXPECT_TRUE(Near(torso->LocalPosition(), glm::vec3(0.0f)));
    EXPECT_NEAR(Yaw(head->LocalRotation()), 0.0f, 0.01f);
    Advance(FrameStep);
    // `still` is destroyed when the test ends, so the Animator is given back the fixture's
    // controller first.
    animator->SetController(controller.get());
}

} // namespace
