/*
 * Records the contacts that Move reports to handlers on the controller's own object, and checks
 * what a handler may do while the move is still running. The fixture sets up one wall, one fighter
 * at the origin and one recorder; a test can give the recorder a function to run on a hit, and
 * Move calls it in the middle of its work. The controller already stands where it touched by then,
 * so disabling, teleporting or destroying from a handler acts on the rest of that same move.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PlaneCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <gmock/gmock.h>

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

using Engine::BoxCollider;
using Engine::CharacterController;
using Engine::CollisionFlags;
using Engine::ControllerColliderHit;
using Fendra::Testing::HitRecorder;
using Fendra::Testing::Near;

// The three pointers refer to components in the fixture's world and are set afresh for each test.
// They do not keep anything alive, so a test that destroys an object must not use its pointer
// afterwards.
class PhysicsControllerHitTest : public Fendra::Testing::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        // Its near face at z = 9.5; the fighter's front reaches it 8.98 along.
        wall = &Spawn<BoxCollider>("wall", {0, 1, 10}, glm::vec3(10, 10, 1));
        fighter = &SpawnFighter("fighter", {});
        recorder = &fighter->GetGameObject().AddComponent<HitRecorder>();
    }

    std::vector<const Engine::GameObject*> Touched(const HitRecorder& from) const {
        std::vector<const Engine::GameObject*> objects;
        for (const ControllerColliderHit& hit : from.hits) objects.push_back(hit.gameObject);
        return objects;
    }

    BoxCollider* wall = nullptr;
    CharacterController* fighter = nullptr;
    HitRecorder* recorder = nullptr;
};

TEST_F(PhysicsControllerHitTest, AContactTellsWhatWasTouchedWhereAndHowFarTheMoveHadGone) {
    glm::vec3 positionDuringTheCall(0.0f);
    recorder->onHit = [&](const ControllerColliderHit&) {
        positionDuringTheCall = fighter->GetTransform().Position();
    };
    fighter->Move({0, 0, 20});
    ASSERT_EQ(recorder->hits.size(), 1u);
    const ControllerColliderHit& hit = recorder->hits[0];
    EXPECT_EQ(hit.controller, fighter);
    EXPECT_EQ(hit.collider, wall);
    EXPECT_EQ(hit.gameObject, &wall->GetGameObject());
    EXPECT_EQ(hit.touchedController, nullptr);
    EXPECT_TRUE(Near(hit.normal, {0, 0, -1}));
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-4f);
    // The capsule's straight section runs from y = 0.5 to 1.5, parallel to the wall, so a contact
    // point at any height in that range is right.
    EXPECT_NEAR(hit.point.y, 1.0f, 0.5f + 1e-4f) << "level with the capsule's straight section";
    EXPECT_TRUE(Near(hit.moveDirection, {0, 0, 1}));
    EXPECT_NEAR(hit.moveLength, 8.98f, 1e-3f);
    EXPECT_TRUE(Near(positionDuringTheCall, {0, 0, 8.98f})) << "handlers see the controller where it touched";
}

TEST_F(PhysicsControllerHitTest, EveryEnabledHandlerHearsOfEachContact) {
    auto& floor = Spawn<Engine::PlaneCollider>("floor", {});
    auto& second = fighter->GetGameObject().AddComponent<HitRecorder>();
    auto& disabled = fighter->GetGameObject().AddComponent<HitRecorder>();
    disabled.SetEnabled(false);
    // Down onto the floor and into the wall at a slant: a contact with each, move after move.
    for (int move = 0; move < 2; ++move) {
        SCOPED_TRACE(move);
        recorder->hits.clear();
        second.hits.clear();
        fighter->Move({0.5f, -0.1f, 20});
        // Which surface is met first is left open here, but both recorders must list them in the
        // same order. The second pass shows that a contact is reported again when the fighter
        // already rests against it.
        EXPECT_THAT(Touched(*recorder), UnorderedElementsAre(&floor.GetGameObject(), &wall->GetGameObject()));
        EXPECT_EQ(Touched(second), Touched(*recorder));
    }
    EXPECT_THAT(disabled.hits, IsEmpty());
}

TEST_F(PhysicsControllerHitTest, AHandlerMayDestroyWhatItTouched) {
    recorder->onHit = [](const ControllerColliderHit& hit) { Engine::Destroy(*hit.gameObject); };
    EXPECT_EQ(fighter->Move({0, 0, 20}), CollisionFlags::Sides);
    EXPECT_NEAR(fighter->GetTransform().Position().z, 8.98f, 1e-3f) << "the move had slid to a stop already";
    // The wall stops blocking as soon as Destroy is called, before the frame is over, so this move
    // covers its full length: 8.98 + 20 = 28.98.
    fighter->Move({0, 0, 20});
    EXPECT_NEAR(fighter->GetTransform().Position().z, 28.98f, 1e-3f) << "going, the wall no longer blocks";
    RunFrames(1);
    EXPECT_EQ(recorder->hits.size(), 1u);
}

TEST_F(PhysicsControllerHitTest, AHandlerMayDestroyWhatItTouchedAtOnce) {
    auto& later = fighter->GetGameObject().AddComponent<HitRecorder>();
    recorder->onHit = [this](const ControllerColliderHit& hit) { runtime.DestroyNow(*hit.gameObject); };
    fighter->Move({1, 0, 20});
    EXPECT_THAT(later.hits, IsEmpty()) << "the touched object is gone before their turn";
    // Losing the wall during the call does not cut the move short: the slide still brings x to the
    // full 1.
    EXPECT_TRUE(Near(fighter->GetTransform().Position(), {1, 0, 8.98f}, 1e-3f));
}

TEST_F(PhysicsControllerHitTest, AHandlerDisablingTheControllerEndsTheMoveWhereItTouched) {
    recorder->onHit = [this](const ControllerColliderHit&) { fighter->SetEnabled(false); };
    EXPECT_EQ(fighter->Move({5, 0, 100}), CollisionFlags::Sides);
    // The contact comes after 8.98 of the 100 units in z, so x has reached 5 * 0.0898 = 0.449. The
    // slide along the wall that would have followed is dropped.
    EXPECT_TRUE(Near(fighter->GetTransform().Position(), {0.449f, 0, 8.98f}, 1e-3f));
    EXPECT_EQ(fighter->Move({5, 0, 0}), CollisionFlags::None);
    EXPECT_TRUE(Near(fighter->GetTransform().Position(), {0.449f, 0, 8.98f}, 1e-3f));
}

TEST_F(PhysicsControllerHitTest, AHandlerMayTeleportTheControllerAndTheMoveGoesOnFromThere) {
    recorder->onHit = [this](const ControllerColliderHit&) {
        // Only the first hit teleports, so a later contact could not send the fighter back again.
        if (recorder->hits.size() == 1) fighter->GetTransform().SetPosition({-20, 0, 0});
    };
    fighter->Move({5, 0, 100});
    // What was left after the wall, the component along the wall, is walked from the new place.
    EXPECT_TRUE(Near(fighter->GetTransform().Position(), {-20 + 5 - 0.449f, 0, 0}));
}

TEST_F(PhysicsControllerHitTest, AHandlerMayDestroyTheMovingObjectAtOnce) {
    // This destroys the controller, and the recorder with it, in the middle of Move, which must
    // still return its flags. Neither pointer may be used after that.
    recorder->onHit = [this](const ControllerColliderHit&) { runtime.DestroyNow(fighter->GetGameObject()); };
    EXPECT_EQ(fighter->Move({5, 0, 100}), CollisionFlags::Sides);
    EXPECT_FALSE(Engine::Physics::CheckSphere({0, 1, 8.0f}, 0.4f)) << "gone from the world with it";
}

} // namespace
