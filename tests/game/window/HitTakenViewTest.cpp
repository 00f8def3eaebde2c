// The view as the player reels from a hit: the camera rides back on the head and shows the floor nearer
// the enemy than it does at rest. That floor is the arena's light paint only; nothing dark lies on it to
// read as a smudge at the bottom of the screen.

#include "engine/backend/render/BundledFonts.h"
#include "engine/backend/render/GlRenderer.h"
#include "engine/backend/render/Screenshot.h"
#include "engine/backend/window/SdlWindow.h"
#include "engine/render/RenderView.h"
#include "engine/save/MemorySaveStore.h"
#include "framework/gameloop/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/states/Player_DamageState.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/RuntimeFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

constexpr glm::ivec2 ScreenSize{540, 960};
// The strip along the bottom edge between the player's gloves, which the reel brings the floor into.
constexpr float StripHeight = 0.1f;
constexpr float StripFrom = 0.3f;
constexpr float StripTo = 0.7f;
// The arena's paint, its start marks included, is light; a shadow on it is a fraction as bright.
constexpr double DarkestFloor = 0.2;
// The reel's furthest point, a little after the hit lands.
constexpr int FramesToTheReel = 9;

double Channel(std::uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(glm::u8vec3 rgb) {
    return 0.2126 * Channel(rgb.r) + 0.7152 * Channel(rgb.g) + 0.0722 * Channel(rgb.b);
}

class HitTakenViewTest : public Fendra::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        for (const char* hint : {"HintTapToPunchSeen", "HintDodgeSeen", "HintTimingZoneSeen"})
            store.SetBool(std::string("SaveItemKeyBool") + hint, true);
        runtime.SetSaveStore(&store);
        Engine::Backend::WindowSettings settings;
        settings.size = ScreenSize;
        settings.vsync = false;
        Engine::Backend::WindowOpenResult opened = Engine::Backend::SdlWindow::Open(settings);
        ASSERT_TRUE(opened.window) << "no offscreen window: " << opened.error.value_or("");
        window = std::move(opened.window);
        renderer = std::make_unique<Engine::Backend::GlRenderer>(Engine::Backend::BundledFonts());
        Fendra::Scenes::AddGameScenes(runtime.Scenes());
        runtime.Scenes().LoadScene(0);
        // The splash loads the game scene and fades away.
        RunFrames(90);
        runtime.SetScreenSize(window->DrawableSize());
    }

    void TearDown() override {
        renderer.reset();
        window.reset();
        RuntimeFixture::TearDown();
    }

    // The scene alone, without the interface over it.
    Engine::Backend::Image Scene() {
        const glm::ivec2 drawable = window->DrawableSize();
        Engine::RenderView view;
        Engine::GatherRenderView(runtime.Scenes(), view);
        renderer->Render(view, {}, drawable);
        Engine::Backend::Image image = Engine::Backend::CaptureFrame(drawable);
        window->SwapBuffers();
        return image;
    }

    Engine::MemorySaveStore store;
    std::unique_ptr<Engine::Backend::SdlWindow> window;
    std::unique_ptr<Engine::Backend::GlRenderer> renderer;
};

TEST_F(HitTakenViewTest, TheFloorTheReelBringsIntoViewHasNoDarkPatchOnIt) {
    auto* game = Vantor::Modules::GameLoop::GameManager::Instance();
    ASSERT_NE(game, nullptr);
    auto* player = Engine::FindObjectOfType<Fendra::Player::PlayerController>();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(game->StartGame());
    const auto reeling = [&] {
        const Fendra::FightingSystem::States::Fighter_BaseState* state =
            player->StateMachine().CurrentState();
        return state && state == player->DamageState();
    };
    for (int i = 0; i < 600 && !reeling(); ++i) RunFrames(1);
    ASSERT_TRUE(reeling()) << "the enemy landed no punch in ten seconds";
    RunFrames(FramesToTheReel);

    const Engine::Backend::Image image = Scene();
    double darkest = 1.0;
    glm::ivec2 where{0};
    for (int y = 0; y < static_cast<int>(StripHeight * image.size.y); ++y) {
        for (int x = static_cast<int>(StripFrom * image.size.x); x < static_cast<int>(StripTo * image.size.x);
             ++x) {
            const double luminance = Luminance(image.At(x, y));
            if (luminance < darkest) {
                darkest = luminance;
                where = {x, y};
            }
        }
    }
    EXPECT_GE(darkest, DarkestFloor) << "a patch of luminance " << darkest << " at (" << where.x << ", "
                                     << where.y << ")";
}

} // namespace
