#include "framework/modules/sceneloader/SceneLoader.h"

#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/modules/sceneloader/SceneLoaderAnimation.h"
#include "framework/modules/sceneloader/SceneLoaderAnimation2.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Vantor::Modules::SceneLoaderSystem::SceneLoader;
using Vantor::Modules::SceneLoaderSystem::SceneLoaderAnimation;
using Vantor::Modules::SceneLoaderSystem::SceneLoaderAnimation2;

// Covers and uncovers in a fixed real time, journalling both.
class JournalTransition final : public SceneLoaderAnimation {
public:
    // Keeps a reference to the fixture's journal instead of a copy, so that these entries
    // interleave with those of the scene builder and the callbacks.
    explicit JournalTransition(std::vector<std::string>& journal) : journal(journal) {}
    std::vector<std::string>& journal;

    Engine::Routine FadeIn() override {
        journal.push_back("cover");
        // A real-time wait goes on at time scale zero; a scaled wait would leave the screen
        // covered for as long as the game is paused.
        co_await Engine::WaitForSecondsRealtime(duration);
        journal.push_back("covered");
    }
    Engine::Routine FadeOut() override {
        journal.push_back("uncover");
        co_await Engine::WaitForSecondsRealtime(duration);
        journal.push_back("uncovered");
    }
};

class SceneLoaderTest : public Fendra::Testing::RuntimeFixture {
protected:
    // A persistent loader (as beneath the framework manager) and two scenes, "First" and "Second".
    void SetUp() override {
        // This only registers the scene. The builder runs when the scene is loaded, so "Second
        // built" marks the moment of loading in the journal.
        runtime.Scenes().AddScene("Second", [this](Engine::Scene& scene) {
            scene.CreateGameObject("Second Marker");
            journal.push_back("Second built");
        });
        LoadScene("First", [this](Engine::Scene& scene) {
            Engine::GameObject& object = scene.CreateGameObject("Loader");
            loader = &object.AddComponent<SceneLoader>();
            loader->canvasGroup = &object.AddComponent<Engine::CanvasGroup>();
            loader->sceneLoaderAnimation = &object.AddComponent<JournalTransition>(journal);
            // The loader's routine has to outlive the scene it replaces. Without this, loading
            // "Second" would destroy the loader halfway and leave the fixture's pointer dangling.
            Engine::DontDestroyOnLoad(object);
        });
        loader->Setup(nullptr);
    }

    Engine::CanvasGroup& Overlay() const { return *loader->canvasGroup; }
    std::string ActiveSceneName() const { return runtime.Scenes().ActiveScene()->Name(); }

    std::vector<std::string> journal;
    SceneLoader* loader = nullptr;
};

TEST_F(SceneLoaderTest, SetupBecomesTheInstanceAndHidesTheOverlay) {
    EXPECT_EQ(SceneLoader::Instance(), loader);
    EXPECT_EQ(Overlay().Alpha(), 0.0f);
    EXPECT_FALSE(Overlay().Interactable());
    // Being invisible is not enough: an overlay at alpha zero that still blocked raycasts would
    // swallow the clicks meant for the scene.
    EXPECT_FALSE(Overlay().BlocksRaycasts());
}

TEST_F(SceneLoaderTest, ALoadCoversLoadsCallsBackOnceThenUncovers) {
    std::vector<std::string> seenByCallback;
    ASSERT_TRUE(loader->LoadScene("Second", [&] {
        journal.push_back("callback");
        seenByCallback.push_back(ActiveSceneName());
    }));
    EXPECT_TRUE(loader->IsLoading()) << "the first step runs inside LoadScene";
    // No frame has run yet, and the journalling transition never touches the group, so these
    // values were set by the loader itself. Blocking raycasts while not being interactable keeps
    // clicks from reaching the scene beneath.
    EXPECT_EQ(Overlay().Alpha(), 1.0f);
    EXPECT_TRUE(Overlay().BlocksRaycasts());
    EXPECT_FALSE(Overlay().Interactable());

    RunFrames(90);
    // The callback sits between the build and the uncovering: it sees the new scene as the active
    // one while the screen is still covered.
    EXPECT_EQ(journal, (std::vector<std::string>{"cover", "covered", "Second built", "callback", "uncover",
                                                 "uncovered"}));
    EXPECT_EQ(seenByCallback, std::vector<std::string>{"Second"});
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_EQ(Overlay().Alpha(), 0.0f);
    EXPECT_FALSE(Overlay().BlocksRaycasts());
}

TEST_F(SceneLoaderTest, ALoadAskedForDuringALoadIsRefusedAndTheRunningOneKeepsItsCallback) {
    int firstCalls = 0;
    int secondCalls = 0;
    EXPECT_TRUE(loader->LoadScene("Second", [&] { ++firstCalls; }));
    // A refused request is dropped, not queued: it returns false, its callback is never run, and
    // "Second" is still the active scene at the end. The reload ten frames later shows that the
    // refusal lasts beyond the first step.
    EXPECT_FALSE(loader->LoadScene("First", [&] { ++secondCalls; }));
    RunFrames(10);
    EXPECT_FALSE(loader->ReloadCurrentScene([&] { ++secondCalls; }));
    RunFrames(90);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(ActiveSceneName(), "Second");
}

TEST_F(SceneLoaderTest, TheTransitionPlaysInRealTimeWhileTheGameIsPaused) {
    // At scale zero, a wait in game time would never finish and IsLoading would stay true.
    Engine::Time::SetTimeScale(0.0f);
    ASSERT_TRUE(loader->ReloadCurrentScene());
    RunFrames(90);
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_EQ(journal.back(), "uncovered");
    EXPECT_EQ(ActiveSceneName(), "First");
}

TEST_F(SceneLoaderTest, LoadingByIndexReachesTheSameSceneAndALaterLoadRunsAgain) {
    // The index lookup is dereferenced without a check, which holds because SetUp registered
    // "Second".
    ASSERT_TRUE(loader->LoadScene(*runtime.Scenes().BuildIndexOf("Second")));
    RunFrames(90);
    EXPECT_EQ(ActiveSceneName(), "Second");
    // This is accepted only if the finished load has cleared the loading state.
    ASSERT_TRUE(loader->LoadScene("First"));
    RunFrames(90);
    EXPECT_EQ(ActiveSceneName(), "First");
}

TEST_F(SceneLoaderTest, ASceneTheBuildDoesNotHaveUncoversAgainWithoutTheCallback) {
    bool called = false;
    // The request is accepted although no such scene exists, so true means "started", not "will
    // succeed". The failure shows later: the callback is dropped, the overlay is taken away again
    // and the current scene stays.
    ASSERT_TRUE(loader->LoadScene("Missing", [&] { called = true; }));
    RunFrames(90);
    EXPECT_FALSE(called);
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_EQ(Overlay().Alpha(), 0.0f);
    EXPECT_EQ(ActiveSceneName(), "First");
}

// The real transitions, run with the game paused: they must move in real time all the same.
class TransitionTest : public Fendra::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        LoadScene("Main", [this](Engine::Scene& scene) {
            Engine::GameObject& overlay = scene.CreateGameObject("Overlay");
            overlay.UseTransform<Engine::RectTransform>();
            group = &overlay.AddComponent<Engine::CanvasGroup>();
            Engine::GameObject& shape = overlay.CreateChild("Circle");
            circle = &shape.UseTransform<Engine::RectTransform>();
            image = &shape.AddComponent<Engine::Image>();
            // Serves only as a component to start routines on; its own fades are not used in these
            // tests.
            runner = &overlay.AddComponent<JournalTransition>(journal);
        });
        Engine::Time::SetTimeScale(0.0f);
        // Starts uncovered, so that a cover which did nothing could not pass.
        group->SetAlpha(0.0f);
    }

    Engine::RoutineHandle Start(Engine::Routine routine) { return runner->StartRoutine(std::move(routine)); }

    // Runs a started routine to its end and returns the seconds of real time it took.
    double Finish(Engine::RoutineHandle handle) {
        // The clock is read here and not when the routine was started, so no frames may run
        // between Start and Finish or the result comes out too short.
        const double start = runtime.Clock().unscaledTime;
        // The cap of 120 frames turns a routine that never ends into a failed expectation instead
        // of a hanging test.
        for (int frame = 0; frame < 120 && runtime.Routines().IsRunning(handle); ++frame) RunFrames(1);
        EXPECT_FALSE(runtime.Routines().IsRunning(handle));
        return runtime.Clock().unscaledTime - start;
    }

    std::vector<std::string> journal;
    Engine::CanvasGroup* group = nullptr;
    Engine::RectTransform* circle = nullptr;
    Engine::Image* image = nullptr;
    JournalTransition* runner = nullptr;
};

TEST_F(TransitionTest, TheFadeCoversAndUncoversTheGroupInRealTime) {
    auto& fade = runner->GetGameObject().AddComponent<SceneLoaderAnimation>();
    fade.canvasGroup = group;
    // Time moves in whole frames, so the end can overshoot the nominal length a little; the
    // tolerance covers that.
    EXPECT_NEAR(Finish(Start(fade.FadeIn())), 0.5, 0.05);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_NEAR(Finish(Start(fade.FadeOut())), 0.6, 0.05);
    EXPECT_EQ(group->Alpha(), 0.0f);
}

TEST_F(TransitionTest, TheCircleSlidesInFromTheLeftAndOutToTheRight) {
    auto& slide = runner->GetGameObject().AddComponent<SceneLoaderAnimation2>();
    slide.canvasGroup = group;
    slide.circle = image;
    // An arbitrary place off both axes: FadeIn has to set x and y itself, not just shift x from
    // wherever the shape was left.
    circle->SetAnchoredPosition({500.0f, 40.0f});

    const Engine::RoutineHandle cover = Start(slide.FadeIn());
    // The group is opaque from the first step because here the moving shape does the covering, not
    // the alpha.
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(circle->AnchoredPosition(), glm::vec2(-3000.0f, 0.0f)) << "the start is set at once";
    EXPECT_NEAR(Finish(cover), 0.5, 0.05);
    EXPECT_EQ(circle->AnchoredPosition(), glm::vec2(0.0f));

    const Engine::RoutineHandle uncover = Start(slide.FadeOut());
    // The way out begins at the centre, where the way in ended, so the shape does not jump between
    // the two halves.
    EXPECT_EQ(circle->AnchoredPosition(), glm::vec2(0.0f));
    EXPECT_NEAR(Finish(uncover), 0.6, 0.05);
    EXPECT_EQ(circle->AnchoredPosition(), glm::vec2(3000.0f, 0.0f));
    EXPECT_EQ(group->Alpha(), 0.0f);
}

} // namespace
