/*
 * Spawns colliders and capsule-shaped controllers, moves them and checks where they stop, which
 * flags they report and what velocity results. One Move call pushes the capsule out of overlaps,
 * carries it until something blocks it and slides on with what is left. Velocity, flags and
 * grounding describe the last accepted move, so the order of moves within a test matters. Expected
 * places come from the fighter's radius of 0.5, its height of 2 and the gap Skin: a face at z =
 * 9.5 stops the feet at 9.5 - 0.5 - 0.02 = 8.98.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/ShapeDistance.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Engine::BoxCollider;
using Engine::CharacterController;
using Engine::CollisionFlags;
using Fendra::Testing::GravityWalker;
using Fendra::Testing::Near;

// The gap a controller keeps, by default, to what it rests against.
constexpr float Skin = 0.02f;

// Adds what the controller tests share: reading where a controller stands, and clearing objects
// between the cases of one test, which run in the same world.
class PhysicsControllerTest : public Fendra::Testing::PhysicsFixture {
protected:
    // The transform's position is at the bottom of the capsule, so a fighter resting on a floor at
    // y = 0 reads y = Skin.
    glm::vec3 Feet(const CharacterController& controller) const {
        return controller.GetTransform().Position();
    }

    // Takes a case's objects away before the next case.
    void Remove(std::initializer_list<Engine::Component*> components) {
        // Destroy does not remove the object at once; it goes when the frame is over, so a frame
        // is run before the next case spawns its own.
        for (Engine::Component* component : components) Engine::Destroy(component->GetGameObject());
        RunFrames(1);
    }
};

TEST_F(PhysicsControllerTest, AFallingControllerLandsOnTheFloorAndStaysGrounded) {
    // The floors are made by functions so that each exists only during its own case. Each has its
    // top at y = 0: the thick box is centred at -1 with a half height of 1, the thin one at -0.025
    // with a half height of 0.025.
    const struct {
        const char* name;
        std::function<Engine::Collider&()> makeFloor;
        float gravity;
    } cases[] = {
        {"plane", [&]() -> Engine::Collider& { return Spawn<Engine::PlaneCollider>("floor", {}); }, 20.0f},
        {"thick box",
         [&]() -> Engine::Collider& {
             return Spawn<BoxCollider>("floor", {0, -1, 0}, glm::vec3(20, 2, 20));
         },
         20.0f},
        // Falling hundreds of units a frame onto a floor a twentieth of a unit thick.
        {"thin box, falling fast",
         [&]() -> Engine::Collider& {
             return Spawn<BoxCollider>("floor", {0, -0.025f, 0}, glm::vec3(20, 0.05f, 20));
         },
         20000.0f},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Engine::Collider& floor = test.makeFloor();
        CharacterController& fighter = SpawnFighter("fighter", {0, 3, 0});
        fighter.GetGameObject().AddComponent<GravityWalker>().gravity = test.gravity;
        float lowest = Feet(fighter).y;
        // The lowest height is taken after every frame, since the final position would not show a
        // dip below the floor that was corrected later.
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames(1);
            lowest = std::min(lowest, Feet(fighter).y);
        }
        EXPECT_NEAR(lowest, Skin, 1e-3f) << "never below the floor";
        EXPECT_TRUE(Near(Feet(fighter), {0, Skin, 0}));
        EXPECT_TRUE(fighter.IsGrounded());
        EXPECT_EQ(fighter.Flags(), CollisionFlags::Below);
        EXPECT_TRUE(Near(fighter.Velocity(), {0, 0, 0}));
        Remove({&floor, &fighter});
    }
}

TEST_F(PhysicsControllerTest, AMoveIntoAWallKeepsWhatRunsAlongTheWall) {
    Spawn<Engine::PlaneCollider>("floor", {});
    Spawn<BoxCollider>("wall", {0, 1, 1.5f}, glm::vec3(20, 2, 1));
    CharacterController& fighter = SpawnFighter("fighter", {});
    EXPECT_EQ(fighter.Move({3, -0.1f, 3}), CollisionFlags::Sides | CollisionFlags::Below);
    // The wall is 1 thick around z = 1.5, so its face is at 1 and the feet stop at 0.48. All 3
    // units of x survive, because only the part of the move that goes into the wall is lost.
    EXPECT_TRUE(Near(Feet(fighter), {3, 0, 1 - 0.5f - Skin}));

    // Into a corner: the second wall stops the slide too.
    Spawn<BoxCollider>("side wall", {4.5f, 1, 0}, glm::vec3(1, 2, 20));
    // The side wall's face is at x = 4, so x ends at 3.48 instead of the 6 that both moves ask for
    // together.
    fighter.Move({3, 0, 3});
    EXPECT_TRUE(Near(Feet(fighter), {4 - 0.5f - Skin, 0, 1 - 0.5f - Skin}));
    const glm::vec3 cornered = Feet(fighter);
    // Pushing on in the corner must not make it creep, hence the much tighter tolerance.
    fighter.Move({5, 0, 5});
    EXPECT_TRUE(Near(Feet(fighter), cornered, 1e-5f));
}

TEST_F(PhysicsControllerTest, AHugeMoveStopsAtWhateverIsInTheWay) {
    // Each obstacle's near side is at z = 9.5, in the fighter's way, 1 up.
    const struct {
        const char* name;
        std::function<Engine::Component&()> make;
    } cases[] = {
        {"box",
         [&]() -> Engine::Component& {
             return Spawn<BoxCollider>("box", {0, 1, 10});
         }},
        {"thin box",
         [&]() -> Engine::Component& {
             return Spawn<BoxCollider>("wall", {0, 1, 9.51f}, glm::vec3(4, 4, 0.02f));
         }},
        {"sphere",
         [&]() -> Engine::Component& {
             return Spawn<Engine::SphereCollider>("sphere", {0, 1, 10});
         }},
        {"capsule across",
         [&]() -> Engine::Component& {
             return Spawn<Engine::CapsuleCollider>("capsule", {0, 1, 10}, 0.5f, 4.0f,
                                                   Engine::CapsuleDirection::X);
         }},
        {"controller",
         [&]() -> Engine::Component& {
             return SpawnFighter("other", {0, 0, 10});
         }},
    };
    for (const auto& test : cases) {
        // The length must not change the answer. Near 1e5 neighbouring floats are about 0.008
        // apart, so a stop reckoned back from the far end would be too coarse.
        for (const float length : {100.0f, 1e5f}) {
            SCOPED_TRACE(std::string(test.name) + ", " + std::to_string(length));
            Engine::Component& obstacle = test.make();
            CharacterController& fighter = SpawnFighter("fighter", {});
            // The round obstacles are centred 1 up, level with the capsule's straight section from
            // 0.5 to 1.5, so their contact normals are horizontal and count as Sides too.
            EXPECT_EQ(fighter.Move({0, 0, length}), CollisionFlags::Sides);
            EXPECT_TRUE(Near(Feet(fighter), {0, 0, 9.5f - 0.5f - Skin}));
            Remove({&obstacle, &fighter});
        }
    }
}

TEST_F(PhysicsControllerTest, VelocityIsTheDistanceReallyMovedOverTheFrameTime) {
    Spawn<BoxCollider>("wall", {0, 1, 10});
    CharacterController& fighter = SpawnFighter("fighter", {});
    fighter.Move({0.1f, 0, 0});
    EXPECT_TRUE(Near(fighter.Velocity(), glm::vec3(0.1f, 0, 0) / static_cast<float>(Frame)));

    fighter.Move({0, 0, 50});
    // Of the 50 units asked for only 8.98 are covered, and the velocity counts just those.
    // Dividing by a small frame time magnifies position errors, so the tolerance is wider here.
    EXPECT_TRUE(Near(fighter.Velocity(), glm::vec3(0, 0, 8.98f) / static_cast<float>(Frame), 0.1f));
    EXPECT_EQ(fighter.Move({0, 0, 1}), CollisionFlags::Sides);
    EXPECT_EQ(fighter.Velocity(), glm::vec3(0)) << "pressed against the wall, it does not move at all";

    // A frame is run after the scale is set so that the move sees a frame time of zero. There is
    // then nothing to divide by, and the velocity must come out as zero instead of infinite.
    Engine::Time::SetTimeScale(0.0f);
    RunFrames(1);
    fighter.Move({-1, 0, 0});
    EXPECT_EQ(fighter.Velocity(), glm::vec3(0)) << "no time passed";
    EXPECT_TRUE(Near(Feet(fighter), {-0.9f, 0, 8.98f})) << "but it moved";
}

TEST_F(PhysicsControllerTest, AControllerStartingInsideSomethingIsPushedOutTheNearestWay) {
    auto& box = Spawn<BoxCollider>("box", {0, 1, 0}, glm::vec3(10, 10, 2));
    CharacterController& fighter = SpawnFighter("fighter", {0, 0, 0.6f});
    // A zero move still resolves overlaps, and being pushed out is not reported as a contact.
    EXPECT_EQ(fighter.Move({0, 0, 0}), CollisionFlags::None);
    // Out of the +z face, 0.4 away, by that and its radius.
    EXPECT_TRUE(Near(Feet(fighter), {0, 0, 1.5f}));
    // Pushing out brings the surfaces just together, without the Skin gap, so rounding may leave
    // the distance a hair below zero.
    EXPECT_GE(Engine::Separate(fighter.WorldCapsule(), box.WorldShape()).distance, -1e-4f)
        << "clear of the box";

    Remove({&box});
    CharacterController& other = SpawnFighter("other", {0.3f, 0, 1.5f});
    // The centres are 0.3 apart and need 1.0, two radii, so the fighter steps back to 0.3 - 1.0 =
    // -0.7. Only the one that moves gives way; the other stays where it is.
    fighter.Move({0, 0, 0});
    EXPECT_TRUE(Near(Feet(fighter), {0.3f - 1.0f, 0, 1.5f}))
        << "a controller dropped onto another steps off it";
    EXPECT_TRUE(Near(Feet(other), {0.3f, 0, 1.5f}));
}

TEST_F(PhysicsControllerTest, TwoControllersWalkingIntoEachOtherStopFaceToFace) {
    Spawn<Engine::PlaneCollider>("floor", {});
    CharacterController& left = SpawnFighter("left", {-3, 0, 0});
    CharacterController& right = SpawnFighter("right", {3, 0, 0});
    left.GetGameObject().AddComponent<GravityWalker>().walkVelocity = {4, 0, 0};
    right.GetGameObject().AddComponent<GravityWalker>().walkVelocity = {-4, 0, 0};
    auto& leftHits = left.GetGameObject().AddComponent<Fendra::Testing::HitRecorder>();
    auto& rightHits = right.GetGameObject().AddComponent<Fendra::Testing::HitRecorder>();
    RunFrames(120);

    const glm::vec3 apart = Feet(right) - Feet(left);
    EXPECT_GT(apart.x, 0.0f) << "neither passed the other";
    // Measured in x and z together, so that a small sideways slip still counts as distance. The
    // centres end two radii and a single Skin apart, 1.02, although both controllers keep a gap.
    EXPECT_NEAR(glm::length(glm::vec2(apart.x, apart.z)), 1.0f + Skin, 0.01f);
    EXPECT_TRUE(left.IsGrounded() && right.IsGrounded());
    EXPECT_TRUE(leftHits.Touched(right.GetGameObject()));
    EXPECT_TRUE(rightHits.Touched(left.GetGameObject()));
    for (const auto& hit : leftHits.hits) {
        // Contacts with the floor may be recorded as well, so only those with the other fighter
        // are looked at.
        if (hit.gameObject != &right.GetGameObject()) continue;
        EXPECT_EQ(hit.touchedController, &right);
        EXPECT_EQ(hit.collider, &right);
        EXPECT_EQ(hit.controller, &left);
        EXPECT_LT(hit.normal.x, -0.9f) << "facing back at the one that walked in";
    }
}

TEST_F(PhysicsControllerTest, WhatIsDisabledOrGoingNoLongerBlocks) {
    const struct {
        const char* name;
        std::function<void(Engine::Component& wall)> remove;
    } cases[] = {
        {"collider disabled", [](Engine::Component& wall) { wall.SetEnabled(false); }},
        {"object deactivated", [](Engine::Component& wall) { wall.GetGameObject().SetActive(false); }},
        {"object destroyed, this frame",
         [](Engine::Component& wall) { Engine::Destroy(wall.GetGameObject()); }},
        {"object destroyed, frame over",
         [this](Engine::Component& wall) {
             Engine::Destroy(wall.GetGameObject());
             RunFrames(1);
         }},
        {"collider destroyed", [](Engine::Component& wall) { Engine::Destroy(wall); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto& wall = Spawn<BoxCollider>("wall", {0, 1, 5}, glm::vec3(10, 10, 1));
        // Some cases destroy the wall, after which the plain reference must not be used; the weak
        // one tells whether the object still exists.
        const Engine::WeakRef<Engine::GameObject> wallObject(&wall.GetGameObject());
        CharacterController& fighter = SpawnFighter("fighter", {});
        fighter.Move({0, 0, 10});
        // The wall's face is at 4.5, so the first move ends at 3.98. The second, with nothing in
        // the way, goes on to 13.98.
        ASSERT_LT(Feet(fighter).z, 5.0f) << "blocked first";
        test.remove(wall);
        fighter.Move({0, 0, 10});
        EXPECT_GT(Feet(fighter).z, 13.0f);
        // Where only the collider was disabled or destroyed, or the object was deactivated, the
        // object still exists and has to be cleared here. One already being destroyed is left
        // alone. Remove then runs the frame that finishes the job.
        if (wallObject && !wallObject->IsDestroying()) Engine::Destroy(*wallObject);
        Remove({&fighter});
    }
}

TEST_F(PhysicsControllerTest, ADisabledControllerNeitherMovesNorBlocks) {
    CharacterController& idle = SpawnFighter("idle", {0, 0, 5});
    CharacterController& walker = SpawnFighter("walker", {});
    idle.SetEnabled(false);
    EXPECT_EQ(idle.Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_TRUE(Near(Feet(idle), {0, 0, 5}));
    // The path leads straight through the idle controller's place at z = 5, so the full 10 units
    // show that it does not block.
    EXPECT_EQ(walker.Move({0, 0, 10}), CollisionFlags::None);
    EXPECT_TRUE(Near(Feet(walker), {0, 0, 10}));

    idle.SetEnabled(true);
    // Back to the start, so that the idle controller is in front of the walker again.
    walker.GetTransform().SetPosition({});
    EXPECT_EQ(walker.Move({0, 0, 10}), CollisionFlags::Sides) << "enabled again, it blocks again";
}

TEST_F(PhysicsControllerTest, MovesThatAreNotNumbersAreIgnoredAndZeroMovesChangeNothing) {
    Spawn<Engine::PlaneCollider>("floor", {});
    CharacterController& fighter = SpawnFighter("fighter", {0, 0.5f, 0});
    // Dropping onto the floor while moving sideways gives position, velocity and grounding values
    // that a bad move could spoil.
    fighter.Move({0.1f, -1, 0});
    const glm::vec3 rested = Feet(fighter);
    const glm::vec3 velocity = fighter.Velocity();
    ASSERT_TRUE(fighter.IsGrounded());

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // One bad component is enough to refuse the whole vector. The comparisons are exact, because a
    // refused move must leave the state untouched, not merely close.
    for (const glm::vec3& bad : {glm::vec3(nan, 0, 0), glm::vec3(0, -infinity, 0), glm::vec3(nan)}) {
        EXPECT_EQ(fighter.Move(bad), CollisionFlags::None);
        EXPECT_EQ(Feet(fighter), rested);
        EXPECT_EQ(fighter.Velocity(), velocity);
        EXPECT_TRUE(fighter.IsGrounded()) << "the last real move still stands";
    }
    // Unlike the bad moves, a zero move is carried out: it keeps the position but sets the
    // velocity to zero.
    EXPECT_EQ(fighter.Move({0, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(Feet(fighter), rested);
    EXPECT_EQ(fighter.Velocity(), glm::vec3(0));
}

TEST_F(PhysicsControllerTest, SettingThePositionTeleportsAndTheNextMoveStartsThere) {
    Spawn<BoxCollider>("box", {20, 1, 0}, glm::vec3(2));
    CharacterController& fighter = SpawnFighter("fighter", {});
    fighter.GetTransform().SetPosition({10, 0, 0});
    fighter.Move({1, 0, 0});
    EXPECT_TRUE(Near(Feet(fighter), {11, 0, 0}));
    // Into the box: pushed out through the nearer face before moving on.
    fighter.GetTransform().SetPosition({19.5f, 0, 0});
    // The box spans x from 19 to 21. From 19.5 the face at 19 is nearest, 0.5 away, and the radius
    // adds another 0.5, which gives 18.5; the step in z then follows in full.
    fighter.Move({0, 0, 1});
    EXPECT_TRUE(Near(Feet(fighter), {18.5f, 0, 1}));
}

TEST_F(PhysicsControllerTest, ControllersPassWhatTheirMaskLeavesOutTriggersAndTheirOwnHitBoxes) {
    CharacterController& fighter = SpawnFighter("fighter", {});
    // These hit boxes reach ahead of the capsule, whose front is at z = 0.5: the child box covers
    // 0.3 to 1.3 and the sphere 0.4 to 1.0. A controller that counted them as obstacles would be
    // stuck against itself.
    auto& hurtBox = fighter.GetGameObject().CreateChild("hurt box").AddComponent<BoxCollider>(glm::vec3(1));
    hurtBox.GetTransform().SetLocalPosition({0, 1, 0.8f});
    fighter.GetGameObject().AddComponent<Engine::SphereCollider>(0.3f, glm::vec3(0, 1, 0.7f));
    // The trigger covers z from 1 to 5 and the screen from 6 to 10, so the move of 20 has to cross
    // both.
    auto& trigger = Spawn<BoxCollider>("trigger", {0, 1, 3}, glm::vec3(4));
    trigger.SetTrigger(true);
    auto& screen = Spawn<BoxCollider>("screen", {0, 1, 8}, glm::vec3(4));
    screen.GetGameObject().SetLayer(5);
    fighter.SetCollisionMask(Engine::LayerMask::AllBut({5}));

    EXPECT_EQ(fighter.Move({0, 0, 20}), CollisionFlags::None);
    EXPECT_TRUE(Near(Feet(fighter), {0, 0, 20}));
    EXPECT_TRUE(Engine::Physics::CheckSphere({0, 1, 20.8f}, 0.1f)) << "its hit boxes came along, still solid";

    fighter.SetCollisionMask(Engine::LayerMask::Everything());
    fighter.GetTransform().SetPosition({0, 0, 4});
    // With every layer in the mask, the screen's face at 6 stops the fighter at 5.48. It starts
    // inside the trigger, which still neither blocks it nor pushes it out.
    EXPECT_EQ(fighter.Move({0, 0, 2}), CollisionFlags::Sides);
    EXPECT_TRUE(Near(Feet(fighter), {0, 0, 6 - 0.5f - Skin}));

    // Other controllers are filtered by their layer too.
    CharacterController& ghost = SpawnFighter("ghost", {5, 0, 0});
    ghost.GetGameObject().SetLayer(7);
    fighter.GetTransform().SetPosition({3, 0, 0});
    fighter.SetCollisionMask(Engine::LayerMask::AllBut({7}));
    // The ghost at x = 5 stands right on the way from 3 to 7.
    fighter.Move({4, 0, 0});
    EXPECT_TRUE(Near(Feet(fighter), {7, 0, 0}));
}

TEST_F(PhysicsControllerTest, FlagsTellGroundFromWallsAndCeilings) {
    Spawn<Engine::PlaneCollider>("floor", {});
    Spawn<BoxCollider>("ceiling", {0, 3, 0}, glm::vec3(4, 1, 4));
    Spawn<BoxCollider>("wall", {0, 1, 3}, glm::vec3(4, 2, 1));
    CharacterController& fighter = SpawnFighter("fighter", {});
    EXPECT_EQ(fighter.Move({0, 1, 0}), CollisionFlags::Above);
    // The ceiling's underside is at 2.5 and the fighter is 2 tall, so its feet get no higher than
    // 0.48 of the 1 unit asked for.
    EXPECT_TRUE(Near(Feet(fighter), {0, 2.5f - 2 - Skin, 0}));
    EXPECT_FALSE(fighter.IsGrounded());
    EXPECT_EQ(fighter.Move({0, -1, 0}), CollisionFlags::Below);
    EXPECT_TRUE(fighter.IsGrounded());
    // A level move does not press on the floor, so although the feet are only a Skin above it,
    // grounding is lost until a move goes down again.
    EXPECT_EQ(fighter.Move({0, 0, 3}), CollisionFlags::Sides);
    EXPECT_FALSE(fighter.IsGrounded()) << "the last move did not touch the ground";
}

TEST_F(PhysicsControllerTest, SlopesWithinTheLimitAreClimbedAndSteeperOnesAreWalls) {
    for (const float degrees : {30.0f, 60.0f}) {
        SCOPED_TRACE(degrees);
        auto& floor = Spawn<Engine::PlaneCollider>("floor", {});
        // A ramp rising along +z, its top surface meeting the floor near z = 6.
        auto& ramp = Spawn<BoxCollider>("ramp", {0, 0, 6}, glm::vec3(4, 0.2f, 12));
        ramp.GetTransform().SetEulerAngles({-degrees, 0, 0});
        CharacterController& fighter = SpawnFighter("fighter", {0, 0, 2});
        // Walking into the ramp and pressing down on whatever is below.
        for (int move = 0; move < 80; ++move) fighter.Move({0, -0.02f, 0.1f});
        // The limit is read from the controller, so the branch follows its default. Below it the
        // ramp counts as ground; otherwise it counts as a wall, and Below comes from the floor at
        // its foot.
        if (degrees < fighter.SlopeLimit()) {
            EXPECT_GT(Feet(fighter).y, 1.0f) << "walked up";
            EXPECT_TRUE(fighter.IsGrounded());
        } else {
            EXPECT_LT(Feet(fighter).y, 0.01f) << "held at the foot, not lifted at all";
            EXPECT_LT(Feet(fighter).z, 6.0f);
            EXPECT_EQ(fighter.Flags(), CollisionFlags::Sides | CollisionFlags::Below);
        }
        Remove({&floor, &ramp, &fighter});
    }
}

// Climbing a ramp into a wall that meets it at a slant: the slide follows the line where they meet
// instead of stalling against one or the other.
TEST_F(PhysicsControllerTest, AMoveIntoTheCreaseOfTwoSurfacesSlidesAlongTheCrease) {
    auto& ramp = Spawn<BoxCollider>("ramp", {0, 0, 6}, glm::vec3(40, 0.2f, 12));
    ramp.GetTransform().SetEulerAngles({-20, 0, 0});
    auto& wall = Spawn<BoxCollider>("wall", {2.5f, 0, 6}, glm::vec3(1, 20, 40));
    wall.GetTransform().SetEulerAngles({0, 30, 0});
    CharacterController& fighter = SpawnFighter("fighter", {-2, 0, 2});
    // The smallest gap over all the moves is kept, because a brief dip into the wall would not
    // show at the end.
    float closest = std::numeric_limits<float>::infinity();
    for (int move = 0; move < 130; ++move) {
        // Seen from above, the move points about 32 degrees off +z and the wall runs at 30, so on
        // level ground the two would hardly close in. The ramp takes away part of the z motion,
        // which turns the path further towards the wall until both surfaces hold it.
        fighter.Move({0.05f, -0.02f, 0.08f});
        closest = std::min(closest, Engine::Separate(fighter.WorldCapsule(), wall.WorldShape()).distance);
    }
    EXPECT_GT(Feet(fighter).z, 10.3f);
    EXPECT_GT(Feet(fighter).y, 1.6f) << "still climbing";
    EXPECT_GT(closest, 0.0f) << "never into the wall";
    // The resting gap is 0.02, so a smallest gap below 0.03 proves that the fighter really reached
    // the wall.
    EXPECT_LT(closest, 0.03f) << "but along it";
}

} // namespace
