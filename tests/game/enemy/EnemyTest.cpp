// The enemy's damage handling, level scaling, skin and death, in the game's own build of it.

#include "engine/animation/AimRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ragdoll/Ragdoll.h"
#include "engine/render/DamageNumbers.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemy/EnemyBodyRenderer.h"
#include "game/enemy/EnemyBodySkins.h"
#include "game/enemy/EnemyDizzyEffect.h"
#include "game/enemy/EnemyFace.h"
#include "game/fighting/Health.h"
#include "tests/game/enemy/EnemyFixture.h"

#include <climits>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

// Plays hits against the enemy in a built scene and reads the outcome from its state, its health,
// the damage numbers and the trace. SetUp builds the scene and runs one frame, so each test begins
// with a fresh enemy. Hit applies damage at once, and its result and the new state can be checked
// straight away, while timed effects such as the end of a block or stun, the face and the win need
// frames to pass. Tests that depend on chance set blockChance to 0 or 1 first.
class EnemyTest : public Fendra::Testing::EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        Build();
        Step();
    }
    // Counts over the whole trace of the test, so a second win would still be seen long after the
    // first. Each comparison adds 1 or 0.
    std::size_t Wins() const {
        std::size_t wins = 0;
        for (const auto& line : trace.Lines("game_state")) wins += line["state"] == "GameState_WinGame";
        return wins;
    }
};

// Levels 1, 3 and 4 are played by the end-to-end fights; here there is no levels manager.
TEST_F(EnemyTest, WithoutALevelTheEnemyHasTheStartHealthAndDamage) {
    EXPECT_EQ(enemy->CurrentLevelIndex(), 0);
    EXPECT_FLOAT_EQ(enemy->GetHealth()->maxHealth, 65.0f);
    EXPECT_FLOAT_EQ(enemy->GetHealth()->CurrentHealth(), 65.0f);
    EXPECT_EQ(enemy->GetDamageAmount(), 5);
}

TEST_F(EnemyTest, EveryLevelsEnemyIsAliveAndAtLeastAsStrongAsTheLevelBefore) {
    // Health wraps from level 536,870,906 and damage from 715,827,882 when made in int.
    const int levels[] = {1,         2,         536870905, 536870906,   536870907,
                          715827881, 715827882, 715827883, INT_MAX - 1, INT_MAX};
    float health = 0.0f;
    int damage = 0;
    for (const int level : levels) {
        SCOPED_TRACE(level);
        // The levels are in rising order and each is held against the one before. Equal values are
        // allowed, because damage stops at INT_MAX and a float this large cannot tell neighbouring
        // levels apart.
        EXPECT_GE(enemy->MaxHealthAtLevel(level), health);
        EXPECT_GE(enemy->DamageAmountAtLevel(level), damage);
        health = enemy->MaxHealthAtLevel(level);
        damage = enemy->DamageAmountAtLevel(level);
        EXPECT_GT(health, 0.0f);
        EXPECT_GT(damage, 0);
    }
    EXPECT_EQ(enemy->DamageAmountAtLevel(INT_MAX), INT_MAX);
}

// A blocked hit reads apart from one that lands: no number, and the guard flashes instead.
TEST_F(EnemyTest, AHitTakesHealthShowsItsNumberAndABlockedOneTakesNothingAndFlashesTheGuard) {
    Engine::GameObject* shield = enemy->GetGameObject().FindDescendant("Guard Shield");
    ASSERT_NE(shield, nullptr);
    // The count covers the whole test so far, so it reads 0 after the hits that land and 1 after
    // the first blocked one.
    const auto guardFlashes = [&] {
        std::size_t flashes = 0;
        for (const auto& line : trace.Lines("feedback")) flashes += line["object"] == "Guard Feedbacks";
        return flashes;
    };
    // A chance of 0 keeps this hit from starting a block, and the 1 set further down makes the
    // next hit certain to start one.
    enemy->blockState->blockChance = 0.0f;
    const auto first = Hit(4.0f);
    EXPECT_FLOAT_EQ(first.ActualDamageAmount, 4.0f);
    ASSERT_EQ(NumbersShown(), 1u);
    EXPECT_EQ(damageNumbers->Numbers()[0].text, "4");

    enemy->blockState->blockChance = 1.0f;
    Hit(1.0f);
    EXPECT_EQ(EnemyState(), enemy->BlockState()) << "the block protects from the next hits";
    // The start health of 65 less 4 and then 1 leaves 60, so the hit that sets off the block is
    // still paid for in full.
    EXPECT_FLOAT_EQ(enemy->GetHealth()->CurrentHealth(), 60.0f) << "not from the one that started it";
    EXPECT_EQ(guardFlashes(), 0u) << "hits that hurt do not flash the guard";
    EXPECT_FALSE(shield->ActiveSelf());
    // Numbers from the earlier hits may still be on show, so the blocked hit is judged by the
    // count not changing, not by a count of zero.
    const std::size_t shown = NumbersShown();
    const auto blocked = Hit(5.0f);
    EXPECT_FLOAT_EQ(blocked.ActualDamageAmount, 0.0f);
    EXPECT_FALSE(blocked.IsTargetDead);
    EXPECT_FLOAT_EQ(enemy->GetHealth()->CurrentHealth(), 60.0f);
    EXPECT_EQ(NumbersShown(), shown);
    EXPECT_EQ(guardFlashes(), 1u);
    EXPECT_TRUE(shield->ActiveSelf());
    constexpr int FlashFrames = 30;
    RunFrames(FlashFrames);
    EXPECT_FALSE(shield->ActiveSelf()) << "a flash, over within half a second";
    EXPECT_EQ(Hit(50.0f, true).ActualDamageAmount, 0.0f) << "a stunning hit is absorbed too";
    EXPECT_EQ(EnemyState(), enemy->BlockState());

    // The count begins at the 30 frames already run inside the block, and the predicate adds one
    // each time it is asked. A total near 120 also shows that the hits absorbed on the way did not
    // restart the block.
    int frames = FlashFrames;
    ASSERT_TRUE(RunUntil([&] { return ++frames, EnemyState() == enemy->IdleState(); }, 200));
    EXPECT_NEAR(frames, 120, 2) << "two seconds";
    const auto blocks = trace.Lines("block");
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0]["phase"], "start");
    EXPECT_EQ(blocks[1]["phase"], "end");
}

TEST_F(EnemyTest, AStunningHitStunsForTwoSecondsWithoutANumberAndHitsDuringItNeverBlock) {
    enemy->blockState->blockChance = 1.0f;
    // Even with a block chance of 1, a stunning hit leads to the stun and not to a block.
    Hit(2.0f, true);
    EXPECT_EQ(EnemyState(), enemy->StunState());
    EXPECT_EQ(NumbersShown(), 0u);
    Hit(2.0f);
    EXPECT_EQ(EnemyState(), enemy->StunState()) << "no block while stunned";
    EXPECT_EQ(NumbersShown(), 1u);
    Hit(2.0f, true);
    ASSERT_TRUE(RunUntil([&] { return EnemyState() == enemy->IdleState(); }, 200));
    const auto stuns = trace.Lines("stun");
    // One line marks the start and one the end. A restart by the second stunning hit would add
    // lines or stretch the duration in the last one past two seconds.
    ASSERT_EQ(stuns.size(), 2u) << "a stun under way is not restarted";
    EXPECT_EQ(stuns[0]["duration"], 2.0);
    EXPECT_NEAR(stuns[1]["duration"].get<double>(), 2.0, 0.05);
}

TEST_F(EnemyTest, DizzyStarsCircleTheHeadForTheStunAndGoWhenItEndsOrTheEnemyDies) {
    auto* dizzy = enemy->GetComponent<Fendra::EnemySystem::EnemyDizzyEffect>();
    ASSERT_NE(dizzy, nullptr);
    ASSERT_NE(dizzy->ring, nullptr);
    // Both are asked, since the effect could believe it is showing while the ring or a parent of
    // it is switched off.
    const auto shown = [&] { return dizzy->IsShowing() && dizzy->ring->ActiveInHierarchy(); };
    EXPECT_FALSE(shown());

    Hit(2.0f, true);
    EXPECT_TRUE(shown());
    const glm::quat before = dizzy->ring->GetTransform().LocalRotation();
    Step();
    // The dot product of two unit quaternions is the cosine of half the angle between them, and
    // abs is needed because q and -q are the same rotation. Below 0.9999 means that one frame
    // turned the ring by more than about 1.6 degrees.
    EXPECT_LT(std::abs(glm::dot(before, dizzy->ring->GetTransform().LocalRotation())), 0.9999f) << "turning";
    ASSERT_TRUE(RunUntil([&] { return EnemyState() == enemy->IdleState(); }, 200));
    EXPECT_FALSE(shown()) << "gone when the stun runs out";

    ASSERT_TRUE(game->StartGame());
    // The second stun starts from idle after the first has run out, which also shows that the
    // stars can come back.
    Hit(2.0f, true);
    EXPECT_TRUE(shown());
    ASSERT_TRUE(Hit(1000.0f).IsTargetDead);
    EXPECT_EQ(EnemyState(), enemy->DieState());
    EXPECT_FALSE(shown()) << "gone when the enemy dies stunned";
}

TEST_F(EnemyTest, TheKillingHitShowsItsNumberLaysTheBodyDownAndWinsOnce) {
    ASSERT_TRUE(game->StartGame());
    // With a block certain to follow any hit that allows one, ending in the die state shows that
    // death comes before the block.
    enemy->blockState->blockChance = 1.0f;
    const auto result = Hit(100.0f);
    EXPECT_TRUE(result.IsTargetDead);
    EXPECT_EQ(EnemyState(), enemy->DieState());
    EXPECT_EQ(NumbersShown(), 1u);
    EXPECT_TRUE(enemy->Ragdoll()->IsKilled());
    EXPECT_FALSE(enemy->GetComponent<Engine::AimRig>()->Enabled()) << "the head stops aiming";
    Hit(3.0f);
    // A hit on the dead enemy still shows a number, but it reads 0 as there is no health left to
    // take.
    EXPECT_EQ(damageNumbers->Numbers().back().text, "0");
    EXPECT_EQ(EnemyState(), enemy->DieState()) << "death is final";

    // The ragdoll is killed at once but counts as dead only some frames later, so the body's speed
    // is read after that wait.
    ASSERT_TRUE(RunUntil([&] { return enemy->Ragdoll()->IsDead(); }, 10));
    Step();
    const auto head = enemy->Ragdoll()->Muscles(Engine::MuscleGroup::Head);
    ASSERT_FALSE(head.empty());
    const glm::vec3 thrown = head[0].Rigidbody().Velocity();
    // The dot product keeps only the part of the head's velocity that points backwards, so a body
    // that just drops would not pass.
    EXPECT_GT(glm::dot(thrown, -enemy->GetTransform().Forward()), 5.0f)
        << "thrown back, away from the player";
    EXPECT_EQ(Wins(), 0u) << "the knockout is seen before the win";
    ASSERT_TRUE(RunUntil([&] { return Wins() == 1u; }, 300));
    // Sixty more frames give a repeated win the time to appear before the count is checked again.
    for (int frame = 0; frame < 60; ++frame) Step();
    EXPECT_EQ(Wins(), 1u);
    EXPECT_EQ(trace.Lines("ragdoll").size(), 2u);
}

TEST_F(EnemyTest, ADeathDuringASuperPunchEntersTheDieStateAsSoonAsThePunchEnds) {
    ASSERT_TRUE(game->StartGame());
    // The super punch is entered by way of the attack state. Both changes have to be accepted, or
    // the killing hit below would not land during the punch.
    ASSERT_EQ(enemy->ChangeState(enemy->AttackState()),
              Fendra::FightingSystem::Fighter::SetStateResultType::Successful);
    ASSERT_EQ(enemy->ChangeState(enemy->SuperPunch()),
              Fendra::FightingSystem::Fighter::SetStateResultType::Successful);
    Hit(100.0f);
    EXPECT_EQ(EnemyState(), enemy->SuperPunch()) << "the super punch cannot be left";
    EXPECT_EQ(Wins(), 0u);
    // No hit is sent while waiting, so the enemy itself has to remember its death and change state
    // when the punch lets go.
    ASSERT_TRUE(RunUntil([&] { return EnemyState() == enemy->DieState(); }, 300))
        << "no further hit is needed once the punch has ended";
    ASSERT_TRUE(RunUntil([&] { return Wins() == 1u; }, 300));
}

TEST_F(EnemyTest, TheBodyWearsASkinDrawnFromTheFourAndAnEmptyListKeepsItsLook) {
    const auto* body = enemy->GetComponent<Fendra::EnemySystem::EnemyBodyRenderer>();
    const auto skins = Fendra::EnemySystem::EnemyBodySkins();
    ASSERT_EQ(skins.size(), 4u);
    bool matched = false;
    for (const auto& skin : skins) {
        // The test does not know which build was drawn, so it recognises it by the torso's colour
        // and skips the others. The matched flag keeps the loop from passing without having
        // checked anything.
        if (body->torso->GetMaterial().color != skin.Material1().color) continue;
        matched = true;
        EXPECT_EQ(body->SharedMaterials().size(), skin.Material2() ? 2u : 1u);
        EXPECT_EQ(body->torso->Shape(), skin.BodySkin().torsoShape);
        // A build without a second material has its trim parts in the body's colour, and then the
        // renderer holds one material instead of two.
        const glm::vec3 trim = skin.Material2() ? skin.Material2()->color : skin.Material1().color;
        EXPECT_EQ(body->trim[0]->GetMaterial().color, trim);
    }
    EXPECT_TRUE(matched);

    // This renderer belongs to no enemy and has had no parts assigned, so an empty list has to be
    // accepted without touching any.
    Fendra::EnemySystem::EnemyBodyRenderer bare;
    bare.SetSharedMaterials({});
    EXPECT_TRUE(bare.SharedMaterials().empty());
}

TEST_F(EnemyTest, TheFaceWincesAtAHitGoesDizzyWhileStunnedAndIsKnockedOutByTheLastBlow) {
    using Expression = Fendra::EnemySystem::EnemyFace::Expression;
    auto* face = enemy->GetComponent<Fendra::EnemySystem::EnemyFace>();
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(game->StartGame());
    enemy->blockState->blockChance = 0.0f;
    Step();
    EXPECT_EQ(face->Current(), Expression::Scowl);
    const auto& eye = face->eyes[0];
    // The resting place is noted before the first hit, so that the pupil can be shown to return to
    // exactly there after the wince.
    const glm::vec3 restPupil = eye.pupil->LocalPosition();

    Hit(1.0f);
    // The face is read a frame after the hit, here and below, to give it an update in which to
    // take on the new expression.
    Step();
    EXPECT_EQ(face->Current(), Expression::Hurt);
    EXPECT_FALSE(eye.pupil->GetGameObject().ActiveSelf()) << "eyes squeezed shut";
    ASSERT_TRUE(RunUntil([&] { return face->Current() == Expression::Scowl; }, 60)) << "only for a moment";
    EXPECT_TRUE(eye.pupil->GetGameObject().ActiveSelf());
    EXPECT_EQ(eye.pupil->LocalPosition(), restPupil);

    Hit(1.0f, true);
    Step();
    EXPECT_EQ(face->Current(), Expression::Dizzy);
    const glm::vec3 circling = eye.pupil->LocalPosition();
    for (int frame = 0; frame < 10; ++frame) Step();
    EXPECT_NE(eye.pupil->LocalPosition(), circling) << "the pupils circle";
    EXPECT_FALSE(eye.cross->ActiveSelf());

    // The blow lands while the face is still dizzy, so the knockout has to replace that look: the
    // cross appears and the white of the eye goes.
    Hit(1000.0f);
    Step();
    EXPECT_EQ(face->Current(), Expression::KnockedOut);
    EXPECT_TRUE(eye.cross->ActiveSelf());
    EXPECT_FALSE(eye.white->GetGameObject().ActiveSelf());
}

} // namespace
