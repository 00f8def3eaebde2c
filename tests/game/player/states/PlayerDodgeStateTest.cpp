// The player's dodges and the animation-state hooks that end punches and dodges: a dodge is refused
// during a punch unless forced, and the escape dodge's completion callback runs exactly once when the
// dodge ends, whether the animator blends into idle or switches to it.

#include "engine/animation/AnimatorController.h"
#include "engine/assets/JsonFile.h"
#include "game/player/DodgeAction.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>

namespace {

class PlayerDodgeStateTest : public Fendra::Testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Build();
        RunFrames(30);
    }
    // The callback writes to the fixture rather than to a local, so it stays valid however late in
    // the test it runs.
    std::function<void()> Count() {
        return [this] { ++completions; };
    }
    int completions = 0;
};

TEST_F(PlayerDodgeStateTest, AButtonDodgeIsRefusedDuringAPunchAndWhileDodgingButAForcedOneIsNot) {
    Fendra::Testing::TraceCapture trace;
    Attack().AttackAuto(false);
    Dodge().DodgeLeft(false);
    EXPECT_EQ(Current(), player->AttackState());
    // The cool-down belongs to a dodge that starts, not to the request.
    EXPECT_TRUE(Dodge().dodgeLeft->CanPerform()) << "a refused dodge starts no cool-down";

    // Forcing breaks into the running punch, and the dodge then cools down like any other.
    Dodge().DodgeLeft(true);
    EXPECT_EQ(Current(), player->DodgeState());
    EXPECT_TRUE(Playing("Dodge Left"));
    EXPECT_FALSE(Dodge().dodgeLeft->CanPerform());
    // Forcing does not break into a dodge already under way. The left clip plays on and the right
    // dodge keeps its readiness.
    Dodge().DodgeRight(true);
    EXPECT_TRUE(Playing("Dodge Left")) << "already dodging";
    EXPECT_TRUE(Dodge().dodgeRight->CanPerform());

    RunToIdle();
    const auto dodges = trace.Lines("dodge");
    // Of the three calls only the forced left one started a dodge.
    ASSERT_EQ(dodges.size(), 1u);
    EXPECT_EQ(dodges[0]["direction"], "Left");
    EXPECT_EQ(dodges[0]["forced"], true);
    // Dodges asked for by direction play at speed 1; the escape dodge in the next test plays at
    // 1.5.
    EXPECT_EQ(PlayerAnimator().GetFloat("DodgeSpeed"), 1.0f);
}

TEST_F(PlayerDodgeStateTest, AnEscapeDodgeRunsItsCallbackOnceWhenItEndsAndTheCounterPunchPlaysOn) {
    // The game's controller blends out of a dodge, which tells the idle animation's entry before the
    // dodge's exit; a controller that switches at once tells them the other way round.
    nlohmann::json switching;
    ASSERT_TRUE(
        Engine::ReadJsonFile(Engine::Resources::DefaultRoot() / "animation/PlayerAnimator.json", switching));
    // The loop variable is a reference, so the durations change in the loaded data itself. A
    // duration of 0 turns each blend into an immediate switch.
    for (nlohmann::json& transition : switching["transitions"]) transition["duration"] = 0;
    // Held here because the animator is handed a plain pointer; it has to stay alive through the
    // loop.
    const std::unique_ptr<Engine::AnimatorController> switchingController =
        Engine::AnimatorController::FromJson("Switching", switching);

    for (const Engine::AnimatorController* controller :
         {PlayerAnimator().Controller(),
          static_cast<const Engine::AnimatorController*>(switchingController.get())}) {
        SCOPED_TRACE(controller->Name());
        PlayerAnimator().SetController(controller);
        RunToIdle();
        // Clears what the first controller's round left behind, so each round is counted on its
        // own.
        completions = 0;
        hits.clear();
        // The callback starts a punch from inside the end of the dodge, so the player goes from
        // dodging straight to attacking.
        Dodge().RandomDodge([this] {
            ++completions;
            Attack().AttackAuto(true);
        });
        EXPECT_EQ(Current(), player->DodgeState());
        EXPECT_EQ(PlayerAnimator().GetFloat("DodgeSpeed"), 1.5f) << "an escape dodge plays faster";
        ASSERT_TRUE(RunUntil([&] { return Current() != player->DodgeState(); }));
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Current(), player->AttackState());
        // The idle animation's entry normally marks a punch as over. In either order of the two
        // hooks, it must not do so to the counter-punch that has just begun.
        EXPECT_TRUE(Attack().IsAnimating());
        ASSERT_TRUE(RunUntil([&] { return !hits.empty(); }));
        // The counter is a forced punch, and forced punches stun.
        EXPECT_TRUE(hits[0].Stun);
        RunToIdle();
        // Going back to idle after the counter must not run the callback a second time.
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(PlayerDodgeStateTest, ACallbackStoredByADodgeThatCouldNotStartRunsWhenTheNextDodgeEnds) {
    enemy->SetEnabled(false);
    Fendra::FightingSystem::DamageData hit;
    hit.DamageAmount = 5.0f;
    player->Damage(hit);
    ASSERT_TRUE(player->DamageState()->IsDamaging());
    // The player is taking damage, so no dodge starts, but the callback is kept.
    Dodge().RandomDodge(Count());
    EXPECT_EQ(Current(), player->DamageState());
    RunToIdle();
    // Coming back from the damage state does not count as the end of a dodge.
    EXPECT_EQ(completions, 0);

    // This dodge brings no callback of its own. The stored one belongs to whichever dodge ends
    // next, not to the request that supplied it.
    Dodge().DodgeRight(false);
    RunToIdle();
    EXPECT_EQ(completions, 1);
}

TEST_F(PlayerDodgeStateTest, ADodgeAnimationEndingAfterThePlayerIsBackInIdleRunsNoCallback) {
    Dodge().RandomDodge(Count());
    // The state changes at once while the dodge clip plays on, so when the clip ends the player is
    // no longer dodging and the ending is ignored.
    player->ChangeState(player->IdleState());
    RunToIdle();
    EXPECT_EQ(completions, 0);
}

TEST_F(PlayerDodgeStateTest, APunchAnimationMarksItsStartAndTheIdleAnimationItsEndWhateverTheState) {
    // Playing the clip directly leaves the state machine alone, so the mark can only come from the
    // animation's own hook.
    PlayerAnimator().Play("Punch Right");
    EXPECT_TRUE(Attack().IsAnimating()) << "even though the attack state is not current";
    RunToIdle();
    EXPECT_FALSE(Attack().IsAnimating());

    player->ChangeState(player->DieState());
    // The idle clip's hook ends punches and dodges but does not bring a dead player back to idle.
    PlayerAnimator().Play("Player Idle");
    RunFrames(2);
    EXPECT_EQ(Current(), player->DieState());
}

} // namespace
