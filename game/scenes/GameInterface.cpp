/*
 * Puts the whole interface of the game scene on one canvas: the money, level and score displays
 * along the top, then the shop, the skin card and the fight's controls. The money and score
 * displays take their data from the framework's managers while they are being built, so those
 * services have to exist before this scene is.
 */
#include "game/scenes/GameInterface.h"

#include "framework/modules/levels/CurrentLevelDisplay.h"
#include "framework/modules/score/ScoreDisplay.h"
#include "framework/modules/score/ScoreManager.h"
#include "framework/modules/wallet/WalletDisplay.h"
#include "framework/modules/wallet/WalletsManager.h"
#include "framework/ui/core/UIManager.h"
#include "framework/ui/core/WidgetManager.h"
#include "game/scenes/FightControls.h"
#include "game/scenes/InterfaceBuilders.h"
#include "game/scenes/SkinCard.h"
#include "game/scenes/UpgradeShop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Fendra::Scenes {
namespace {

// The pill is 300 wide. The coin takes 14 to 86 from its left edge, and the amount, 190 wide and
// 24 in from the right, starts at 86 too, so a wider coin would run into the number.
void BuildMoney(Engine::GameObject& canvas) {
    Engine::GameObject& pill = Element(canvas, "Money", {0.0f, 1.0f}, {40.0f, -60.0f}, {300.0f, 100.0f});
    Picture(pill, "Rounded", Palette::Panel);
    Engine::GameObject& icon = Element(pill, "Coin", {0.0f, 0.5f}, {14.0f, 0.0f}, {72.0f, 72.0f});
    Picture(icon, "Icon_Coin", Palette::White);

    Engine::GameObject& amount = Element(pill, "Amount", {1.0f, 0.5f}, {-24.0f, 0.0f}, {190.0f, 80.0f});
    Label(amount, 56.0f, {1.0f, 0.5f});
    auto& display = amount.AddComponent<Vantor::Modules::WalletSystem::WalletDisplay>();
    // Looked up once, at build time. With no manager yet, the display is left without a wallet.
    if (auto* wallets = Vantor::Modules::WalletSystem::WalletsManager::Instance())
        display.wallet = wallets->Money();
    display.animateWhenUpdated = true;
    // The coin is what moves when the amount changes, not the number.
    display.iconToAnimate = &icon.GetTransform();
}

void BuildLevel(Engine::GameObject& canvas) {
    Engine::GameObject& level = Element(canvas, "Level", {0.5f, 1.0f}, {0.0f, -60.0f}, {420.0f, 100.0f});
    Label(level, 64.0f, {0.5f, 0.5f});
    auto& display = level.AddComponent<Vantor::Modules::LevelsSystem::CurrentLevelDisplay>();
    display.type =
        Vantor::Modules::LevelsSystem::CurrentLevelDisplay::CurrentLevelType::CurrentContinuesLevel;
    // The space at the end keeps the word and the number apart.
    display.prefix = "Level ";
}

void BuildScore(Engine::GameObject& canvas) {
    Engine::GameObject& score = Element(canvas, "Score", {1.0f, 1.0f}, {-40.0f, -60.0f}, {260.0f, 100.0f});
    // Aligned to the right, so a longer score grows towards the middle and not off the screen.
    Label(score, 48.0f, {1.0f, 0.5f});
    auto& display = score.AddComponent<Vantor::Modules::ScoreSystem::ScoreDisplay>();
    if (auto* scores = Vantor::Modules::ScoreSystem::ScoreManager::Instance())
        display.scoreData = scores->MainScore();
}

} // namespace

void BuildGameInterface(Engine::Scene& scene) {
    Engine::GameObject& root = scene.CreateGameObject("Interface");
    root.UseTransform<Engine::RectTransform>();
    root.AddComponent<Engine::Canvas>();
    root.CreateChild("Widgets").AddComponent<Vantor::UI::Core::WidgetManager>();
    root.AddComponent<Vantor::UI::Core::UIManager>();
    BuildMoney(root);
    BuildLevel(root);
    BuildScore(root);
    BuildUpgradeShop(root);
    BuildSkinCard(root);
    BuildFightControls(root);
}

} // namespace Fendra::Scenes
