// Taps outside the interface start the game and punch; the dodge buttons dodge while their dodge is
// ready; taps that belong to the interface, or come while the player listens, do not punch.

#include "game/player/PlayerInputs.h"

#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "game/player/DodgeAction.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

namespace {

using Vantor::Modules::GameLoop::States::GameStateType;

// The dodge buttons' centres on the test canvas, whose units are screen pixels.
constexpr glm::vec2 DodgeLeftButton{151.0f, 495.0f};
// The two centres mirror each other about x = 270, since (151 + 389) / 2 = 270, and share one
// height.
constexpr glm::vec2 DodgeRightButton{389.0f, 495.0f};

class PlayerInputsTest : public Fendra::Testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Build();
        // The component is found only once Build() has put it in the scene. A null result ends
        // SetUp here, and the test framework then skips the test body, so the tests use the
        // pointer unchecked.
        inputs = Engine::FindObjectOfType<Fendra::Player::PlayerInputs>();
        ASSERT_NE(inputs, nullptr);
        RunFrames(30);
    }
    GameStateType GameState() const { return game->GetCurrentGameState()->GetGameStateType(); }
    std::size_t Punches() const { return trace.Lines("punch").size(); }

    // Being a member, it listens from before SetUp until the test ends, so Punches() is a running
    // total: 1 after the first tap and 2 after the second, not one per tap.
    Fendra::Testing::TraceCapture trace;
    Fendra::Player::PlayerInputs* inputs = nullptr;
};

TEST_F(PlayerInputsTest, TheFirstTapStartsTheGameAndPunchesAndLaterTapsOnlyPunch) {
    Tap(OpenGround);
    EXPECT_EQ(GameState(), GameStateType::InGame);
    EXPECT_EQ(Punches(), 1u);
    // The first punch has to finish, because a tap early in its animation is refused and the
    // second count would stay at 1.
    RunToIdle();
    ASSERT_TRUE(game->LoseGame());
    Tap(OpenGround);
    EXPECT_EQ(GameState(), GameStateType::Lose) << "a finished game is not started again";
    EXPECT_EQ(Punches(), 2u);
}

TEST_F(PlayerInputsTest, TapsThatBelongToTheInterfaceNeitherStartTheGameNorPunch) {
    // The press goes down on the button and is let go on open ground. The place where it began
    // decides whom it belongs to, so neither the drag nor the release counts as a tap on the
    // ground.
    Down(DodgeLeftButton);
    MoveTo(OpenGround + glm::vec2(0.0f, 20.0f));
    Up(OpenGround);
    EXPECT_EQ(GameState(), GameStateType::PreGame) << "it started over a button";
    EXPECT_EQ(Punches(), 0u);
}

TEST_F(PlayerInputsTest, TheButtonsDodgeAndCanBeClickedOnlyWhileTheirDodgeIsReady) {
    Engine::Button& left = *inputs->dodgeLeftButton;
    EXPECT_TRUE(left.Interactable());
    Tap(DodgeLeftButton);
    EXPECT_EQ(Current(), player->DodgeState());
    EXPECT_TRUE(Playing("Dodge Left"));
    EXPECT_FALSE(left.Interactable()) << "cooling down";
    EXPECT_TRUE(inputs->dodgeRightButton->Interactable());
    RunToIdle();
    // The cool-down outlasts the dodge animation: the player is already back in idle, yet this
    // click is still ignored.
    Tap(DodgeLeftButton);
    EXPECT_EQ(Current(), player->IdleState()) << "the button cannot be clicked yet";
    ASSERT_TRUE(RunUntil([&] { return left.Interactable(); }));
    // The right dodge has its own cool-down, which the left one never started.
    Tap(DodgeRightButton);
    EXPECT_TRUE(Playing("Dodge Right"));
    EXPECT_EQ(Punches(), 0u) << "a click is no punch";
}

TEST_F(PlayerInputsTest, ADisabledInputHearsNoTapsOrClicks) {
    // Both kinds of input are tried, the ground and a button, because each reaches the player by
    // its own route: one would start the game, the other would leave idle.
    inputs->SetEnabled(false);
    Tap(OpenGround);
    Tap(DodgeLeftButton);
    EXPECT_EQ(GameState(), GameStateType::PreGame);
    EXPECT_EQ(Current(), player->IdleState());
}

} // namespace
