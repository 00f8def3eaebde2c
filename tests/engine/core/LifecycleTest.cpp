/*
 * Drives a real runtime through small scenes and compares the order of component hooks with an
 * expected list. Each JournalComponent writes lines such as "a.Awake" into the fixture's shared
 * journal, so one vector shows how the hooks of several components interleave. LoadScene also runs
 * the scene's first frame, which is why Start, Update and LateUpdate are already recorded when it
 * returns. Tests interested in later behaviour clear the journal first, then act, run frames and
 * compare.
 */
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

using Fendra::Testing::JournalComponent;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class LifecycleTest : public Fendra::Testing::RuntimeFixture {
protected:
    // The component writes to the fixture's journal under this label; a lower order puts its hooks
    // earlier, whatever the order of creation.
    JournalComponent& Add(Engine::GameObject& object, const std::string& label, int order = 0) {
        return object.AddComponent<JournalComponent>(journal, label, order);
    }

    std::vector<std::string> journal;
};

TEST_F(LifecycleTest, ActivationAwakesEverythingByOrderThenHierarchyBeforeAnyEnable) {
    LoadScene("Main", [&](Engine::Scene& scene) {
        Engine::GameObject& root = scene.CreateGameObject("root");
        Add(root, "a");
        Add(root.CreateChild("child"), "b");
        Add(scene.CreateGameObject("early"), "early", -5);
    });
    // "early" is created last but has order -5, so it leads each phase; "a" and "b" share order 0
    // and fall back to parent before child. Each phase finishes for all three components before
    // the next begins.
    EXPECT_THAT(journal,
                ElementsAre("early.Awake", "a.Awake", "b.Awake", "early.OnEnable", "a.OnEnable", "b.OnEnable",
                            "early.Start", "a.Start", "b.Start", "early.Update", "a.Update", "b.Update",
                            "early.LateUpdate", "a.LateUpdate", "b.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForTheirFirstActivation) {
    Engine::GameObject* hidden = nullptr;
    LoadScene("Main", [&](Engine::Scene& scene) {
        hidden = &scene.CreateGameObject("hidden");
        Add(*hidden, "h");
        // Switched off while the scene is still being built, so the load finds the object inactive
        // and calls none of its hooks.
        hidden->SetActive(false);
    });
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_NE(hidden->GetComponentInChildren<JournalComponent>(true), nullptr);
    EXPECT_EQ(hidden->GetComponentInChildren<JournalComponent>(false), nullptr);

    hidden->SetActive(true);
    RunFrames(1);
    // The second off and on adds just OnDisable and OnEnable: Awake and Start belong to the first
    // activation and are not repeated.
    hidden->SetActive(false);
    hidden->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("h.Awake", "h.OnEnable", "h.Start", "h.Update", "h.LateUpdate",
                                     "h.OnDisable", "h.OnEnable"));
}

TEST_F(LifecycleTest, ComponentAddedToALiveObjectWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    Engine::Scene& scene = LoadScene("Main", [](Engine::Scene&) {});
    Engine::GameObject& object = scene.CreateGameObject("late");
    Add(object, "x");
    // No frame has run since Add, so Awake and OnEnable must have been called inside it; Start
    // waits for the frame below.
    EXPECT_THAT(journal, ElementsAre("x.Awake", "x.OnEnable"));
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("x.Awake", "x.OnEnable", "x.Start", "x.Update", "x.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndWeakHandlesEmptyThen) {
    Engine::GameObject* doomed = nullptr;
    JournalComponent* child = nullptr;
    LoadScene("Main", [&](Engine::Scene& scene) {
        doomed = &scene.CreateGameObject("doomed");
        Add(*doomed, "parent");
        child = &Add(doomed->CreateChild("child"), "child");
    });
    journal.clear();
    Engine::WeakRef<Engine::GameObject> objectHandle(doomed);
    Engine::WeakRef<JournalComponent> childHandle(child);

    // Destroying only marks the object here. The coming frame still updates parent and child, and
    // then ends them: OnDisable for both, followed by OnDestroy for both, parent first.
    Engine::Destroy(*doomed);
    EXPECT_TRUE(objectHandle) << "still there until the frame ends";
    EXPECT_TRUE(doomed->IsDestroying());
    RunFrames(1);

    // Both handles are checked because the child was never passed to Destroy itself; it goes with
    // its parent. The raw pointers dangle from here on, so just the handles may be asked.
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(childHandle.Get(), nullptr);
    EXPECT_THAT(journal,
                ElementsAre("parent.Update", "child.Update", "parent.LateUpdate", "child.LateUpdate",
                            "parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"));
}

TEST_F(LifecycleTest, ObjectDestroyedDuringActivationNeverWakesItsOtherComponents) {
    struct SelfDestroying : Engine::Component {
        // Runs in the middle of the scene's activation. The child's component has not been woken
        // yet, and the mark on its parent must keep it from waking at all, so the journal stays
        // empty.
        void Awake() override { Engine::Destroy(GetGameObject()); }
    };
    LoadScene("Main", [&](Engine::Scene& scene) {
        Engine::GameObject& object = scene.CreateGameObject("second");
        object.AddComponent<SelfDestroying>();
        Add(object.CreateChild("service"), "service");
    });
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(runtime.Scenes().ActiveScene()->RootCount(), 0u);
}

TEST_F(LifecycleTest, DisablingAComponentStopsItsUpdatesAndReenablingDoesNotStartItAgain) {
    JournalComponent* component = nullptr;
    LoadScene("Main", [&](Engine::Scene& scene) { component = &Add(scene.CreateGameObject("o"), "c"); });
    journal.clear();
    component->SetEnabled(false);
    // The frame run while disabled leaves no line, so OnDisable is followed directly by OnEnable.
    RunFrames(1);
    component->SetEnabled(true);
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("c.OnDisable", "c.OnEnable", "c.Update", "c.LateUpdate"));
}

TEST_F(LifecycleTest, FocusAndQuitReachEveryLiveComponentAndQuitIsToldOnce) {
    JournalComponent* disabled = nullptr;
    LoadScene("Main", [&](Engine::Scene& scene) {
        Add(scene.CreateGameObject("a"), "a");
        disabled = &Add(scene.CreateGameObject("b"), "b");
    });
    // A disabled component is told neither of the focus nor of the quit, so "b" is missing from
    // the expected list.
    disabled->SetEnabled(false);
    journal.clear();
    runtime.NotifyFocus(false);
    runtime.NotifyQuit();
    // The repeated call must add no second "a.Quit".
    runtime.NotifyQuit();
    EXPECT_THAT(journal, ElementsAre("a.FocusLost", "a.Quit"));
    EXPECT_TRUE(runtime.QuitRequested());
}

} // namespace
