// The fight's interface in the game's own build: health bars, the stamina gauge and its overheat mark,
// the player's display following the game, and the dodge buttons' cool-down.

#include "game/scenes/FightHud.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/player/DodgeAction.h"
#include "game/player/PlayerInputs.h"
#include "game/player/PlayerStamina.h"
#include "game/ui/FighterUI.h"
#include "game/ui/PlayerActionUISlot.h"
#include "game/ui/PlayerUI.h"
#include "tests/game/enemy/EnemyFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The bars and the player's display are looked up once in the set-up, through plain pointers into
// the scene. A lookup that finds nothing leaves null, so tests assert a pointer before they use
// it.
class FightHudTest : public Fendra::Testing::EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        Build([this](Engine::Scene& scene) {
            Fendra::Scenes::BuildFightHud(scene, *fight, *player, *enemy, *inputs, nullptr);
        });
        Step();
        Engine::GameObject& hud = Engine::FindObjectOfType<Fendra::UI::GameUI>()->GetGameObject();
        // Each bar is sorted by the fighter it is bound to, so the order the search returns them
        // in does not matter. A bar bound to anything but the enemy lands in `playerBar`.
        for (auto* bar : hud.GetComponentsInChildren<Fendra::UI::FighterUI>()) {
            (bar->fighter == enemy ? enemyBar : playerBar) = bar->healthSlider;
        }
        ui = Engine::FindObjectOfType<Fendra::Player::PlayerUI>();
    }

    Engine::Slider* playerBar = nullptr;
    Engine::Slider* enemyBar = nullptr;
    Fendra::Player::PlayerUI* ui = nullptr;
};

TEST_F(FightHudTest, AHealthBarOvershootsTheNewRatioThenSettlesOnIt) {
    ASSERT_NE(enemyBar, nullptr);
    ASSERT_NE(playerBar, nullptr);
    EXPECT_FLOAT_EQ(enemyBar->Value(), 1.0f);
    // With no chance of a block the whole 32.5 lands. The bar is expected to settle on 0.5, so
    // that damage has to stay half of the enemy's full health, 65.
    enemy->blockState->blockChance = 0.0f;
    Hit(32.5f);
    // The dip below 0.5 lasts only part of the animation, so the lowest value is kept frame by
    // frame; the last reading alone would miss it.
    float lowest = 1.0f;
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        lowest = std::min(lowest, enemyBar->Value());
    }
    EXPECT_LT(lowest, 0.5f) << "out-back passes the new ratio";
    EXPECT_NEAR(enemyBar->Value(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(playerBar->Value(), 1.0f);
}

TEST_F(FightHudTest, ThePlayersDisplayFollowsTheGameAndTheGaugeFillsAsStaminaIsSpent) {
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->canvas->ActiveSelf()) << "hidden before the game";
    ASSERT_TRUE(game->StartGame());
    EXPECT_TRUE(ui->canvas->ActiveSelf());
    Step();
    EXPECT_FLOAT_EQ(ui->staminaSlider->FillAmount(), 0.0f) << "empty at full stamina";
    // The gauge shows the share spent, not the share left: using half of the maximum takes it from
    // 0 to about 0.5.
    Stamina().Use(Stamina().maxStamina * 0.5f);
    Step();
    EXPECT_NEAR(ui->staminaSlider->FillAmount(), 0.5f, 0.01f);

    // No frame runs between a change of state and its check, so the mark has to switch within the
    // `SetState` call itself.
    Stamina().SetState(Fendra::Player::PlayerStamina::State::Overheated);
    EXPECT_TRUE(ui->overheatImage->GetGameObject().ActiveSelf());
    Stamina().SetState(Fendra::Player::PlayerStamina::State::Normal);
    EXPECT_FALSE(ui->overheatImage->GetGameObject().ActiveSelf());

    // The failures come one frame apart, so the later punches begin while an earlier one still
    // plays. A punch adding 0.1 to a scale left at 1.05 would reach 1.15 and break the 1.1 limit
    // below.
    for (int failed = 0; failed < 3; ++failed) {
        Stamina().OnFailedToUse.Invoke();
        Step();
    }
    float largest = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        // The scale is read before the step, so the first reading is what the third failure's
        // frame left.
        largest = std::max(largest, ui->staminaSliderContainer->GetTransform().LocalScale().x);
        Step();
    }
    EXPECT_LE(largest, 1.1f + 1e-4f) << "each punch restarts from scale 1";
    EXPECT_FLOAT_EQ(ui->staminaSliderContainer->GetTransform().LocalScale().x, 1.0f);

    ASSERT_TRUE(game->LoseGame());
    EXPECT_FALSE(ui->canvas->ActiveSelf());
}

TEST_F(FightHudTest, ADodgeButtonIsRefusedWhileItsActionCoolsDown) {
    const std::vector<Fendra::UI::PlayerActionUISlot*> slots =
        Engine::FindObjectOfType<Fendra::Player::PlayerInputs>()
            ->GetGameObject()
            .GetComponentsInChildren<Fendra::UI::PlayerActionUISlot>();
    // This has to stop the test on failure, since `slots[0]` is read next.
    ASSERT_EQ(slots.size(), 2u);
    Fendra::UI::PlayerActionUISlot& slot = *slots[0];
    ASSERT_TRUE(slot.button->Interactable());
    slot.playerAction->Perform();
    Step();
    EXPECT_FALSE(slot.button->Interactable());
    EXPECT_LT(slot.fillImage->FillAmount(), 0.1f);
    // The fill is checked on the very frame the button comes back, so the two must finish
    // together.
    ASSERT_TRUE(RunUntil([&] { return slot.button->Interactable(); }, 600));
    EXPECT_FLOAT_EQ(slot.fillImage->FillAmount(), 1.0f);
}

} // namespace
