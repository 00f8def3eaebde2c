/*
 * Compares the world poses that transforms keep with poses computed from scratch. WorldOf and
 * RotationOf walk the parent links and multiply local values, and Fresh checks a transform against
 * them. Reading through Fresh also makes the transform keep its pose, so the usual pattern is to
 * read once, change something in the hierarchy and read again: a pose that was not dropped shows
 * up as a mismatch. The changes tried are moves, turns, scales, new parents and a replaced
 * transform.
 */
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/RuntimeFixture.h"

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

// The world matrix made afresh from the local values up the hierarchy, with nothing kept.
glm::mat4 WorldOf(const Engine::Transform& transform) {
    glm::mat4 world(1.0f);
    for (const Engine::Transform* node = &transform; node; node = node->Parent()) {
        // Scale applies first, then rotation, then translation, as the rightmost factor acts first
        // on a point.
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), node->LocalPosition()) *
                                glm::mat4_cast(node->LocalRotation()) *
                                glm::scale(glm::mat4(1.0f), node->LocalScale());
        // Each parent goes on the left, so the leaf ends up with root * middle * leaf. Multiplying
        // on the other side would apply the parents in the wrong order.
        world = local * world;
    }
    return world;
}

// The world rotation made afresh the same way.
glm::quat RotationOf(const Engine::Transform& transform) {
    // glm's quaternion constructor takes w first, so this is the identity.
    glm::quat world(1.0f, 0.0f, 0.0f, 0.0f);
    for (const Engine::Transform* node = &transform; node; node = node->Parent())
        world = node->LocalRotation() * world;
    return world;
}

::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected) {
    // Compares each component by itself, with a tolerance for rounding along different paths of
    // calculation.
    if (glm::all(glm::epsilonEqual(actual, expected, 1e-4f))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

// Reads the transform's world pose, so that it is kept, and checks it against one made afresh.
::testing::AssertionResult Fresh(const Engine::Transform& transform) {
    // Three different non-zero coordinates, so that an error on one axis cannot hide. With the
    // positions from SetUp, the leaf takes this point to (1.5, 1, 2): its own 2 is added in y and
    // the middle's 1 in x.
    const glm::vec3 point(0.5f, -1.0f, 2.0f);
    const glm::vec3 expected = glm::vec3(WorldOf(transform) * glm::vec4(point, 1.0f));
    if (auto result = Near(transform.TransformPoint(point), expected); !result) return result;
    // The facing is compared with the product of rotations alone, so scale in the hierarchy must
    // not bend it.
    if (auto result = Near(transform.Forward(), RotationOf(transform) * glm::vec3(0.0f, 0.0f, 1.0f)); !result)
        return result << " facing";
    // Takes the expected world point back, which checks the inverse against the same pose.
    return Near(transform.InverseTransformPoint(expected), point);
}

class WorldMatrixTest : public Fendra::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        LoadScene("Main", [this](Engine::Scene& scene) {
            root = &scene.CreateGameObject("root");
            middle = &root->CreateChild("middle");
            leaf = &middle->CreateChild("leaf");
            other = &scene.CreateGameObject("other");
        });
        middle->GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
        leaf->GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
        other->GetTransform().SetPosition({-3.0f, 0.0f, 4.0f});
    }

    Engine::GameObject* root = nullptr;
    Engine::GameObject* middle = nullptr;
    Engine::GameObject* leaf = nullptr;
    Engine::GameObject* other = nullptr;
};

TEST_F(WorldMatrixTest, AKeptWorldPoseFollowsEveryChangeAboveIt) {
    Engine::Transform& leafTransform = leaf->GetTransform();
    // Makes the leaf keep a pose before the first change; without that there would be nothing
    // stale to find.
    ASSERT_TRUE(Fresh(leafTransform));
    root->GetTransform().SetLocalPosition({0.0f, 0.0f, 5.0f});
    EXPECT_TRUE(Fresh(leafTransform)) << "the root moved";
    middle->GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 30.0f});
    EXPECT_TRUE(Fresh(leafTransform)) << "the middle turned";
    EXPECT_TRUE(Fresh(middle->GetTransform()));
    root->GetTransform().SetLocalScale({2.0f, 1.0f, 3.0f});
    EXPECT_TRUE(Fresh(leafTransform)) << "the root grew";
    // Changed twice before the leaf looks again: the second change finds the middle's pose already gone.
    root->GetTransform().SetLocalPosition({1.0f, 1.0f, 1.0f});
    middle->GetTransform().SetLocalPosition({0.0f, -1.0f, 0.0f});
    EXPECT_TRUE(Fresh(leafTransform));
    // Sets a world position beneath parents that are by now turned and unevenly scaled, so the
    // local value has to be worked out through their inverse for the position to read back as
    // given.
    leafTransform.SetPosition({7.0f, 8.0f, 9.0f});
    EXPECT_TRUE(Near(leafTransform.Position(), {7.0f, 8.0f, 9.0f}));
}

// A rotation is kept apart from the matrix: read alone, it must still be dropped by changes above it.
TEST_F(WorldMatrixTest, AWorldRotationReadWithoutTheMatrixFollowsChangesAboveIt) {
    const Engine::Transform& leafTransform = leaf->GetTransform();
    const glm::vec3 ahead(0.0f, 0.0f, 1.0f);
    const struct {
        const char* what;
        Engine::Transform* turned;
        glm::vec3 degrees;
    } turns[] = {
        {"the root turned", &root->GetTransform(), {0.0f, 90.0f, 0.0f}},
        {"the middle turned", &middle->GetTransform(), {45.0f, 0.0f, 0.0f}},
        {"the root turned again", &root->GetTransform(), {0.0f, 0.0f, 60.0f}},
        {"the leaf turned", &leaf->GetTransform(), {10.0f, 20.0f, 30.0f}},
    };
    for (const auto& turn : turns) {
        // Reads the facing before each turn, so that a kept rotation exists for the turn to make
        // stale. Turns stay in place from one pass to the next, so later passes run on an already
        // turned hierarchy.
        ASSERT_TRUE(Near(leafTransform.Forward(), RotationOf(leafTransform) * ahead));
        turn.turned->SetLocalEulerAngles(turn.degrees);
        EXPECT_TRUE(Near(leafTransform.Forward(), RotationOf(leafTransform) * ahead)) << turn.what;
    }
    // Sets the world rotation, so the facing must be that of 30 degrees about y, roughly (0.5, 0,
    // 0.866), whatever the parents' turns.
    leaf->GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(0.0f, 30.0f, 0.0f))));
    EXPECT_TRUE(Near(leafTransform.Forward(), glm::quat(glm::radians(glm::vec3(0.0f, 30.0f, 0.0f))) * ahead));
    EXPECT_TRUE(Fresh(leafTransform));
}

TEST_F(WorldMatrixTest, AMovedBranchTakesItsNewParentsPose) {
    ASSERT_TRUE(Fresh(leaf->GetTransform()));
    other->GetTransform().SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
    // The new parent's pose is read and kept before the move, so the branch joins a parent that is
    // already up to date rather than one still waiting to be computed.
    ASSERT_TRUE(Fresh(other->GetTransform()));

    middle->SetParent(other, false);
    EXPECT_TRUE(Fresh(leaf->GetTransform())) << "under its new parent";
    other->GetTransform().SetLocalPosition({0.0f, 3.0f, 0.0f});
    EXPECT_TRUE(Fresh(leaf->GetTransform())) << "the new parent moved";
    // WorldOf no longer passes through root, so a leaf still following it would now be off by 10
    // in x.
    root->GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Fresh(leaf->GetTransform())) << "the old parent no longer counts";

    // A null parent makes the branch a root of the scene.
    middle->SetParent(nullptr, true);
    EXPECT_TRUE(Fresh(leaf->GetTransform())) << "at the roots";
}

TEST_F(WorldMatrixTest, ATransformReplacedByARectTransformLeavesNoOldPoseBelowIt) {
    ASSERT_TRUE(Fresh(leaf->GetTransform()));
    // Swaps the middle's transform while the leaf beneath it holds a kept pose. The leaf must then
    // follow the replacement, both when that moves and when the root above it turns.
    Engine::RectTransform& rect = middle->UseTransform<Engine::RectTransform>();
    EXPECT_TRUE(Fresh(leaf->GetTransform()));
    rect.SetLocalPosition({0.0f, 0.0f, -6.0f});
    EXPECT_TRUE(Fresh(leaf->GetTransform())) << "the replacement moved";
    root->GetTransform().SetLocalEulerAngles({20.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Fresh(leaf->GetTransform())) << "above the replacement";
}

} // namespace
