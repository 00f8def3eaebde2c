// The enemy's attack cycle and super punch against the player, in the game's own build of both.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemy/EnemyBodyRenderer.h"
#include "game/enemy/EnemyBodySkins.h"
#include "game/enemy/EnemyWarningEffect.h"
#include "game/fighting/Health.h"
#include "tests/game/enemy/EnemyFixture.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using AttackPhase = Fendra::EnemySystem::Enemy_AttackState::AttackState;

// A mesh as the camera sees it: the circle, in screen pixels, round its bounding sphere.
struct SeenCircle {
    // The projected centre in pixels, with its depth left out.
    glm::vec2 centre{0.0f};
    float radius = 0.0f;
};

// Projects the mesh's centre and a second point one radius away, and takes their distance on the
// screen as the circle's radius. The scene needs a main camera, as it is used without a check.
SeenCircle SeenFromCamera(const Engine::MeshRenderer& mesh) {
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Transform& transform = mesh.GetTransform();
    // The primitives fill a unit cube: half its diagonal bounds a box, half its largest side a sphere.
    const glm::vec3 size = transform.LossyScale();
    const float radius = mesh.Shape() == Engine::PrimitiveShape::Sphere
                             ? 0.5f * std::max({size.x, size.y, size.z})
                             : 0.5f * glm::length(size);
    // The second point is moved along the camera's right, which keeps it at the same depth as the
    // centre, so both are scaled alike by the perspective.
    const glm::vec3 centre = camera->WorldToScreenPoint(transform.Position());
    const glm::vec3 edge =
        camera->WorldToScreenPoint(transform.Position() + radius * camera->GetTransform().Right());
    return {glm::vec2(centre), glm::length(glm::vec2(edge) - glm::vec2(centre))};
}

class EnemyAttackTest : public Fendra::Testing::EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        // The scene is built and has run one frame before the tests touch the enemy's parts.
        Build();
        Step();
        // No blocks by chance: a block holds back a punch that is due and would make the timings
        // below vary. Tests that need a block start one themselves.
        enemy->blockState->blockChance = 0.0f;
        warning = enemy->GetComponent<Fendra::EnemySystem::EnemyWarningEffect>();
    }
    // Sixty steps make a second, and a part of a frame is cut off: 0.5 seconds is 30 steps.
    void Run(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) Step();
    }
    // The attack phases in the order they were traced; empty means that the cycle has not begun.
    std::vector<std::string> Phases() const {
        std::vector<std::string> phases;
        for (const auto& line : trace.Lines("enemy_attack")) phases.push_back(line["phase"]);
        return phases;
    }

    Fendra::EnemySystem::EnemyWarningEffect* warning = nullptr;
};

TEST_F(EnemyAttackTest, BeforeTheGameStartsTheEnemyNeverWarnsNorAttacks) {
    // These 300 frames are more than the 200 within which the next test sees the first warning, so
    // a cycle running too early would show.
    Run(5.0f);
    EXPECT_TRUE(Phases().empty());
    EXPECT_FLOAT_EQ(EnemyAttack().AttackTimer(), 0.0f);
}

TEST_F(EnemyAttackTest, TheCycleWarnsForHalfASecondThenPunchesAndAPunchInReachHurts) {
    ASSERT_TRUE(game->StartGame());
    ASSERT_TRUE(RunUntil([&] { return EnemyAttack().CurrentAttackState() == AttackPhase::Alarm; }, 200));
    EXPECT_TRUE(warning->IsPlaying());
    // Counts the frames of the warning: the comma raises the count before each look at the phase.
    // About 30 frames at 60 a second is the half second meant.
    int frames = 0;
    ASSERT_TRUE(
        RunUntil([&] { return ++frames, EnemyAttack().CurrentAttackState() != AttackPhase::Alarm; }, 60));
    EXPECT_NEAR(frames, 30, 2);
    EXPECT_EQ(EnemyAttack().CurrentAttackState(), AttackPhase::IsAttacking);
    EXPECT_FALSE(warning->IsPlaying());
    // The phase changes to attacking first; the punch is traced only when it reaches its hit, some
    // frames later.
    ASSERT_TRUE(RunUntil([&] { return !trace.Lines("enemy_punch").empty(); }, 60));
    const auto punch = trace.Lines("enemy_punch")[0];
    EXPECT_EQ(punch["hit"], true);
    // An ordinary punch takes 5 health from a player who was at full health.
    EXPECT_FLOAT_EQ(player->GetHealth()->CurrentHealth(), player->GetHealth()->maxHealth - 5.0f);
    ASSERT_TRUE(RunUntil([&] { return EnemyAttack().CurrentAttackState() == AttackPhase::Idle; }, 60));
    // The cycle's phase and the enemy's fighter state are separate, and both have to come back to
    // idle.
    EXPECT_EQ(EnemyState(), enemy->IdleState());
}

// Misses are traced with their reason, so each case checks why the punch failed and not only that
// it did. The dodging case stands at 0.6, nearer than the two that miss by distance.
TEST_F(EnemyAttackTest, APunchMissesAPlayerOneUnitAwayOrDodging) {
    ASSERT_TRUE(game->StartGame());
    struct Case {
        float distance;
        bool dodge;
        const char* reason;
    };
    for (const Case& c :
         {Case{1.0f, false, "distance"}, Case{1.4f, false, "distance"}, Case{0.6f, true, "dodging"}}) {
        // Read again in every case, since the cycle goes on between cases and may add punches or
        // take health of its own.
        const std::size_t before = trace.Lines("enemy_punch").size();
        const float health = player->GetHealth()->CurrentHealth();
        ASSERT_TRUE(RunUntil([&] { return EnemyAttack().CurrentAttackState() == AttackPhase::Alarm; }, 400));
        // The player is placed in front of the enemy along z, so the distance is exactly the one
        // in the case, whatever either has moved since.
        glm::vec3 at = enemy->GetTransform().Position();
        at.z -= c.distance;
        player->GetTransform().SetPosition(at);
        if (c.dodge) Dodge().DodgeLeft(true);
        // The hit is raised directly, without waiting for the animation to reach it, so no frame
        // passes in which the player could move or the dodge could end.
        EnemyAttack().HitTimeAnimationEvent();
        const auto punches = trace.Lines("enemy_punch");
        ASSERT_EQ(punches.size(), before + 1);
        EXPECT_EQ(punches.back()["hit"], false) << c.distance;
        EXPECT_EQ(punches.back()["reason"], c.reason) << c.distance;
        EXPECT_FLOAT_EQ(player->GetHealth()->CurrentHealth(), health);
        // Lets the dodge and the started attack move on before the next case waits for a new
        // warning.
        Run(1.0f);
    }
}

TEST_F(EnemyAttackTest, AStunFreezesTheCycleAndABlockMakesTheDuePunchWaitForItsEnd) {
    ASSERT_TRUE(game->StartGame());
    Run(0.5f);
    Hit(1.0f, true);
    // Read after the hit, so from here on any change would mean that the timer ran during the
    // stun.
    const float frozen = EnemyAttack().AttackTimer();
    Run(1.5f);
    EXPECT_FLOAT_EQ(EnemyAttack().AttackTimer(), frozen) << "the stun stops the timer";
    ASSERT_TRUE(RunUntil([&] { return EnemyState() == enemy->IdleState(); }, 60));

    // The chance to block is zero in this fixture, so the guard is raised by hand.
    enemy->blockState->StartBlock(nullptr);
    ASSERT_EQ(EnemyState(), enemy->BlockState());
    // The timer goes on during a block, unlike during a stun, and passes the attack rate with the
    // punch still held back.
    ASSERT_TRUE(RunUntil([&] { return EnemyAttack().AttackTimer() > EnemyAttack().attackRate; }, 200));
    EXPECT_EQ(EnemyAttack().CurrentAttackState(), AttackPhase::Alarm) << "the attack waits, retrying";
    EXPECT_EQ(EnemyState(), enemy->BlockState());
    ASSERT_TRUE(RunUntil([&] { return EnemyState() != enemy->BlockState(); }, 200));
    // Either kind of punch may be the one that is due, so both states are accepted.
    EXPECT_TRUE(EnemyState() == enemy->AttackState() || EnemyState() == enemy->SuperPunch())
        << "the punch starts in the frame the block ends";
}

TEST_F(EnemyAttackTest, SuperPunchesComeEveryOtherAttackWithoutTheWarningAndALateAnswerTakesTheHit) {
    ASSERT_TRUE(game->StartGame());
    // Three lines mean that the first super punch has started, been answered and gone on.
    ASSERT_TRUE(RunUntil([&] { return trace.Lines("super_punch").size() >= 3; }, 600));
    EXPECT_FALSE(warning->IsPlaying()) << "no warning before a super punch";
    // Each super punch traces four phases, so eight lines are enough for two whole ones.
    ASSERT_TRUE(RunUntil([&] { return trace.Lines("super_punch").size() >= 8; }, 1200));

    // Without a timing bar in the scene every answer is a miss, so each super punch lands.
    std::vector<std::string> sequence;
    for (const auto& line : trace.Lines("super_punch")) sequence.push_back(line["phase"]);
    // The first super punch passes through its phases in this order. At least eight lines are
    // known to be there, so taking four stays in range.
    EXPECT_EQ(std::vector<std::string>(sequence.begin(), sequence.begin() + 4),
              (std::vector<std::string>{"start", "answer", "continue", "complete"}));
    EXPECT_EQ(trace.Lines("super_punch")[1]["success"], false);
    // Starts at 1 so that a super punch may be the first attack of the fight without failing the
    // check.
    int normalSince = 1;
    std::size_t superPunches = 0;
    for (const auto& state : trace.Lines("fighter_state")) {
        if (state["fighter"] != "Enemy") continue;
        if (state["state"] == "Enemy_SuperPunch") {
            EXPECT_GE(normalSince, 1) << "a normal punch between two super punches";
            normalSince = 0;
            // After a super punch the count starts again from 0, so another one fails unless a
            // normal punch has been counted in between.
            ++superPunches;
        } else if (state["state"] == "Enemy_AttackState" && state["previous"] != "Enemy_SuperPunch") {
            // Entering the attack state straight from a super punch is that punch's own ending and
            // not a new attack, so the condition leaves it out.
            ++normalSince;
        }
    }
    EXPECT_GE(superPunches, 2u);
    bool rightHandHit = false;
    for (const auto& punch : trace.Lines("enemy_punch"))
        rightHandHit |= punch["hand"] == "Right" && punch["hit"] == true;
    EXPECT_TRUE(rightHandHit);
    // Once the super punches are over, the player must not be left waiting for an answer.
    EXPECT_FALSE(player->IsListening());
}

TEST_F(EnemyAttackTest, EachWarningLightsAndDrawsBackOnlyTheFistThatThenPunches) {
    ASSERT_TRUE(game->StartGame());
    std::set<std::string> warnedHands;
    // Looks at up to eight attacks and ends as soon as both hands have been seen, so it does not
    // matter which hand comes first.
    for (int attack = 0; attack < 8 && warnedHands.size() < 2; ++attack) {
        ASSERT_TRUE(RunUntil([&] { return EnemyAttack().CurrentAttackState() == AttackPhase::Alarm; }, 400));
        // A super punch passes through the alarm phase too but shows no warning, so it is waited
        // out and skipped.
        if (!warning->IsPlaying()) {
            ASSERT_TRUE(
                RunUntil([&] { return EnemyAttack().CurrentAttackState() == AttackPhase::Idle; }, 400));
            continue;
        }
        const bool right = warning->IsRightHand();
        const auto& warned = right ? warning->right : warning->left;
        const auto& other = right ? warning->left : warning->right;
        // Colours and hand depth are read as the warning begins and compared 20 frames later,
        // still inside its 30 or so frames.
        const glm::vec3 otherColor = other.fist->GetMaterial().color;
        const glm::vec3 restColor = warned.fist->GetMaterial().color;
        const float restDepth = warned.hand->LocalPosition().z;
        for (int frame = 0; frame < 20; ++frame) Step();
        EXPECT_NE(warned.fist->GetMaterial().color, restColor) << "the warned glove glows";
        EXPECT_EQ(other.fist->GetMaterial().color, otherColor) << "the other stays as it is";
        EXPECT_LT(warned.hand->LocalPosition().z, restDepth - 0.1f) << "drawn back, away from the face";
        // Counted before waiting, so the punch looked at below is the one this warning announced
        // and not an earlier one.
        const std::size_t punches = trace.Lines("enemy_punch").size();
        ASSERT_TRUE(RunUntil([&] { return trace.Lines("enemy_punch").size() > punches; }, 120));
        EXPECT_EQ(trace.Lines("enemy_punch").back()["hand"], right ? "Right" : "Left");
        EXPECT_EQ(warned.fist->GetMaterial().color, restColor) << "its own colour once the punch is thrown";
        // A set, so a hand that warns twice still counts once.
        warnedHands.insert(right ? "Right" : "Left");
    }
    EXPECT_EQ(warnedHands.size(), 2u) << "both hands warn in turn";
}

// From the player's camera, the warned glove and its arm's drawing back keep clear of the eyes, brows,
// nose and mouth in every frame of the warning: for each of the builds (their heads and fists differ in
// size), on either hand, with the enemy at rest or its guard up (the gloves then start in front of the
// face), and with the player standing or dodging, which sways the view.
TEST_F(EnemyAttackTest, TheWarnedGloveLeavesTheFaceInViewThroughoutItsWarning) {
    // The game is started so that the fight's own view and poses are in use; the cycle's punches
    // are then put off, since one of them would disturb the poses set here.
    ASSERT_TRUE(game->StartGame());
    // Each warning is played here, on the hand and pose asked for.
    EnemyAttack().attackRate = 1e6f;
    // The parts are found by the names of their objects.
    std::vector<const Engine::MeshRenderer*> face;
    for (const Engine::MeshRenderer* mesh :
         enemy->GetGameObject().GetComponentsInChildren<Engine::MeshRenderer>()) {
        const std::string& name = mesh->GetGameObject().Name();
        if (name == "Eye" || name == "Brow" || name == "Nose" || name == "Mouth") face.push_back(mesh);
    }
    // A renamed or missing part would silently drop out of the check, so the number is fixed here.
    ASSERT_EQ(face.size(), 6u);
    using DodgeMove = void (Fendra::Player::States::Player_DodgeState::*)(bool);
    // Holds the dodge as a pointer to a member function; null stands for a player who does not
    // dodge.
    const struct {
        const char* player;
        DodgeMove dodge;
    } players[] = {{"standing", nullptr},
                   {"dodging left", &Fendra::Player::States::Player_DodgeState::DodgeLeft},
                   {"dodging right", &Fendra::Player::States::Player_DodgeState::DodgeRight}};
    auto* body = enemy->GetComponent<Fendra::EnemySystem::EnemyBodyRenderer>();
    for (const auto& build : Fendra::EnemySystem::EnemyBodySkins()) {
        // Gives the same enemy the next build's sizes, so the warning is tried with every head and
        // fist: twelve cases for each build.
        body->SetSharedMesh(build.BodySkin());
        for (const bool guarded : {false, true}) {
            for (const bool right : {true, false}) {
                for (const auto& [what, dodge] : players) {
                    SCOPED_TRACE(build.name + (right ? ", right fist" : ", left fist") +
                                 (guarded ? ", guard up, " : ", at rest, ") + what);
                    // The guard and the dodge begin before the warning, so its first frame already
                    // starts from that pose.
                    if (guarded) enemy->blockState->StartBlock(nullptr);
                    if (dodge) (Dodge().*dodge)(true);
                    warning->Play(right);
                    const Engine::MeshRenderer& fist = *(right ? warning->right : warning->left).fist;
                    // Begins larger than any gap on the screen, so the first measured gap replaces
                    // it.
                    float closest = 1e9f;
                    // Half a second, the length of a whole warning, so the glove is followed while
                    // it is drawn back as well as at the end.
                    for (int frame = 0; frame < 30; ++frame) {
                        Step();
                        const SeenCircle glove = SeenFromCamera(fist);
                        for (const Engine::MeshRenderer* part : face) {
                            const SeenCircle seen = SeenFromCamera(*part);
                            // The gap is the distance of the centres less both radii: 50 pixels
                            // apart with radii of 20 and 10 leaves 20, and a negative gap means
                            // overlap. The smallest over all frames and parts is kept, so a single
                            // bad frame fails the case.
                            closest = std::min(closest, glm::length(glove.centre - seen.centre) -
                                                            glove.radius - seen.radius);
                        }
                    }
                    EXPECT_GT(closest, 0.0f) << "pixels between the glove and the nearest part of the face";
                    // Ended by hand along with the guard, so the glow and the drawn-back arm do
                    // not carry over into the next case.
                    warning->Stop();
                    if (guarded) enemy->blockState->CompleteBlock();
                    // The dodge and the guard over, the next case starts from rest.
                    RunFrames(90);
                }
            }
        }
    }
}

} // namespace
