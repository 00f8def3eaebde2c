/*
 * Drives two fighters through a scene with a real floor and checks falling, turning, walking,
 * pushing and damage feedback. Build creates the scene and links the pair as opponents, after
 * which a test either runs whole frames or calls Update or LateUpdate by hand to see one step
 * alone. MoveController and Push gather motion during a frame; LateUpdate applies it and clears
 * it, so the sums must be read before that call.
 */
#include "game/fighting/Fighter.h"

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/ScalePunch.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PlaneCollider.h"
#include "game/fighting/Health.h"
#include "tests/support/RuntimeFixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Fendra::FightingSystem::Fighter;
using Fendra::FightingSystem::Health;
using Fendra::FightingSystem::States::Fighter_IdleState;

// The floor sits on this layer and the fighters' ground mask holds nothing else, so both must keep
// using the same constant for a landing to be noticed.
constexpr int GroundLayer = 8;

// A concrete fighter whose opponent is a plain pointer set by the test, and which logs its
// grounding callbacks.
class TestFighter final : public Fighter {
public:
    Fighter* opponent = nullptr;
    // One entry per callback in order, so a repeated report would show up as an extra element.
    std::vector<bool> groundings;

    Fighter* GetMyEnemy() override { return opponent; }

protected:
    void OnIsGroundedChanged(bool isGrounded) override { groundings.push_back(isGrounded); }
};

// Two fighters facing each other across a floor, a little above it.
class FighterTest : public Fendra::Testing::RuntimeFixture {
protected:
    // The defaults put the two 4 units apart on x and 1 unit up. The opponents are linked last
    // because each link needs the other fighter to exist.
    void Build(glm::vec3 leftAt = {-2.0f, 1.0f, 0.0f}, glm::vec3 rightAt = {2.0f, 1.0f, 0.0f}) {
        LoadScene("Arena", [&](Engine::Scene& scene) {
            Engine::GameObject& floor = scene.CreateGameObject("Floor");
            floor.SetLayer(GroundLayer);
            floor.AddComponent<Engine::PlaneCollider>();
            left = &MakeFighter(scene, "Left", leftAt);
            right = &MakeFighter(scene, "Right", rightAt);
            left->opponent = right;
            right->opponent = left;
        });
    }

    TestFighter& MakeFighter(Engine::Scene& scene, const char* name, glm::vec3 at) {
        Engine::GameObject& object = scene.CreateGameObject(name);
        object.GetTransform().SetPosition(at);
        // The 0.9 offset is half of 1.8, which puts the foot of the shape at the object's own
        // origin; a fighter at rest is therefore expected near y = 0.
        object.AddComponent<Engine::CharacterController>(0.4f, 1.8f, glm::vec3(0.0f, 0.9f, 0.0f));
        object.AddComponent<Health>();
        auto& idle = object.AddComponent<Fighter_IdleState>();
        auto& fighter = object.AddComponent<TestFighter>();
        // Wired inside the scene callback: the first test finds the idle state already current
        // when Build returns, before a frame has run.
        fighter.idleState = &idle;
        fighter.useGravity = true;
        fighter.groundLayer = Engine::LayerMask::Of({GroundLayer});
        return fighter;
    }

    TestFighter* left = nullptr;
    TestFighter* right = nullptr;
};

TEST_F(FighterTest, AFighterFallsLandsAndIsHeldToTheGround) {
    Build();
    EXPECT_EQ(left->StateMachine().CurrentState(), left->IdleState());
    float lastFall = 0.0f;
    int frames = 0;
    // The limit of 200 frames makes a fighter that never lands fail at the assertion below instead
    // of looping for ever.
    while (!left->IsGrounded() && frames++ < 200) {
        RunFrames(1);
        if (!left->IsGrounded()) {
            // The force is negative while falling. Starting from 0, the first airborne frame must
            // already be below zero and later ones lower still.
            EXPECT_LT(left->GravityForce().y, lastFall) << "the fall speeds up every frame in the air";
            lastFall = left->GravityForce().y;
        }
    }
    ASSERT_TRUE(left->IsGrounded());
    // On the ground the force is exactly -5, whatever speed the fall had reached.
    EXPECT_EQ(left->GravityForce(), glm::vec3(0.0f, -5.0f, 0.0f));
    RunFrames(120);
    EXPECT_NEAR(left->GetTransform().Position().y, 0.0f, 0.05f);
    EXPECT_EQ(left->groundings, std::vector<bool>{true}) << "a grounding that does not change is not told";
}

TEST_F(FighterTest, WithoutGravityTheFallNeverStarts) {
    Build();
    left->useGravity = false;
    // Compared with its own starting value, so the test does not depend on what that value is.
    const glm::vec3 before = left->GravityForce();
    RunFrames(10);
    EXPECT_EQ(left->GravityForce(), before);
}

TEST_F(FighterTest, FightersTurnToFaceEachOtherButNotWhenClose) {
    Build();
    left->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    RunFrames(120);
    const glm::vec3 towardsRight =
        glm::normalize(right->GetTransform().Position() - left->GetTransform().Position());
    // The dot product of two unit vectors is the cosine of the angle between them; 0.99 allows
    // about 8 degrees.
    EXPECT_GT(glm::dot(left->GetTransform().Forward(), towardsRight), 0.99f);

    // The offset leaves the two about 0.36 units apart, close enough for the turn to be skipped.
    // Update is called directly so that no movement of the frame can change that distance first.
    left->GetTransform().SetPosition(right->GetTransform().Position() + glm::vec3(0.3f, 0.0f, 0.2f));
    const glm::quat kept = left->GetTransform().Rotation();
    left->Update();
    EXPECT_EQ(left->GetTransform().Rotation(), kept);
}

TEST_F(FighterTest, ALongFrameCompletesTheTurnInsteadOfSwingingPastIt) {
    Build();
    left->GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    // The cap is raised to 1 second so that the half-second frame below reaches the fighter whole.
    // An overshooting turn would miss the 0.9999 limit, which allows less than one degree.
    runtime.Clock().maximumDeltaTime = 1.0f;
    RunFrames(1, 0.5);
    const glm::vec3 towardsRight =
        glm::normalize(right->GetTransform().Position() - left->GetTransform().Position());
    EXPECT_GT(glm::dot(left->GetTransform().Forward(), towardsRight), 0.9999f);
}

TEST_F(FighterTest, MovesAddUpWithinAFrameAndTheLastPushWins) {
    Build();
    RunFrames(90);
    left->MoveController({0.01f, 0.0f, 0.0f});
    left->MoveController({0.02f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(left->MovementsMotion().x, 0.03f);
    left->Push({0.0f, 0.0f, 6.0f});
    left->Push({0.0f, 0.0f, 3.0f});
    // Moves are distances and add up, 0.01 + 0.02 = 0.03. A push is a speed scaled by the frame
    // time, and the second replaces the first: 3, not 9.
    EXPECT_FLOAT_EQ(left->PushMotion().z, 3.0f * Engine::Time::DeltaTime());
    left->LateUpdate();
    EXPECT_EQ(left->MovementsMotion(), glm::vec3(0.0f));
    EXPECT_EQ(left->PushMotion(), glm::vec3(0.0f));
}

TEST_F(FighterTest, APushedFighterCannotWalkAgainstThePushFasterThanItIsPushed) {
    Build();
    RunFrames(90);
    const float startX = left->GetTransform().Position().x;
    // The walk of 0.5 is longer than one frame of the push, 6 / 60 = 0.1, so it is dropped whole,
    // even though it runs at a right angle to the push.
    left->MoveController({0.5f, 0.0f, 0.0f});
    left->Push({0.0f, 0.0f, 6.0f});
    left->LateUpdate();
    EXPECT_NEAR(left->GetTransform().Position().x, startX, 1e-3f) << "its own movement is dropped";
    EXPECT_GT(left->GetTransform().Position().z, 0.05f);
}

TEST_F(FighterTest, OnlyAStrictlyHigherPriorityPushesTheOther) {
    // They start 0.9 apart, so walking at 2 units per second for half a second is more than enough
    // to reach contact.
    Build({-0.5f, 0.0f, 0.0f}, {0.4f, 0.0f, 0.0f});
    RunFrames(30);
    const float rightStart = right->GetTransform().Position().x;
    for (int frame = 0; frame < 30; ++frame) {
        left->MoveController({2.0f * Engine::Time::DeltaTime(), 0.0f, 0.0f});
        RunFrames(1);
    }
    EXPECT_NEAR(right->GetTransform().Position().x, rightStart, 0.02f) << "equal priorities do not push";

    // From here left outranks right, and the same walk now has to move the other fighter.
    left->priority = 1;
    for (int frame = 0; frame < 60; ++frame) {
        left->MoveController({2.0f * Engine::Time::DeltaTime(), 0.0f, 0.0f});
        RunFrames(1);
    }
    EXPECT_GT(right->GetTransform().Position().x, rightStart + 0.3f);
    EXPECT_LT(left->GetTransform().Position().x, right->GetTransform().Position().x)
        << "never through each other";
}

TEST_F(FighterTest, OnlyAHitThatHurtsWithoutKillingPlaysTheDamageFeedback) {
    Build();
    auto& feedback = left->GetGameObject().AddComponent<Engine::FeedbackPlayer>();
    feedback.Add<Engine::ScalePunch>();
    left->damageFeedbacks = &feedback;
    struct Case {
        float amount;
        bool plays;
    };
    // The hits share one health that is never refilled, so the killing one has to come last. Stop
    // clears the feedback of the previous hit, so IsPlaying speaks for the current one.
    for (const Case& hit : {Case{0.0f, false}, Case{10.0f, true}, Case{1000.0f, false}}) {
        feedback.Stop();
        const auto result = left->Damage({.DamageAmount = hit.amount});
        EXPECT_EQ(feedback.IsPlaying(), hit.plays) << hit.amount;
        EXPECT_EQ(result.IsTargetDead, hit.amount >= 100.0f);
    }
    EXPECT_FALSE(left->IsAlive());
}

} // namespace
