/*
 * Puts colliders of several kinds and a character controller into a live scene and asks the static
 * Physics queries what a probe sphere touches. CheckSphere answers yes or no and OverlapSphere
 * lists the colliders; several tests ask both, so the two have to agree. Where a list is compared
 * without sorting, its order is that in which the colliders were spawned or enabled again. Between
 * queries the tests change transforms, parents, layers, sizes and enabled state, mostly without
 * running a frame, so an answer has to be current at once.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gmock/gmock.h>
#include <limits>
#include <random>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Engine::Collider;
using Engine::LayerMask;
using Engine::Physics;

class PhysicsQueryTest : public Fendra::Testing::PhysicsFixture {
protected:
    // Copies what OverlapSphere returns into a plain vector that tests can sort and compare with
    // their own lists. Left at their defaults, the last two arguments admit every layer and leave
    // triggers out.
    std::vector<Collider*> Overlapping(const glm::vec3& center, float radius,
                                       LayerMask mask = LayerMask::Everything(),
                                       Engine::TriggerQuery triggers = Engine::TriggerQuery::Ignore) {
        const auto found = Physics::OverlapSphere(center, radius, mask, triggers);
        return {found.begin(), found.end()};
    }
};

struct ProbeCase {
    const char* name;
    glm::vec3 center;
    bool touches;
};

// One collider of each kind, far enough apart that a probe reaches one at most, each probed by a
// sphere of radius 0.5 just inside and just outside its surface.
TEST_F(PhysicsQueryTest, ASphereFindsEachKindOfColliderItReachesAndNoOther) {
    // The centre offset puts this sphere at (10, 1, 0) with its side at x = 11, so a probe at 11.4
    // is 0.4 away and touches, while one at 11.6 does not.
    auto& sphere = Spawn<Engine::SphereCollider>("sphere", {10, 0, 0}, 1.0f, glm::vec3(0, 1, 0));
    // The height includes the round ends: 3 long around z = 10 reaches 11.5, and the probe's 0.5
    // puts the limit at 12.
    auto& capsule =
        Spawn<Engine::CapsuleCollider>("capsule", {0, 0, 10}, 0.5f, 3.0f, Engine::CapsuleDirection::Z);
    auto& box = Spawn<Engine::BoxCollider>("box", {-10, 0, 0}, glm::vec3(2, 1, 4));
    box.GetTransform().SetEulerAngles({0, 90, 0});
    // A plane is solid everywhere below its surface, which is why a probe 95 units under it
    // touches as well.
    auto& plane = Spawn<Engine::PlaneCollider>("plane", {0, -5, 0});
    auto& fighter = SpawnFighter("fighter", {0, 0, -10});
    const struct {
        Collider* collider;
        std::vector<ProbeCase> probes;
    } kinds[] = {
        {&sphere, {{"sphere, beside", {11.4f, 1, 0}, true}, {"sphere, clear", {11.6f, 1, 0}, false}}},
        {&capsule,
         {{"capsule, past its end", {0, 0, 11.9f}, true},
          {"capsule, clear of its end", {0, 0, 12.1f}, false},
          {"capsule, over its side", {0, 0.9f, 10}, true},
          {"capsule, clear of its side", {0, 1.1f, 10}, false}}},
        // Turned a quarter, its 4-long side runs along x.
        {&box,
         {{"box, long side", {-12.4f, 0, 0}, true},
          {"box, clear of its long side", {-12.6f, 0, 0}, false},
          {"box, short side", {-10, 0, 1.4f}, true},
          {"box, clear of its short side", {-10, 0, 1.6f}, false}}},
        {&plane,
         {{"plane, just above", {0, -4.6f, 0}, true},
          {"plane, clear above", {0, -4.4f, 0}, false},
          {"plane, far below", {0, -100, 0}, true}}},
        {&fighter,
         {{"controller, beside", {0.9f, 1, -10}, true}, {"controller, clear", {1.1f, 1, -10}, false}}},
    };
    for (const auto& kind : kinds) {
        for (const ProbeCase& probe : kind.probes) {
            SCOPED_TRACE(probe.name);
            EXPECT_EQ(Physics::CheckSphere(probe.center, 0.5f), probe.touches);
            if (probe.touches) {
                EXPECT_THAT(Overlapping(probe.center, 0.5f), ElementsAre(kind.collider));
            } else {
                EXPECT_THAT(Overlapping(probe.center, 0.5f), IsEmpty());
            }
        }
    }
}

// Three spheres share the origin, so only their layers tell them apart. Each list is compared in
// spawn order, and the yes/no query must say yes exactly when the list has something in it.
TEST_F(PhysicsQueryTest, OnlyCollidersOnTheMasksLayersAreFound) {
    auto& onDefault = Spawn<Engine::SphereCollider>("default", {});
    auto& onThree = Spawn<Engine::SphereCollider>("three", {});
    onThree.GetGameObject().SetLayer(3);
    auto& onLast = Spawn<Engine::SphereCollider>("last", {});
    onLast.GetGameObject().SetLayer(31);
    const struct {
        const char* name;
        LayerMask mask;
        std::vector<Collider*> found;
    } cases[] = {
        {"everything", LayerMask::Everything(), {&onDefault, &onThree, &onLast}},
        {"three and the last", LayerMask::Of({3, 31}), {&onThree, &onLast}},
        {"all but three", LayerMask::AllBut({3}), {&onDefault, &onLast}},
        {"a layer nobody is on", LayerMask::Of({4}), {}},
        {"nothing", LayerMask::Nothing(), {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(Overlapping({0.2f, 0, 0}, 0.1f, test.mask), test.found);
        EXPECT_EQ(Physics::CheckSphere({0.2f, 0, 0}, 0.1f, test.mask), !test.found.empty());
    }
}

TEST_F(PhysicsQueryTest, TriggersAreFoundOnlyWhenAskedFor) {
    auto& solid = Spawn<Engine::SphereCollider>("solid", {});
    auto& trigger = Spawn<Engine::BoxCollider>("trigger", {});
    trigger.SetTrigger(true);
    EXPECT_THAT(Overlapping({}, 0.1f), ElementsAre(&solid));
    EXPECT_THAT(Overlapping({}, 0.1f, LayerMask::Everything(), Engine::TriggerQuery::Include),
                ElementsAre(&solid, &trigger));
    // With the solid collider off, the trigger is the only one left at the origin, so the two
    // answers below differ by the trigger setting alone.
    solid.SetEnabled(false);
    EXPECT_FALSE(Physics::CheckSphere({}, 0.1f));
    EXPECT_TRUE(Physics::CheckSphere({}, 0.1f, LayerMask::Everything(), Engine::TriggerQuery::Include));
}

TEST_F(PhysicsQueryTest, CollidersThatAreDisabledOrGoingAreNotFound) {
    auto& toggled = Spawn<Engine::SphereCollider>("toggled", {});
    auto& deactivated = Spawn<Engine::SphereCollider>("deactivated", {});
    auto& destroyed = Spawn<Engine::SphereCollider>("destroyed", {});
    Engine::GameObject& parent = scene->CreateGameObject("parent");
    // This collider goes because its object's parent is destroyed, without a call on the child
    // itself.
    parent.CreateChild("child").AddComponent<Engine::BoxCollider>();
    auto& removed = Spawn<Engine::SphereCollider>("removed", {});

    toggled.SetEnabled(false);
    deactivated.GetGameObject().SetActive(false);
    Engine::Destroy(destroyed.GetGameObject());
    Engine::Destroy(parent);
    Engine::Destroy(removed);
    EXPECT_THAT(Overlapping({}, 1.0f), IsEmpty()) << "going already, before the end of the frame";
    EXPECT_FALSE(Physics::CheckSphere({}, 1.0f));

    // The frame's end completes the destruction. The two colliders that were only switched off
    // survive it and can come back.
    RunFrames(1);
    EXPECT_THAT(Overlapping({}, 1.0f), IsEmpty());
    toggled.SetEnabled(true);
    deactivated.GetGameObject().SetActive(true);
    EXPECT_THAT(Overlapping({}, 1.0f), ElementsAre(&toggled, &deactivated))
        << "back, in the order re-enabled";
}

TEST_F(PhysicsQueryTest, ShapesFollowTheirTransformsScaleAndParent) {
    Engine::GameObject& holder = scene->CreateGameObject("holder");
    holder.GetTransform().SetPosition({0, 0, 20});
    holder.GetTransform().SetLocalScale({2, 2, 2});
    Engine::GameObject& ball = holder.CreateChild("ball");
    ball.GetTransform().SetLocalPosition({5, 0, 0});
    ball.GetTransform().SetLocalScale({1, 3, 0.5f});
    auto& sphere = ball.AddComponent<Engine::SphereCollider>(0.5f);
    // Under the holder: centre at (10, 0, 20), radius 0.5 times the largest scale, 3 * 2.
    EXPECT_TRUE(Physics::CheckSphere({10, 0, 23.4f}, 0.5f));
    // The sphere's surface is at z = 20 + 3 and the probe adds 0.5, so the answer changes at 23.5.
    EXPECT_FALSE(Physics::CheckSphere({10, 0, 23.6f}, 0.5f));

    auto& box = Spawn<Engine::BoxCollider>("box", {30, 0, 0}, glm::vec3(1), glm::vec3(0, 1, 0));
    box.GetTransform().SetLocalScale({4, 2, 1});
    // Each side scaled on its own, the centre too: x from 28 to 32, y from 1 to 3.
    EXPECT_TRUE(Physics::CheckSphere({32.4f, 2, 0}, 0.5f));
    EXPECT_FALSE(Physics::CheckSphere({32.6f, 2, 0}, 0.5f));
    EXPECT_TRUE(Physics::CheckSphere({30, 0.6f, 0}, 0.5f));
    // From below, the box starts at y = 1 and the probe reaches up 0.5, so the limit is y = 0.5.
    EXPECT_FALSE(Physics::CheckSphere({30, 0.4f, 0}, 0.5f));

    // This sets the world position of a ball whose parent is moved and scaled, and no frame runs
    // before the query.
    sphere.GetTransform().SetPosition({-30, 0, 0});
    EXPECT_TRUE(Physics::CheckSphere({-30, 0, 0}, 0.1f)) << "shapes follow their transform at once";
}

TEST_F(PhysicsQueryTest, KeptShapesFollowParentsNewParentsAndTheirOwnSettings) {
    Engine::GameObject& holder = scene->CreateGameObject("holder");
    Engine::GameObject& other = scene->CreateGameObject("other");
    other.GetTransform().SetPosition({0, 0, -40});
    auto& ball = holder.CreateChild("ball").AddComponent<Engine::SphereCollider>(0.5f);
    auto& crate = holder.CreateChild("crate").AddComponent<Engine::BoxCollider>();
    crate.GetTransform().SetLocalPosition({0, 0, 5});
    // Asking once before anything moves lets the shapes be worked out at their first places, so
    // one that is kept but not refreshed would fail the checks below.
    ASSERT_TRUE(Physics::CheckSphere({0, 0, 0}, 0.1f));

    holder.GetTransform().SetPosition({40, 0, 0});
    EXPECT_THAT(Overlapping({40, 0, 0}, 0.1f), ElementsAre(&ball)) << "a parent's move carries the child";
    EXPECT_THAT(Overlapping({40, 0, 5}, 0.1f), ElementsAre(&crate));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.1f));

    // With false the ball keeps its local position of zero instead of its place in the world, so
    // it jumps from (40, 0, 0) to the new parent at (0, 0, -40).
    ball.GetGameObject().SetParent(&other, false);
    EXPECT_THAT(Overlapping({0, 0, -40}, 0.1f), ElementsAre(&ball)) << "a new parent places it";
    other.GetTransform().SetPosition({0, 10, -40});
    // The old parent moves too, to show that it no longer carries the ball.
    holder.GetTransform().SetPosition({0, 0, 0});
    EXPECT_THAT(Overlapping({0, 10, -40}, 0.1f), ElementsAre(&ball)) << "and carries it from then on";
    // Radius 3 brings the near surface from z = -39.5 to -37, just past the probe's centre at
    // -37.2.
    ball.SetRadius(3.0f);
    EXPECT_THAT(Overlapping({0, 10, -37.2f}, 0.1f), ElementsAre(&ball)) << "its own size counts at once";
    // Twenty long around z = 5, the crate now runs from -5 to 15 and covers the probe at 14.8.
    crate.SetSize({1, 1, 20});
    EXPECT_THAT(Overlapping({0, 0, 14.8f}, 0.1f), ElementsAre(&crate));
}

// Many colliders under moving parents, some carried far and some disabled, against the plain answer
// worked out from each ball's own transform.
TEST_F(PhysicsQueryTest, AFieldOfMovingCollidersAnswersAsALookAtEveryOneWould) {
    // The fixed seed makes a failing round repeatable. Everything lies at y = 0, which packs the
    // 300 balls into one flat field.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> spot(-30.0f, 30.0f);
    std::vector<Engine::GameObject*> groups;
    std::vector<Engine::SphereCollider*> balls;
    for (int g = 0; g < 10; ++g) {
        groups.push_back(&scene->CreateGameObject("group"));
        for (int i = 0; i < 30; ++i) {
            Engine::GameObject& object = groups.back()->CreateChild("ball");
            object.GetTransform().SetLocalPosition({spot(random), 0, spot(random)});
            balls.push_back(
                &object.AddComponent<Engine::SphereCollider>(0.5f + 0.05f * static_cast<float>(i % 10)));
        }
    }
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // Moving a group carries its 30 balls by up to 9 units on each axis. Over the 20 rounds
        // each of the ten groups is moved twice.
        groups[round % groups.size()]->GetTransform().Translate(
            {spot(random) * 0.3f, 0, spot(random) * 0.3f});
        // Steps of 13 through 300 balls pick 15 different ones, and each shifts by at most 1.5 on
        // an axis, a small move beside the group's.
        for (int i = 0; i < 15; ++i)
            balls[(round * 37 + i * 13) % balls.size()]->GetTransform().Translate(
                {spot(random) * 0.05f, 0, spot(random) * 0.05f});
        // Odd rounds switch a ball off, such as 101 in round 1 and 303 % 300 = 3 in round 3. It
        // stays off from then on, since no index comes up twice in 20 rounds.
        balls[(round * 101) % balls.size()]->SetEnabled(round % 2 == 0);
        for (int probe = 0; probe < 20; ++probe) {
            const glm::vec3 center(spot(random) * 1.5f, 0.0f, spot(random) * 1.5f);
            const float radius = 0.5f + static_cast<float>(probe % 5);
            std::vector<Collider*> expected;
            for (Engine::SphereCollider* ball : balls) {
                // Spheres meet when their centres are no further apart than the sum of their
                // radii, touching included. Squares are compared to spare the root, and the plain
                // radius will do because nothing here is scaled.
                const float reach = ball->Radius() + radius;
                const glm::vec3 offset = ball->GetTransform().Position() - center;
                if (ball->IsActiveAndEnabled() && glm::dot(offset, offset) <= reach * reach)
                    expected.push_back(ball);
            }
            std::vector<Collider*> found = Overlapping(center, radius);
            // The order of the hits does not matter to this test, so both lists are put in address
            // order first.
            std::sort(found.begin(), found.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(found, expected);
        }
    }
}

TEST_F(PhysicsQueryTest, TheCallersListIsRefilledAndItsStorageReused) {
    auto& near = Spawn<Engine::SphereCollider>("near", {});
    Spawn<Engine::SphereCollider>("far", {50, 0, 0});
    // Eight stale entries give the list more room than either answer needs. The call has to drop
    // them, write its own results and keep the same allocation.
    std::vector<Collider*> results(8, nullptr);
    const Collider* const* storage = results.data();
    EXPECT_EQ(Physics::OverlapSphere({}, 1.0f, results), 1u);
    EXPECT_THAT(results, ElementsAre(&near));
    EXPECT_EQ(results.data(), storage);
    EXPECT_EQ(Physics::OverlapSphere({100, 0, 0}, 1.0f, results), 0u);
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(PhysicsQueryTest, AQueryThatIsNotANumberOrHasANegativeRadiusFindsNothing) {
    Spawn<Engine::PlaneCollider>("floor", {});
    Spawn<Engine::SphereCollider>("ball", {});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(Physics::CheckSphere({nan, 0, 0}, 1.0f));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, nan));
    // Everything below the floor counts as inside it, so this centre would be a hit if infinity
    // were not turned away.
    EXPECT_FALSE(Physics::CheckSphere({0, -infinity, 0}, 1.0f));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, -1.0f));
    // The origin is inside the ball and exactly on the floor's surface, so a distance of 0 is
    // within a radius of 0.
    EXPECT_THAT(Overlapping({0, 0, 0}, 0.0f), ::testing::SizeIs(2)) << "a point inside still counts";
    EXPECT_THAT(Overlapping({0, 1000, 0}, infinity), ::testing::SizeIs(2)) << "an endless sphere reaches all";
}

// Each runtime in turn sees its own colliders and none left by one before it.
TEST(PhysicsWorldTest, RuntimesOneAfterAnotherEachSeeOnlyTheirOwnColliders) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        auto runtime = std::make_unique<Engine::Runtime>();
        // The balls stand at x = 0, 10 and 20 in turn, so each round also probes the places the
        // other rounds use. Each runtime is destroyed at the end of its round, before the next is
        // made.
        const float x = static_cast<float>(round) * 10.0f;
        runtime->Scenes().AddScene("Round", [x](Engine::Scene& scene) {
            scene.CreateGameObject("ball").AddComponent<Engine::SphereCollider>().GetTransform().SetPosition(
                {x, 0, 0});
        });
        runtime->Scenes().LoadScene("Round");
        runtime->Tick(1.0 / 60.0);
        for (int other = 0; other < 3; ++other) {
            EXPECT_EQ(Physics::CheckSphere({static_cast<float>(other) * 10.0f, 0, 0}, 0.1f), other == round);
        }
    }
}

// The yes/no query stops inside the tree's walk; the walk after it must start afresh.
TEST_F(PhysicsQueryTest, AYesStoppedPartWayLeavesTheNextQueryToFindExactlyItsOwn) {
    std::vector<Collider*> row;
    for (int i = 0; i < 40; ++i)
        row.push_back(&Spawn<Engine::SphereCollider>("ball", {static_cast<float>(i) * 3.0f, 0, 0}, 0.5f));
    for (int i = 0; i < 40; i += 7) {
        ASSERT_TRUE(Physics::CheckSphere({static_cast<float>(i) * 3.0f, 0, 0}, 1.0f));
        // Halfway between neighbours both centres are 1.5 away and the radii add up to 1.1 + 0.5 =
        // 1.6, so exactly two balls are reached; the next are 4.5 away. The last i is 35, which
        // keeps i + 1 inside the row.
        EXPECT_THAT(Overlapping({static_cast<float>(i) * 3.0f + 1.5f, 0, 0}, 1.1f),
                    ElementsAre(row[static_cast<std::size_t>(i)], row[static_cast<std::size_t>(i) + 1]));
    }
    // Here the radii add up to only 1.4, short of the 1.5 to either neighbour.
    EXPECT_FALSE(Physics::CheckSphere({1.5f, 0, 0}, 0.9f));
}

} // namespace
