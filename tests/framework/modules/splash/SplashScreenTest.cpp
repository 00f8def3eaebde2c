/*
 * Runs a splash screen through a real scene change and checks what is on screen: the bar's value,
 * the alpha of the splash and the scene that ends up active. Build puts the splash in a first
 * scene, RunFrames moves the load and the fade along, and the captured trace tells which phases
 * were reached. The raw pointers into the scene are read only before the frames in which the
 * splash destroys itself.
 */
#include "framework/modules/splash/SplashScreen.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Vantor::Modules::SplashScreenSystem::SplashScreen;

class SplashScreenTest : public Fendra::Testing::RuntimeFixture {
protected:
    // A first scene with the splash, which loads the scene "Main" holding one object.
    void Build(bool useSlider) {
        // Registered before the first scene loads, so that the name the splash opens is already
        // known.
        runtime.Scenes().AddScene("Main", [](Engine::Scene& scene) { scene.CreateGameObject("Arena"); });
        LoadScene("Boot", [&](Engine::Scene& scene) {
            Engine::GameObject& object = scene.CreateGameObject("Splash");
            group = &object.AddComponent<Engine::CanvasGroup>();
            Engine::GameObject& bar = object.CreateChild("Bar");
            barGroup = &bar.AddComponent<Engine::CanvasGroup>();
            slider = &bar.AddComponent<Engine::Slider>();
            splash = &object.AddComponent<SplashScreen>();
            splash->sceneToOpen = "Main";
            splash->useSlider = useSlider;
            splash->slider = slider;
            splash->sliderCanvasGroup = barGroup;
            splash->canvasGroup = group;
        });
    }

    bool MainActive() const {
        const Engine::Scene* active = runtime.Scenes().ActiveScene();
        return active && active->Name() == "Main";
    }

    std::vector<std::string> Phases() const {
        std::vector<std::string> phases;
        for (const auto& line : trace.Lines("splash")) phases.push_back(line["phase"].get<std::string>());
        return phases;
    }

    Fendra::Testing::TraceCapture trace;
    Engine::CanvasGroup* group = nullptr;
    Engine::CanvasGroup* barGroup = nullptr;
    Engine::Slider* slider = nullptr;
    SplashScreen* splash = nullptr;
};

TEST_F(SplashScreenTest, TheBarShowsTheLoadOverItsReadyPoint) {
    Build(true);
    struct Case {
        float progress;
        bool done;
        float shown;
        bool ready;
    };
    // Progress is shown as a share of 0.9, the point where the load counts as ready: 0.45 / 0.9
    // gives 0.5, and 0.9 gives a full bar. A finished load fills the bar whatever its progress, as
    // 0.3 does in the last case.
    for (const Case& c : {Case{0.0f, false, 0.0f, false}, Case{0.45f, false, 0.5f, false},
                          Case{0.9f, false, 1.0f, true}, Case{0.3f, true, 1.0f, true}}) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(splash->ShowProgress(c.progress, c.done), c.ready);
        EXPECT_FLOAT_EQ(slider->Value(), c.shown);
    }
}

TEST_F(SplashScreenTest, TheBarIsFullBeforeTheSceneIsActiveThenTheSplashFadesOverItAndGoes) {
    Build(true);
    // Starts at a value outside the bar's expected range, so a handler that never ran cannot pass
    // for a full bar.
    float shownAtActivation = -1.0f;
    runtime.Scenes().SceneLoaded.Subscribe(
        [&](Engine::Scene&, Engine::LoadSceneMode) { shownAtActivation = slider->Value(); });
    RunFrames(3);
    ASSERT_TRUE(MainActive());
    EXPECT_FLOAT_EQ(shownAtActivation, 1.0f);
    EXPECT_TRUE(slider->GetGameObject().ActiveSelf());
    EXPECT_GT(group->Alpha(), 0.5f) << "the splash stays on top of the new scene";
    RunFrames(40);
    EXPECT_EQ(Phases(), (std::vector<std::string>{"loading", "ready", "done"}));
    // The splash lives in the persistent scene while it fades over Main, so no roots left there
    // means it is gone.
    EXPECT_EQ(Engine::Runtime::Current().Scenes().PersistentScene().RootCount(), 0u) << "destroyed";
}

TEST_F(SplashScreenTest, WithoutTheSliderTheBarStaysHiddenAndTheSplashStillGoes) {
    Build(false);
    // Checked before a frame runs: the bar has to be hidden by the time the first scene is loaded.
    EXPECT_FALSE(slider->GetGameObject().ActiveSelf());
    RunFrames(60);
    EXPECT_TRUE(MainActive());
    EXPECT_EQ(Phases().back(), "done");
}

} // namespace
