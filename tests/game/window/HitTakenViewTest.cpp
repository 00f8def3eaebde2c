// The view as the player reels from a hit: the camera rides back on the head and shows the floor nearer
// the enemy than it does at rest. That floor is the arena's light paint only; nothing dark lies on it to
// read as a smudge at the bottom of the screen.

#include "framework/gameloop/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/states/Player_DamageState.h"
#include "tests/game/window/GameWindowFixture.h"

#include <gtest/gtest.h>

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

class HitTakenViewTest : public Fendra::Testing::GameWindowFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenWindow(ScreenSize)) << "no offscreen window: " << openError;
        LoadGame();
        runtime.SetScreenSize(window->DrawableSize());
    }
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

    // The scene alone, without the interface over it.
    const Engine::Backend::Image image = Render({});
    double darkest = 1.0;
    glm::ivec2 where{0};
    for (int y = 0; y < static_cast<int>(StripHeight * image.size.y); ++y) {
        for (int x = static_cast<int>(StripFrom * image.size.x); x < static_cast<int>(StripTo * image.size.x);
             ++x) {
            const double luminance = Fendra::Testing::RelativeLuminance(glm::dvec3(image.At(x, y)));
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
