// The fighters' animator controllers carry every state and parameter the fight code names, and their
// punches report the impact to the fighter's object.

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Checks the link by name between the fight code and the animator controllers, first in the loaded
// assets and then in a running scene. Each ControllerNames entry pairs an asset with states and
// parameters to look up in it by hash. The second part plays one punch on an object that has only
// an animator and a listener added, and records the messages the animation sends to that object.
struct ControllerNames {
    const char* asset;
    std::vector<const char*> states;
    std::vector<const char*> parameters;
};

TEST(FighterAnimatorAssetTest, EachControllerHasTheNamesTheFightUses) {
    const ControllerNames controllers[] = {
        {"PlayerAnimator",
         {"Player Idle", "Player Damage", "Player Die", "Punch Right", "Punch Left", "Dodge Left",
          "Dodge Right"},
         {"AttackSpeed", "DodgeSpeed", "X", "Z", "IsGrounded"}},
        {"EnemyAnimator",
         {"Punch Right", "Punch Left", "SuperPunch"},
         {"SuperPunch", "Block", "Stunning", "X", "Z", "IsGrounded"}},
    };
    // Dropping what earlier tests loaded makes the controllers come from their files here, and the
    // same call at the end leaves nothing behind for the next test.
    Engine::Resources::UnloadAll();
    for (const ControllerNames& names : controllers) {
        SCOPED_TRACE(names.asset);
        const auto* controller = Engine::Resources::Load<Engine::AnimatorController>(names.asset);
        ASSERT_NE(controller, nullptr);
        for (const char* state : names.states) {
            // The lookup gives an index, so 0 is a valid find and only a negative number means
            // that the name is missing.
            EXPECT_GE(controller->FindState(Engine::Animator::StringToHash(state)), 0) << state;
        }
        for (const char* parameter : names.parameters) {
            EXPECT_GE(controller->FindParameter(Engine::Animator::StringToHash(parameter)), 0) << parameter;
        }
    }
    Engine::Resources::UnloadAll();
}

class PunchEventTest : public Fendra::Testing::RuntimeFixture {};

TEST_F(PunchEventTest, APunchReportsItsImpactOnceAndReturnsToIdle) {
    Engine::Animator* animator = nullptr;
    std::vector<std::string> heard;
    LoadScene("Fight", [&](Engine::Scene& scene) {
        Engine::GameObject& player = scene.CreateGameObject("Player");
        animator = &player.AddComponent<Engine::Animator>(
            Engine::Resources::Load<Engine::AnimatorController>("PlayerAnimator"));
        // A plain component is enough to hear the events. It registers for both hands, so a punch
        // that reports the wrong one is caught too.
        auto& listener = player.AddComponent<Engine::Component>();
        for (const char* message :
             {"OnPunchHitRightHandAnimationEvent", "OnPunchHitLeftHandAnimationEvent"}) {
            // The message is captured by value because the loop variable changes with each pass,
            // while heard is shared by reference and outlives the handlers' use in this test.
            listener.RegisterMessage(message,
                                     [&heard, message](const std::any&) { heard.emplace_back(message); });
        }
    });
    animator->SetFloat("AttackSpeed", 1.6f);
    animator->Play("Punch Right");
    // Sixty frames cover the whole punch and the way back to idle, so an impact sent twice would
    // leave a second entry in heard.
    RunFrames(60);
    EXPECT_EQ(heard, std::vector<std::string>{"OnPunchHitRightHandAnimationEvent"});
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Player Idle"));
}

} // namespace
