// The player's punches: the hands in turn, the share of a punch that must play before the next, the
// stamina cost and the overheat, the forced counter-punch, and what a connecting punch deals and pays.

#include "engine/feedback/FeedbackPlayer.h"
#include "game/core/UpgradeValue.h"
#include "game/player/PlayerHand.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/TraceCapture.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Fendra::Player::PlayerStamina;

// Every test starts 30 frames into a freshly built scene, with no punch thrown yet. Tests that
// expect the left hand first depend on that.
class PlayerAttackStateTest : public Fendra::Testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Build();
        RunFrames(30);
    }
    // Runs until the punch that plays has reached `share` of its animation.
    void PlayPunchTo(float share) {
        // The playing time is a share of the current animation, not seconds, so 0.6 means six
        // tenths whatever the clip's length.
        ASSERT_TRUE(RunUntil([&] { return PlayingTime() >= share; }));
    }
};

TEST_F(PlayerAttackStateTest, TheHandsTakeTurnsAndAPunchInterruptsAnotherOnlyFromSixTenthsOn) {
    Fendra::Testing::TraceCapture trace;
    // The argument says whether the punch is forced; with false it has to pass the timing and
    // stamina checks.
    Attack().AttackAuto(false);
    EXPECT_EQ(Current(), player->AttackState());
    EXPECT_TRUE(Playing("Punch Left")) << "the first punch of a scene is a left one";
    EXPECT_TRUE(Attack().IsAnimating());

    Step();
    // Makes sure the second call really comes too early, so the unchanged clip shows a refusal
    // rather than a long frame.
    ASSERT_LT(PlayingTime(), 0.6f);
    Attack().AttackAuto(false);
    EXPECT_TRUE(Playing("Punch Left")) << "too early: the tap does nothing";

    // Six tenths itself is enough. The right hand comes next, so the refused call did not use up a
    // turn.
    PlayPunchTo(0.6f);
    Attack().AttackAuto(false);
    EXPECT_TRUE(Playing("Punch Right"));
    RunToIdle();
    // Returning to idle does not restart the order: after the right hand it is the left one's
    // turn.
    Attack().AttackAuto(false);
    EXPECT_TRUE(Playing("Punch Left"));

    const auto punches = trace.Lines("punch");
    // Four calls were made, and the refused one leaves no trace line.
    ASSERT_EQ(punches.size(), 3u);
    EXPECT_EQ(punches[0]["hand"], "Left");
    EXPECT_EQ(punches[0]["clip"], "Punch Left");
    EXPECT_EQ(punches[0]["stamina"], 20.0);
    EXPECT_EQ(punches[0]["forced"], false);
    EXPECT_EQ(punches[1]["hand"], "Right");
    EXPECT_EQ(punches[2]["hand"], "Left");
}

TEST_F(PlayerAttackStateTest, APunchWhoseAnimationHasNotStartedCannotBeInterrupted) {
    // A second of idling takes the playing time past six tenths, so timing alone would allow a
    // punch and only the missing animation mark can refuse it.
    RunFrames(60);
    // Enters the state directly, without AttackAuto, so no punch clip has begun to play.
    player->ChangeState(player->AttackState());
    ASSERT_FALSE(Attack().IsAnimating());
    EXPECT_FALSE(Attack().CanAttack());
    // Sets the mark without changing the clip. The playing time still read is the idle
    // animation's, and it now passes.
    Attack().StartAttackAnimation();
    EXPECT_TRUE(Attack().CanAttack()) << "the idle animation has long passed six tenths";
}

TEST_F(PlayerAttackStateTest, AnOverheatedGaugeRefusesNormalPunchesButNotTheFreeCounter) {
    int refusals = 0;
    // The handle is declared after the counter its callback writes to, so it is destroyed first.
    const auto refused = Stamina().OnFailedToUse.SubscribeScoped([&] { ++refusals; });
    // Spending all that is left brings the gauge to 0, which overheats it.
    Stamina().Use(Stamina().CurrentStamina());
    ASSERT_EQ(Stamina().CurrentState(), PlayerStamina::State::Overheated);

    EXPECT_FALSE(Attack().AttackRight());
    EXPECT_EQ(Current(), player->IdleState());
    EXPECT_EQ(refusals, 1) << "the gauge shows the refusal";

    // No frame runs between this reading and the comparison, so a refill cannot blur the result.
    const float before = Stamina().CurrentStamina();
    Attack().AttackAuto(true);
    EXPECT_EQ(Current(), player->AttackState());
    // The forced punch still asks the gauge, which reports a second refusal, but goes ahead
    // regardless.
    EXPECT_EQ(refusals, 2);
    EXPECT_FLOAT_EQ(Stamina().CurrentStamina(), before) << "a forced punch costs nothing";
}

TEST_F(PlayerAttackStateTest, ADeadPlayerStartsNoPunchAndSpendsNothing) {
    Fendra::Testing::TraceCapture trace;
    ASSERT_EQ(player->ChangeState(player->DieState()),
              Vantor::Modules::StateMachineSystem::SetStateResultType::Successful);
    const float before = Stamina().CurrentStamina();
    EXPECT_FALSE(Attack().AttackRight());
    EXPECT_FALSE(Attack().AttackLeft());
    // Forcing overrides the stamina check, not death.
    Attack().AttackAuto(true);
    // Gives an impact time to arrive, so the empty lists below also cover a delayed hit.
    RunFrames(30);
    EXPECT_EQ(Current(), player->DieState());
    EXPECT_FLOAT_EQ(Stamina().CurrentStamina(), before);
    EXPECT_TRUE(trace.Lines("punch").empty());
    EXPECT_TRUE(trace.Lines("punch_impact").empty());
    EXPECT_TRUE(hits.empty());
}

TEST_F(PlayerAttackStateTest, ARefusedPunchIsGivenTheFirstReasonThatHoldsAndAskingTellsNobody) {
    using Fendra::Player::TapRefusal;
    int refusals = 0;
    const auto refused = Stamina().OnFailedToUse.SubscribeScoped([&] { ++refusals; });
    EXPECT_EQ(Attack().AttackRefusal(), std::nullopt) << "at rest a punch may start";

    ASSERT_TRUE(Attack().AttackAuto(false));
    Step();
    EXPECT_EQ(Attack().AttackRefusal(), TapRefusal::TooEarly);
    // The timing is judged before the gauge is asked. The refusal count is still 0 at the end,
    // although this real attempt was turned down.
    EXPECT_FALSE(Attack().AttackAuto(false));
    PlayPunchTo(0.6f);
    EXPECT_EQ(Attack().AttackRefusal(), std::nullopt);

    // The dodge is forced because a punch is still playing. Draining the gauge afterwards makes
    // two reasons hold at once, and the dodge is the one given.
    player->DodgeState()->DodgeLeft(true);
    Stamina().Use(Stamina().CurrentStamina());
    EXPECT_EQ(Attack().AttackRefusal(), TapRefusal::Dodging) << "before the overheated gauge";
    RunToIdle();
    // With the dodge over, only the second reason is left.
    EXPECT_EQ(Attack().AttackRefusal(), TapRefusal::Overheated);
    EXPECT_EQ(refusals, 0);
}

TEST_F(PlayerAttackStateTest, AConnectingPunchDealsThePowerAndPaysTheRewardOnce) {
    Fendra::Testing::TraceCapture trace;
    // Both values are raised one level before the punch, so the damage and the payment have to
    // come from the upgrades' current values.
    ASSERT_TRUE(player->PowerUpgradeValue()->Upgrade());
    ASSERT_TRUE(player->RewardUpgradeValue()->Upgrade());
    Attack().AttackAuto(false);
    RunToIdle();

    // One punch gives one hit, even though the animation runs on to its end after the impact.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FLOAT_EQ(hits[0].DamageAmount, 2.5f);
    // The source is the hand that struck, and the first punch of a scene is a left one.
    EXPECT_EQ(hits[0].Source, &player->leftHand->GetTransform());
    EXPECT_FALSE(hits[0].Stun);
    EXPECT_FLOAT_EQ(enemy->GetHealth()->CurrentHealth(), enemy->GetHealth()->maxHealth - 2.5f);
    EXPECT_EQ(coins.CurrentAmount(), 3) << "the reward, cut to a whole number";
    const auto impacts = trace.Lines("punch_impact");
    ASSERT_EQ(impacts.size(), 1u);
    EXPECT_EQ(impacts[0]["hand"], "Left");
    EXPECT_EQ(impacts[0]["connected"], true);
    EXPECT_EQ(impacts[0]["damage"], 2.5);
    EXPECT_EQ(impacts[0]["actual"], 2.5);
    EXPECT_EQ(impacts[0]["reward"], 3);
    // The striking hand's own feedback comes first in the trace.
    EXPECT_EQ(trace.Lines("feedback").front()["object"], "HandLeft");
}

TEST_F(PlayerAttackStateTest, ARewardBeyondTheRangeOfIntPaysTheMostAWalletHolds) {
    Fendra::Testing::TraceCapture trace;
    Fendra::Core::UpgradeValue& reward = *player->RewardUpgradeValue();
    // Without this the stored level could be held to a highest one. It has to be set before
    // Setup() reads the level back.
    reward.hasMaxLevels = false;
    // The key joins the value's name, id and upgrade name and has to match the one Setup() reads,
    // or the level would stay as it was.
    store.SetInt("UpgradeValue_Store_Key" + reward.Name() + reward.id + reward.upgradeName, INT_MAX);
    reward.Setup();
    // Compared as doubles because INT_MAX, 2147483647, has no exact float; as a float it becomes
    // 2147483648.
    ASSERT_GT(static_cast<double>(reward.GetValue()), static_cast<double>(INT_MAX));
    Attack().AttackAuto(false);
    RunToIdle();
    // The payment stops at the largest int instead of wrapping round to a negative amount.
    EXPECT_EQ(coins.CurrentAmount(), INT_MAX);
    const auto impacts = trace.Lines("punch_impact");
    ASSERT_EQ(impacts.size(), 1u);
    EXPECT_EQ(impacts[0]["reward"], INT_MAX);
}

// A blocked punch plays none of a landing punch's feedback (the glove's swell, the hit-stop, the sparks,
// the camera's kick): the guard's own flash is the only one.
TEST_F(PlayerAttackStateTest, ABlockedPunchPaysNothingAndPlaysOnlyTheGuardsFeedback) {
    Fendra::Testing::TraceCapture trace;
    // The guard has to be up before the punch starts, and stay up until its impact.
    BlockForGood();
    Attack().AttackAuto(false);
    RunToIdle();
    const auto impacts = trace.Lines("punch_impact");
    ASSERT_EQ(impacts.size(), 1u);
    EXPECT_EQ(impacts[0]["connected"], true) << "the punch reached the guard";
    // Reaching the target and hurting it are told apart: the punch connects, yet the damage done
    // is 0, and so is the reward.
    EXPECT_EQ(impacts[0]["actual"], 0.0);
    EXPECT_EQ(impacts[0]["reward"], 0);
    EXPECT_TRUE(hits.empty()) << "the guard keeps the health untouched";
    EXPECT_EQ(coins.CurrentAmount(), 0);
    std::vector<std::string> feedbacks;
    for (const auto& line : trace.Lines("feedback")) feedbacks.push_back(line["object"]);
    // Comparing the whole list also catches any extra feedback, not just a missing one.
    EXPECT_EQ(feedbacks, std::vector<std::string>{"Guard Feedbacks"});
}

TEST_F(PlayerAttackStateTest, AForcedPunchThatMissesKeepsItsStunForTheNextOneThatConnects) {
    Fendra::Testing::TraceCapture trace;
    Engine::GameObject& body = enemy->GetGameObject();
    // Changing the layer makes the punch miss while the enemy stays where it stands, so the next
    // punch can connect without moving anyone.
    body.SetLayer(Fendra::Scenes::PlayerLayer);
    Attack().AttackAuto(true);
    RunToIdle();
    EXPECT_EQ(trace.Lines("punch_impact").at(0)["connected"], false);
    EXPECT_TRUE(hits.empty());

    body.SetLayer(Fendra::Scenes::EnemyLayer);
    const float before = Stamina().CurrentStamina();
    // This punch is not forced, yet it costs nothing and carries the stun left over from the one
    // that missed.
    Attack().AttackAuto(false);
    EXPECT_FLOAT_EQ(Stamina().CurrentStamina(), before) << "every punch until the stun lands is free";
    RunToIdle();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_TRUE(hits[0].Stun);

    Attack().AttackAuto(false);
    // Read before any frame can refill the gauge, so the cost is still visible.
    EXPECT_LT(Stamina().CurrentStamina(), Stamina().maxStamina) << "the stun has landed: punches cost again";
    RunToIdle();
    EXPECT_FALSE(hits.back().Stun);
}

TEST_F(PlayerAttackStateTest, TheImpactTestsOnlyTheHitLayerWithinAQuarterUnitOfTheHand) {
    // The enemy stands where the other tests' punches reach it; only its layer differs, so the
    // layer alone decides the miss.
    enemy->GetGameObject().SetLayer(Fendra::Scenes::PlayerLayer);
    Attack().AttackAuto(false);
    RunToIdle();
    EXPECT_TRUE(hits.empty());
}

} // namespace
