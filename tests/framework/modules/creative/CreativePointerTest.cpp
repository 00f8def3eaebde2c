#include "framework/modules/creative/CreativePointer.h"

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/modules/creative/ScreenPixelCanvas.h"
#include "tests/engine/ui/InterfaceFixture.h"
#include "tests/support/GlmAssertions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Fendra::Testing::Near;
using Vantor::Modules::CreativeSystem::CreativePointer;
using Vantor::Modules::CreativeSystem::ScreenPixelCanvas;

class CreativePointerTest : public Fendra::Testing::InterfaceFixture {
protected:
    // An overlay canvas in screen pixels with a pointer picture and a pool of three markers.
    void SetUp() override {
        LoadScene("Main", [this](Engine::Scene& scene) {
            Engine::Canvas& canvas = AddCanvas(scene, "Overlay");
            Engine::GameObject& root = canvas.GetGameObject();
            root.AddComponent<ScreenPixelCanvas>();
            capture = &root.AddComponent<CreativePointer>();
            for (int i = 0; i < 3; ++i) {
                Engine::GameObject& marker = AddImage(root, "Click " + std::to_string(i), {0, 0}, {20, 20});
                marker.SetActive(false);
                capture->clicks.push_back(marker.GetComponent<Engine::Image>());
            }
            Engine::GameObject& picture = AddImage(root, "Pointer", {0, 0}, {30, 30});
            capture->pointer = &picture.AddComponent<Engine::CanvasGroup>();
            capture->pointer->SetAlpha(0.0f);
        });
    }

    Engine::Transform& PointerTransform() const { return capture->pointer->GetTransform(); }
    Engine::Image& Marker(int index) const { return *capture->clicks[static_cast<std::size_t>(index)]; }

    CreativePointer* capture = nullptr;
};

TEST_F(CreativePointerTest, ThePointerCoversAShareOfTheWaySetByTheFixedStep) {
    struct Case {
        float fixedStep;
        float share;
    };
    for (const Case& test : {Case{0.02f, 0.4f}, Case{0.05f, 1.0f}, Case{0.1f, 1.0f}}) {
        runtime.Clock().fixedDeltaTime = test.fixedStep;
        PointerTransform().SetPosition({0.0f, 0.0f, 10.0f});
        MoveTo({100.0f, 200.0f});
        EXPECT_TRUE(
            Near(PointerTransform().Position(), glm::vec3(100.0f, 200.0f, 0.0f) * test.share +
                                                    glm::vec3(0.0f, 0.0f, 10.0f) * (1.0f - test.share)))
            << "fixed step " << test.fixedStep;
    }
    runtime.Clock().fixedDeltaTime = 0.02f;
    Step();
    EXPECT_TRUE(Near(PointerTransform().Position(), {100.0f, 200.0f, 0.0f}));
}

TEST_F(CreativePointerTest, AxisAndOffsetMapThePointerPosition) {
    capture->axis = {-1.0f, 0.5f};
    capture->offset = {540.0f, 10.0f};
    capture->moveSpeed = 100.0f;
    MoveTo({100.0f, 200.0f});
    EXPECT_TRUE(Near(PointerTransform().Position(), {440.0f, 110.0f, 0.0f}));
}

TEST_F(CreativePointerTest, ThePointerShowsWhileHeldUnlessItAlwaysShows) {
    Down({50.0f, 50.0f});
    EXPECT_NEAR(capture->pointer->Alpha(), 0.4f, 1e-5f);
    Step();
    EXPECT_NEAR(capture->pointer->Alpha(), 0.64f, 1e-5f);
    Up({50.0f, 50.0f});
    EXPECT_NEAR(capture->pointer->Alpha(), 0.384f, 1e-5f);

    capture->showOnlyWhenHold = false;
    capture->pointer->SetAlpha(0.3f);
    Down({50.0f, 50.0f});
    Up({50.0f, 50.0f});
    EXPECT_FLOAT_EQ(capture->pointer->Alpha(), 0.3f);
}

TEST_F(CreativePointerTest, PressesTakeTheMarkersInTurnAndPlaceThemWhereThePressIs) {
    capture->axis = {1.0f, 2.0f};
    capture->offset = {5.0f, 0.0f};
    const std::vector<glm::vec2> presses{{10, 10}, {200, 20}, {30, 300}, {400, 40}};
    const std::vector<int> expected{0, 1, 2, 0};
    for (std::size_t i = 0; i < presses.size(); ++i) {
        Tap(presses[i]);
        Engine::Image& marker = Marker(expected[i]);
        EXPECT_TRUE(marker.GetGameObject().ActiveSelf()) << "press " << i;
        EXPECT_TRUE(Near(marker.GetTransform().Position(),
                         glm::vec3(presses[i] * capture->axis + capture->offset, 0.0f)))
            << "press " << i << ", though the picture still trails behind";
        EXPECT_LT(marker.GetTransform().LocalScale().x, 0.5f) << "press " << i << " starts its marker small";
    }
    EXPECT_GT(Marker(1).GetTransform().LocalScale().x, Marker(0).GetTransform().LocalScale().x);
}

TEST_F(CreativePointerTest, AMarkerGrowsAndFadesToTheFadeColourOnRealTimeAlsoFromAShrunkPool) {
    Tap({10.0f, 10.0f});
    capture->clicks = {capture->clicks[1]};
    for (const glm::vec4 fadeColour : {glm::vec4(1.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}) {
        capture->fadeOutColor = fadeColour;
        Engine::Time::SetTimeScale(0.0f);
        Tap({100.0f, 100.0f});
        RunFrames(15);
        const float halfwayAlpha = Marker(0).Color().a;
        RunFrames(60);
        Engine::Time::SetTimeScale(1.0f);
        EXPECT_TRUE(Near(Marker(0).GetTransform().LocalScale(), glm::vec3(5.0f)));
        EXPECT_EQ(Marker(0).Color(), fadeColour);
        if (fadeColour.a == 1.0f) {
            EXPECT_EQ(halfwayAlpha, 1.0f) << "a white fade only grows";
        } else {
            EXPECT_LT(halfwayAlpha, 0.9f);
            EXPECT_GT(halfwayAlpha, 0.1f);
        }
    }
}

TEST_F(CreativePointerTest, ReusingAMarkerRestartsItsFadeWhileItsGrowthRunsOn) {
    capture->clicks = {capture->clicks[0]};
    capture->fadeOutColor = {1.0f, 1.0f, 1.0f, 0.0f};
    Tap({100.0f, 100.0f});
    RunFrames(40);
    Tap({100.0f, 100.0f});
    EXPECT_GT(Marker(0).Color().a, 0.8f) << "its fade starts over";
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 3u) << "two growths and one fade";
}

TEST_F(CreativePointerTest, DisablingStopsTheMarkers) {
    Tap({100.0f, 100.0f});
    RunFrames(10);
    capture->SetEnabled(false);
    const glm::vec3 scale = Marker(0).GetTransform().LocalScale();
    RunFrames(60);
    EXPECT_TRUE(Near(Marker(0).GetTransform().LocalScale(), scale));
    EXPECT_EQ(runtime.Tweens().ActiveCount(), 0u);
}

TEST_F(CreativePointerTest, WithoutAPointerPictureItLogsOneErrorAndDoesNothing) {
    Engine::CaptureLogSink log;
    capture->pointer = nullptr;
    Tap({100.0f, 100.0f});
    Tap({100.0f, 100.0f});
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("CreativePointer on 'Overlay' has no pointer to show"));
    EXPECT_FALSE(Marker(0).GetGameObject().ActiveSelf());
}

TEST_F(CreativePointerTest, TheOverlayCanvasFollowsTheScreenSize) {
    runtime.SetScreenSize({800, 600});
    Step();
    const auto& canvas = *capture->GetComponent<Engine::Canvas>();
    EXPECT_EQ(canvas.ReferenceResolution(), glm::vec2(800.0f, 600.0f));
    EXPECT_FLOAT_EQ(canvas.ScaleFactor({800.0f, 600.0f}), 1.0f);
}

} // namespace
