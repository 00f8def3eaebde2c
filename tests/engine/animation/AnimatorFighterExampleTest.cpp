// The example controller beside these tests, played the way a fighter would play it.

#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "tests/engine/animation/AnimatorTestSupport.h"
#include "tests/support/SourceTree.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace {

using Fendra::Testing::HookJournal;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Loads the controller from the test data folder and gives it a small body with the bones it
// poses, so the asset, its events, its hooks and its transitions are tried together. Time moves in
// whole frames through RunFrames.
class AnimatorFighterExampleTest : public Fendra::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        Engine::Resources::SetRoot(Fendra::Testing::SourceTree() / "tests/engine/animation/data");
        fighter = Engine::Resources::Load<Engine::AnimatorController>("FighterController");
        // A fatal failure here leaves SetUp and keeps the test body from running, so nothing below
        // works with a null controller.
        ASSERT_NE(fighter, nullptr);
        LoadScene("Arena", [this](Engine::Scene& scene) {
            object = &scene.CreateGameObject("Kara");
            // The tests reach these children by index: 0 is the torso and 2 the right hand, so
            // changing the order changes which bone they check.
            for (const char* bone : {"Torso", "HandLeft", "HandRight"}) object->CreateChild(bone);
            object->GetChild(0).CreateChild("Head");
        });
        for (const std::string name : {"Swing", "Hit", "Invulnerable"}) {
            object->AddComponent<Engine::Component>().RegisterMessage(
                name, [this, name](const std::any& argument) {
                    messages.push_back(Fendra::Testing::DescribeMessage(name, argument));
                });
        }
        animator = &object->AddComponent<Engine::Animator>(fighter);
    }

    // The Animator was built with a controller that Resources loaded, so the assets are unloaded
    // only after the base teardown.
    void TearDown() override {
        RuntimeFixture::TearDown();
        Engine::Resources::UnloadAll();
    }

    // The state info can be compared with a name but is not asked for one here, so each of the
    // controller's states is tried in turn. The result is empty if none matches. During a blend
    // this is the state being left.
    std::string Current() const {
        const Engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        for (const Engine::AnimatorState& state : fighter->States()) {
            if (info.IsName(state.name)) return state.name;
        }
        return "";
    }

    Engine::CaptureLogSink log;
    const Engine::AnimatorController* fighter = nullptr;
    Engine::GameObject* object = nullptr;
    Engine::Animator* animator = nullptr;
    std::vector<std::string> messages;
};

TEST_F(AnimatorFighterExampleTest, APunchSwingsHitsAndBlendsBackToIdleWhileItsAttackHookListens) {
    std::vector<std::string> hooks;
    HookJournal& attack = object->AddComponent<HookJournal>(hooks, *fighter, false);
    // The hook is attached by the name the controller's states list, not by a state's name. The
    // journal leaves out updates, so only entries and exits appear in `hooks`.
    animator->AddNamedHook("EnemyAttackAnimation", attack, attack);
    RunFrames(6);
    animator->SetTrigger("Punch");
    // One frame is enough for the trigger to start the blend. The punch is still the next state,
    // yet its hook has already heard the entry.
    RunFrames(1);
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Punch Right"));
    EXPECT_THAT(hooks, ElementsAre("enter Punch Right"));

    RunFrames(31);
    EXPECT_THAT(messages, ElementsAre("Swing(right)", "Hit(10)"));
    EXPECT_EQ(Current(), "Punch Right");
    EXPECT_TRUE(animator->IsInTransition(0)) << "blending back to Idle from the punch's end";
    // The exit is heard only once the blend back to Idle has run out, which is why it was not
    // expected before these frames.
    RunFrames(15);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_THAT(hooks, ElementsAre("enter Punch Right", "exit Punch Right"));
    const glm::vec3 hand = object->GetChild(2).GetTransform().LocalPosition();
    EXPECT_NEAR(hand.z, 0.2f, 1e-4f) << "the right hand is back in its guard";
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(AnimatorFighterExampleTest, ADodgeCutsInFromAnyStateAtItsOwnSpeed) {
    animator->SetBool("Guarding", true);
    RunFrames(20);
    EXPECT_EQ(Current(), "Block");
    animator->SetFloat("DodgeSpeed", 2.0f);
    animator->SetTrigger("Dodge");
    RunFrames(9);
    EXPECT_EQ(Current(), "Dodge");
    EXPECT_THAT(messages, ElementsAre("Invulnerable(1)"));
    EXPECT_LT(object->GetChild(0).GetTransform().LocalPosition().x, -0.1f) << "the torso leans aside";
    // With Guarding lowered during the dodge, the fighter is expected to settle in Idle and not in
    // the Block it came from.
    animator->SetBool("Guarding", false);
    RunFrames(30);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_THAT(log.Lines(), IsEmpty());
}

} // namespace
