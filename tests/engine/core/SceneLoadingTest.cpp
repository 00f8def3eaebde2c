/*
 * Checks how the scene manager swaps, adds and refuses scenes. SetUp registers two scenes, loads
 * the first and clears the journal, so each test starts with "First" active and "keeper" moved to
 * the persistent scene. Components and the SceneLoaded subscription write to the same journal, and
 * Lifecycle picks out the lines a test cares about. Load requests take effect during a later Tick,
 * so tests look at the state both before and after running frames.
 */
#include "engine/log/Debug.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

using Fendra::Testing::JournalComponent;
using ::testing::ElementsAre;

namespace {

class SceneLoadingTest : public Fendra::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        runtime.Scenes().AddScene("First", [this](Engine::Scene& scene) {
            Engine::GameObject& keeper = scene.CreateGameObject("keeper");
            keeper.AddComponent<JournalComponent>(journal, "keeper");
            // Takes the keeper out of "First", so a later single load does not destroy it with the
            // rest of that scene.
            Engine::DontDestroyOnLoad(keeper);
            scene.CreateGameObject("local").AddComponent<JournalComponent>(journal, "first");
        });
        runtime.Scenes().AddScene("Second", [this](Engine::Scene& scene) {
            scene.CreateGameObject("local").AddComponent<JournalComponent>(journal, "second");
        });
        _loaded = runtime.Scenes().SceneLoaded.SubscribeScoped(
            [this](Engine::Scene& scene, Engine::LoadSceneMode mode) {
                journal.push_back("loaded " + scene.Name() + " " + Engine::LoadSceneModeName(mode));
            });
        // Index 0 is the scene added first. The load happens in the Tick below, and its journal
        // lines are then dropped.
        runtime.Scenes().LoadScene(0);
        runtime.Tick(Frame);
        journal.clear();
    }

    // Matches anywhere in the line and keeps the order: "first.OnD" finds both "first.OnDisable"
    // and "first.OnDestroy".
    std::vector<std::string> Lifecycle(const std::string& hook) const {
        std::vector<std::string> found;
        for (const auto& line : journal) {
            if (line.find(hook) != std::string::npos) found.push_back(line);
        }
        return found;
    }

    std::vector<std::string> journal;
    // Declared after the journal and so destroyed before it, which ends the subscription while the
    // vector its callback writes to still exists.
    Engine::Subscription _loaded;
};

TEST_F(SceneLoadingTest, SingleLoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsThePersistentOne) {
    runtime.Scenes().LoadScene("Second");
    EXPECT_EQ(runtime.Scenes().ActiveScene()->Name(), "First") << "takes effect at the end of the frame";
    runtime.Tick(Frame);
    EXPECT_EQ(runtime.Scenes().ActiveScene()->Name(), "Second");
    EXPECT_THAT(Lifecycle("first.OnD"), ElementsAre("first.OnDisable", "first.OnDestroy"));
    EXPECT_THAT(Lifecycle("keeper.OnD"), ElementsAre());
    EXPECT_THAT(Lifecycle("loaded"), ElementsAre("loaded Second Single"));
    ASSERT_EQ(runtime.Scenes().PersistentScene().RootCount(), 1u);
    EXPECT_EQ(runtime.Scenes().PersistentScene().GetRoot(0).Name(), "keeper");
}

TEST_F(SceneLoadingTest, AsyncLoadReportsProgressAndWaitsForActivationToBeAllowed) {
    auto operation = runtime.Scenes().LoadSceneAsync("Second");
    ASSERT_NE(operation, nullptr);
    // Holds the finished load back: progress stops at 0.9, "First" stays active and the manager
    // still reports loading, however many frames pass.
    operation->SetAllowSceneActivation(false);
    int completions = 0;
    // Completion is announced after the switch, so the callback already sees the new scene active
    // and the operation done.
    operation->Completed.Subscribe([&](Engine::AsyncOperation& done) {
        ++completions;
        EXPECT_EQ(runtime.Scenes().ActiveScene()->Name(), "Second");
        EXPECT_TRUE(done.IsDone());
    });
    EXPECT_FLOAT_EQ(operation->Progress(), 0.0f);
    RunFrames(3);
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(runtime.Scenes().ActiveScene()->Name(), "First");
    EXPECT_TRUE(runtime.Scenes().IsLoading());

    operation->SetAllowSceneActivation(true);
    RunFrames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(Lifecycle("loaded"), ElementsAre("loaded Second Single"));
    // Further frames must not announce the completion again.
    RunFrames(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneLoadingTest, AdditiveLoadKeepsTheActiveSceneAndReloadBuildsEverythingAgain) {
    runtime.Scenes().LoadScene("Second", Engine::LoadSceneMode::Additive);
    RunFrames(1);
    // Counts "First" and "Second"; the persistent scene holding the keeper is not included.
    EXPECT_EQ(runtime.Scenes().LoadedSceneCount(), 2u);
    EXPECT_EQ(runtime.Scenes().ActiveScene()->Name(), "First");

    journal.clear();
    // Without a mode this is a single load, so it also removes the added "Second" and brings the
    // count down to 1.
    runtime.Scenes().LoadScene(runtime.Scenes().ActiveScene()->BuildIndex());
    RunFrames(1);
    EXPECT_EQ(runtime.Scenes().LoadedSceneCount(), 1u);
    EXPECT_THAT(Lifecycle("Awake"), ElementsAre("keeper.Awake", "first.Awake"))
        << "a reload builds the scene anew; the kept object is the second copy, which the scene code made";
}

TEST_F(SceneLoadingTest, UnknownScenesAreRefusedWithAnErrorLine) {
    // Has to exist before the calls below to catch their messages. An unknown name and an index
    // beyond the two registered scenes each give null and one error line.
    Engine::CaptureLogSink log;
    EXPECT_EQ(runtime.Scenes().LoadScene("Missing"), nullptr);
    EXPECT_EQ(runtime.Scenes().LoadSceneAsync(7), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("Scene 'Missing' is not in the list of scenes the game was built with"));
    EXPECT_FALSE(runtime.Scenes().IsLoading());
}

TEST_F(SceneLoadingTest, FindObjectOfTypeSearchesThePersistentSceneFirst) {
    // "First" holds a JournalComponent as well, so getting the keeper shows which scene is
    // searched first.
    auto* found = Engine::FindObjectOfType<JournalComponent>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->label, "keeper");
}

} // namespace
