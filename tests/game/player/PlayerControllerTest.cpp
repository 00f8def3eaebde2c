// The player's fighter as the game builds it: its creation from the upgrades and skins, its answer to
// hits and death, and its answer to the enemy's super punch.

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/UpgradeValue.h"
#include "game/player/PlayerAction.h"
#include "game/player/PlayerHand.h"
#include "game/player/states/Player_EnemyListener.h"
#include "game/ui/PerfectClick.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

namespace {

using Fendra::FightingSystem::DamageData;
using Vantor::Modules::GameLoop::States::GameStateType;

// SetUp does not build the scene, so each test calls Build itself and can first put saved values
// into the store. The helpers below use pointers that Build fills in, so they must not be called
// before it.
class PlayerControllerTest : public Fendra::Testing::PlayerFixture {
protected:
    // A hit as the enemy deals it.
    Fendra::FightingSystem::DamageResultData Hit(float amount) {
        DamageData hit;
        hit.DamageAmount = amount;
        hit.Source = &enemy->GetTransform();
        return player->Damage(hit);
    }
    GameStateType GameState() const { return game->GetCurrentGameState()->GetGameStateType(); }
};

TEST_F(PlayerControllerTest, CreationTakesTheUpgradesDressesBothHandsAndReadiesStatesAndActions) {
    // The levels have to be in the store before Build, because the player takes its maximum health
    // and stamina from them while it is created.
    store.SetInt("UpgradeValue_Store_KeyHealthPlayerMaxHealth", 2);
    store.SetInt("UpgradeValue_Store_KeyStaminaPlayerMaxStamina", 1);
    Build();
    EXPECT_EQ(player->HealthUpgradeValue()->CurrentLevel(), 2) << "the upgrades load their levels";
    EXPECT_FLOAT_EQ(player->GetHealth()->maxHealth, player->HealthUpgradeValue()->GetValue());
    EXPECT_FLOAT_EQ(player->GetHealth()->CurrentHealth(), player->HealthUpgradeValue()->GetValue());
    EXPECT_FLOAT_EQ(Stamina().maxStamina, 120.0f);
    EXPECT_FLOAT_EQ(Stamina().CurrentStamina(), 120.0f);

    ASSERT_NE(player->rightHand->Skin(), nullptr);
    ASSERT_NE(player->leftHand->Skin(), nullptr);
    EXPECT_EQ(player->rightHand->Skin()->Name(), "Classic") << "the free skin is worn";
    EXPECT_TRUE(player->leftHand->mirrored);

    EXPECT_EQ(Current(), player->IdleState());
    // A braced list in a range-based for needs a single element type, so each state pointer is
    // cast to the common base.
    for (Fendra::FightingSystem::States::Fighter_BaseState* state :
         {static_cast<Fendra::FightingSystem::States::Fighter_BaseState*>(player->AttackState()),
          static_cast<Fendra::FightingSystem::States::Fighter_BaseState*>(player->DodgeState()),
          static_cast<Fendra::FightingSystem::States::Fighter_BaseState*>(player->DamageState()),
          static_cast<Fendra::FightingSystem::States::Fighter_BaseState*>(player->DieState()),
          static_cast<Fendra::FightingSystem::States::Fighter_BaseState*>(player->PlayerEnemyListener())}) {
        EXPECT_EQ(state->Fighter(), player);
    }
    // The size is asserted first, since the loop below would pass without checking anything if the
    // list were empty.
    ASSERT_EQ(player->allActions.size(), 4u);
    for (Fendra::Player::PlayerAction* action : player->allActions) {
        // A controller and readiness together show that Setup has run: a new action has neither.
        EXPECT_EQ(action->PlayerController(), player);
        EXPECT_TRUE(action->CanPerform());
    }
}

TEST_F(PlayerControllerTest, RaisingHealthOrStaminaDuringPlayRefillsItToTheNewMaximumWhileEnabled) {
    Build();
    // At level 0 the maximum is 100, so this hit leaves 70. The upgrade to level 1 raises the
    // maximum to 120 and must fill health up to it, not merely add the 20.
    Hit(30.0f);
    Stamina().Use(50.0f);
    ASSERT_TRUE(player->HealthUpgradeValue()->Upgrade());
    EXPECT_FLOAT_EQ(player->GetHealth()->CurrentHealth(), 120.0f);
    ASSERT_TRUE(player->staminaUpgradeValue->Upgrade());
    EXPECT_FLOAT_EQ(Stamina().CurrentStamina(), 120.0f);

    player->SetEnabled(false);
    // Health still takes hits while the player is disabled: 120 - 30 = 90. The upgrade itself
    // succeeds as well, but nothing refills the health.
    Hit(30.0f);
    ASSERT_TRUE(player->HealthUpgradeValue()->Upgrade());
    EXPECT_FLOAT_EQ(player->GetHealth()->CurrentHealth(), 90.0f) << "a disabled player stops listening";
}

TEST_F(PlayerControllerTest, AHitThatHurtsPlaysTheDamageReactionAndADodgingPlayerCannotBeHit) {
    Fendra::Testing::TraceCapture trace;
    Build();
    Hit(10.0f);
    EXPECT_EQ(Current(), player->DamageState());
    EXPECT_TRUE(player->DamageState()->IsDamaging());
    EXPECT_TRUE(Playing("Player Damage"));
    EXPECT_TRUE(player->damageFeedbacks->IsPlaying());
    const auto taken = trace.Lines("damage_taken");
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0]["fighter"], "Player");
    EXPECT_EQ(taken[0]["amount"], 10.0);
    EXPECT_EQ(taken[0]["actual"], 10.0);
    EXPECT_EQ(taken[0]["health"], 90.0);
    EXPECT_EQ(taken[0]["dead"], false);

    // The damage state refuses to be left while its reaction runs, so even a direct request for
    // idle is turned down. RunToIdle then lets the reaction end by itself.
    EXPECT_EQ(player->ChangeState(player->IdleState()),
              Fendra::FightingSystem::Fighter::SetStateResultType::CanNotExitCurrentState);
    RunToIdle();
    EXPECT_TRUE(player->CanDamage());
    Dodge().DodgeLeft(false);
    // Checked without running a frame in between: the protection starts together with the dodge.
    EXPECT_FALSE(player->CanDamage());
}

TEST_F(PlayerControllerTest, AKillingHitGoesStraightToTheDieStateAndLosesTheGameOnce) {
    Build();
    // The game has to be started for the loss to be seen as a change from InGame to Lose.
    ASSERT_TRUE(game->StartGame());
    Hit(500.0f);
    EXPECT_EQ(Current(), player->DieState());
    EXPECT_TRUE(Playing("Player Die"));
    EXPECT_EQ(GameState(), GameStateType::InGame) << "the fall is seen before the loss";
    ASSERT_TRUE(RunUntil([&] { return GameState() == GameStateType::Lose; }));
    // The loss has already come; the extra frames give a late return to idle the time to show
    // itself.
    RunFrames(90);
    EXPECT_EQ(Current(), player->DieState()) << "the idle animation cannot bring a dead player back";
}

TEST_F(PlayerControllerTest, AKillingHitDuringTheDamageReactionTakesEffectWhenTheReactionEnds) {
    Fendra::Testing::TraceCapture trace;
    Build();
    ASSERT_TRUE(game->StartGame());
    // This hit leaves 60 of 100, so the player lives and the reaction starts. The next one kills:
    // IsAlive turns false at once, while the change of state has to wait.
    Hit(40.0f);
    ASSERT_TRUE(player->DamageState()->IsDamaging());
    Hit(500.0f);
    EXPECT_FALSE(player->IsAlive());
    EXPECT_EQ(Current(), player->DamageState()) << "the reaction is not cut short";
    EXPECT_EQ(GameState(), GameStateType::InGame);

    // RunUntil stops at the first frame on which the reaction is over, so the die state must have
    // been entered by then, with no idle frame in between.
    ASSERT_TRUE(RunUntil([&] { return !player->DamageState()->IsDamaging(); }));
    EXPECT_EQ(Current(), player->DieState());
    ASSERT_TRUE(RunUntil([&] { return GameState() == GameStateType::Lose; }));
    // Both the late death and the end of the reaction could report the loss; these frames would
    // let a second report appear in the trace.
    RunFrames(90);
    EXPECT_EQ(trace.Lines("game_state").size(), 2u) << "started and lost, once";
    EXPECT_EQ(Current(), player->DieState());
}

TEST_F(PlayerControllerTest, WithoutATimingBarASuperPunchIsAnsweredAsAMissAtOnce) {
    Build();
    std::vector<bool> continued;
    // Build was called without a timing bar, and the callback must run inside this very call, as
    // no frame is stepped before the checks.
    player->StartListeningForSuperPunch([&](bool value) { continued.push_back(value); },
                                        enemy->GetTransform());
    EXPECT_FALSE(player->IsListening());
    EXPECT_EQ(continued, std::vector<bool>{false});
}

// The enemy's super punch, answered through the timing bar.
class SuperPunchAnswerTest : public PlayerControllerTest {
protected:
    // The base SetUp comes first because it resets the shared resources and sets the save store
    // that Build relies on. The bar is added in the extra callback, after both fighters, and the
    // tests of this class find the scene already built.
    void SetUp() override {
        PlayerControllerTest::SetUp();
        Build([this](Engine::Scene& scene) {
            Engine::Canvas& canvas = AddCanvas(scene, "Timing Bar");
            Engine::GameObject& bar = canvas.GetGameObject().CreateChild("Bar");
            bar.UseTransform<Engine::RectTransform>();
            timingBar = &bar.AddComponent<Fendra::UI::PerfectClick>();
            timingBar->canvasGroup = &bar.AddComponent<Engine::CanvasGroup>();
            Engine::GameObject& area = bar.CreateChild("Area");
            timingBar->area = &area.UseTransform<Engine::RectTransform>();
            timingBar->fillImage = &area.CreateChild("Fill").AddComponent<Engine::Image>();
            timingBar->borderImage = &area.CreateChild("Border").AddComponent<Engine::Image>();
            timingBar->center = &area.CreateChild("Center").AddComponent<Engine::Image>();
        });
    }

    // Each attempt adds its answer to the same list, which is not cleared in between, so its size
    // tells how often the callback has run over all attempts.
    void Listen() {
        player->StartListeningForSuperPunch([this](bool value) { continued.push_back(value); },
                                            enemy->GetTransform());
    }

    // Set while the scene is built and pointing to a component in it, so it is valid only as long
    // as that scene is loaded.
    Fendra::UI::PerfectClick* timingBar = nullptr;
    std::vector<bool> continued;
};

TEST_F(SuperPunchAnswerTest, ATimedTapDodgesThenCountersWithAStunningPunchAndEndsTheListening) {
    ASSERT_TRUE(game->StartGame());
    Listen();
    EXPECT_TRUE(player->IsListening());
    EXPECT_TRUE(timingBar->IsWaiting());
    const float staminaBefore = Stamina().CurrentStamina();
    // Both conditions are needed: the bar must be at the right moment and also be accepting a
    // click.
    ASSERT_TRUE(RunUntil([&] { return timingBar->IsCorrect() && timingBar->CanClick(); }));
    Tap(OpenGround);
    EXPECT_EQ(Current(), player->DodgeState()) << "the tap serves the bar, which answers with a dodge";
    // The answer is false for a timed tap just as for a miss, so the value does not tell the two
    // apart; the dodge does. It comes when the dodge begins, while the listening goes on until the
    // counter-punch.
    EXPECT_EQ(continued, std::vector<bool>{false});
    EXPECT_TRUE(player->IsListening());
    EXPECT_TRUE(Attack().hitLayer.Contains(Fendra::Scenes::EnemyLayer));

    ASSERT_TRUE(RunUntil([&] { return !player->IsListening(); }));
    EXPECT_EQ(Current(), player->AttackState()) << "the dodge's end throws the counter-punch";
    // The list holds hits that reached the enemy's health, and the fixture sets its block chance
    // to 0, so the counter must arrive. Waiting for an entry also makes back() valid below.
    ASSERT_TRUE(RunUntil([&] { return !hits.empty(); }));
    EXPECT_TRUE(hits.back().Stun);
    // At least as much, rather than equal, leaves room for stamina that grows during the frames in
    // between.
    EXPECT_GE(Stamina().CurrentStamina(), staminaBefore) << "the counter costs nothing";
    EXPECT_EQ(continued.size(), 1u);
}

TEST_F(SuperPunchAnswerTest, TapsWhileListeningServeOnlyTheBar) {
    Fendra::Testing::TraceCapture trace;
    // This tap comes before the listening and does punch, which proves that the same tap at the
    // same place would otherwise attack. RunToIdle lets that punch finish so that it cannot blur
    // the checks after it.
    Tap(OpenGround);
    RunToIdle();
    Listen();
    // Tapped straight after Listen, before the bar has reached its right moment. The bar ignores
    // it and keeps waiting, and the player neither punches nor dodges.
    Tap(OpenGround);
    EXPECT_TRUE(timingBar->IsWaiting()) << "too early for the bar";
    EXPECT_EQ(trace.Lines("punch").size(), 1u) << "only the tap before the listening punched";
    EXPECT_EQ(Current(), player->IdleState());
}

TEST_F(SuperPunchAnswerTest,
       AMissedTimingEndsTheListeningAtOnceAndABarStillFadingOutShowsTheNextAttemptAfterIt) {
    ASSERT_TRUE(game->StartGame());
    Listen();
    // No tap is made, so the wait ends by itself and counts as a miss.
    ASSERT_TRUE(RunUntil([&] { return !timingBar->IsWaiting(); }));
    EXPECT_FALSE(player->IsListening());
    EXPECT_EQ(Current(), player->IdleState());
    EXPECT_EQ(continued, std::vector<bool>{false});

    // The second attempt starts while the bar is still fading out from the first. The player
    // listens at once although the bar is not yet waiting, so the two flags differ until the bar
    // is shown again.
    Listen();
    EXPECT_TRUE(player->IsListening()) << "the attempt waits for the bar";
    EXPECT_FALSE(timingBar->IsWaiting());
    ASSERT_TRUE(RunUntil([&] { return timingBar->IsWaiting(); })) << "shown once the fade-out is over";
    // Still the one answer from the first attempt: the queued attempt must not be answered before
    // its bar has been shown and missed.
    EXPECT_EQ(continued, std::vector<bool>{false});
    ASSERT_TRUE(RunUntil([&] { return !timingBar->IsWaiting(); }));
    EXPECT_FALSE(player->IsListening());
    EXPECT_EQ(continued, (std::vector<bool>{false, false})) << "one answer for each attempt";
}

} // namespace
