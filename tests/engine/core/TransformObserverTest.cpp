/*
 * Counts how often a transform tells its observer that its world pose changed. The observer sits
 * on a grandchild two levels below "left", while "right" is a separate root, so changes can come
 * from the object itself, from above it or from an unrelated branch. ChangesOf measures a single
 * step, which keeps the expectations independent of what happened before.
 */
#include "engine/core/Transform.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

struct CountingObserver final : Engine::ITransformObserver {
    int changes = 0;
    void OnTransformChanged() override { ++changes; }
};

class TransformObserverTest : public Fendra::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        LoadScene("Main", [this](Engine::Scene& scene) {
            left = &scene.CreateGameObject("left");
            right = &scene.CreateGameObject("right");
            // Despite its name, child points at the grandchild; the object between it and "left"
            // is not kept.
            child = &left->CreateChild("child").CreateChild("grandchild");
        });
        child->GetTransform().AddObserver(observer);
    }
    void TearDown() override {
        // The observer is a member of the fixture, so it is taken off before it dies, and before
        // the base teardown while child is still used.
        child->GetTransform().RemoveObserver(observer);
        RuntimeFixture::TearDown();
    }

    // How many changes one step tells the observer of.
    int ChangesOf(const std::function<void()>& step) {
        const int before = observer.changes;
        step();
        return observer.changes - before;
    }

    Engine::GameObject* left = nullptr;
    Engine::GameObject* right = nullptr;
    Engine::GameObject* child = nullptr;
    CountingObserver observer;
};

TEST_F(TransformObserverTest, AnObserverHearsOfEveryChangeToItsWorldPoseAndOfNoOther) {
    Engine::Transform& own = child->GetTransform();
    Engine::Transform& grandparent = left->GetTransform();
    EXPECT_EQ(ChangesOf([&] { own.SetLocalPosition({1, 0, 0}); }), 1);
    EXPECT_EQ(ChangesOf([&] { own.SetLocalPosition({1, 0, 0}); }), 0) << "the same value changes nothing";
    EXPECT_EQ(ChangesOf([&] { grandparent.SetEulerAngles({0, 90, 0}); }), 1) << "a parent's turn, two up";
    EXPECT_EQ(ChangesOf([&] { grandparent.SetLocalScale({2, 2, 2}); }), 1);
    EXPECT_EQ(ChangesOf([&] { right->GetTransform().SetPosition({5, 0, 0}); }), 0) << "another branch";
}

TEST_F(TransformObserverTest, AfterAMoveToAnotherParentTheNewParentsChangesAreHeard) {
    // At least one, since a change of parent may be reported more than once.
    EXPECT_GE(ChangesOf([&] { child->SetParent(right); }), 1);
    EXPECT_EQ(ChangesOf([&] { left->GetTransform().SetPosition({0, 3, 0}); }), 0) << "the old parent";
    EXPECT_EQ(ChangesOf([&] { right->GetTransform().SetPosition({0, 3, 0}); }), 1) << "the new one";
    child->GetTransform().RemoveObserver(observer);
    // The height differs from the 3 set above; repeating the same value would give 0 even with the
    // observer still attached.
    EXPECT_EQ(ChangesOf([&] { right->GetTransform().SetPosition({0, 4, 0}); }), 0) << "removed";
    // Put back so that the removal in TearDown again has an observer to remove.
    child->GetTransform().AddObserver(observer);
}

} // namespace
