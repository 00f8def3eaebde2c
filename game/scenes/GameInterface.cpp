#include "game/scenes/GameInterface.h"

#include "framework/modules/levels/CurrentLevelDisplay.h"
#include "framework/modules/score/ScoreDisplay.h"
#include "framework/modules/score/ScoreManager.h"
#include "framework/modules/wallet/WalletDisplay.h"
#include "framework/modules/wallet/WalletsManager.h"
#include "framework/ui/core/UIManager.h"
#include "framework/ui/core/WidgetManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace Fendra::Scenes {
namespace {

constexpr glm::vec4 Ink{0.16f, 0.13f, 0.27f, 1.0f};
constexpr glm::vec4 Panel{1.0f, 1.0f, 1.0f, 0.85f};

// An element pinned to a point of its parent (anchor and pivot alike).
Engine::GameObject& Element(Engine::GameObject& parent, std::string name, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size) {
    Engine::GameObject& object = parent.CreateChild(std::move(name));
    auto& rect = object.UseTransform<Engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

Engine::Text& Label(Engine::GameObject& object, float fontSize, glm::vec2 alignment) {
    auto& text = object.AddComponent<Engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    text.SetColor(Ink);
    return text;
}

void BuildMoney(Engine::GameObject& canvas) {
    Engine::GameObject& pill = Element(canvas, "Money", {0.0f, 1.0f}, {40.0f, -60.0f}, {300.0f, 100.0f});
    pill.AddComponent<Engine::Image>().SetSprite({"Rounded"});
    pill.GetComponent<Engine::Image>()->SetColor(Panel);
    Engine::GameObject& icon = Element(pill, "Coin", {0.0f, 0.5f}, {14.0f, 0.0f}, {72.0f, 72.0f});
    icon.AddComponent<Engine::Image>().SetSprite({"Icon_Coin"});

    Engine::GameObject& amount = Element(pill, "Amount", {1.0f, 0.5f}, {-24.0f, 0.0f}, {190.0f, 80.0f});
    Label(amount, 56.0f, {1.0f, 0.5f});
    auto& display = amount.AddComponent<Vantor::Modules::WalletSystem::WalletDisplay>();
    if (auto* wallets = Vantor::Modules::WalletSystem::WalletsManager::Instance())
        display.wallet = wallets->Money();
    display.animateWhenUpdated = true;
    display.iconToAnimate = &icon.GetTransform();
}

void BuildLevel(Engine::GameObject& canvas) {
    Engine::GameObject& level = Element(canvas, "Level", {0.5f, 1.0f}, {0.0f, -60.0f}, {420.0f, 100.0f});
    Label(level, 64.0f, {0.5f, 0.5f});
    auto& display = level.AddComponent<Vantor::Modules::LevelsSystem::CurrentLevelDisplay>();
    display.type =
        Vantor::Modules::LevelsSystem::CurrentLevelDisplay::CurrentLevelType::CurrentContinuesLevel;
    display.prefix = "Level ";
}

void BuildScore(Engine::GameObject& canvas) {
    Engine::GameObject& score = Element(canvas, "Score", {1.0f, 1.0f}, {-40.0f, -60.0f}, {260.0f, 100.0f});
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
}

} // namespace Fendra::Scenes
