#include "game/scenes/FightHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/modules/savevalue/SaveValueBool.h"
#include "framework/ui/animation/AnimateItemIdle.h"
#include "game/enemy/Enemy.h"
#include "game/player/PlayerController.h"
#include "game/scenes/InterfaceBuilders.h"
#include "game/scenes/SceneAssets.h"
#include "game/scenes/Screens.h"
#include "game/ui/FighterUI.h"
#include "game/ui/FirstTimeHints.h"
#include "game/ui/FitCanvasToScreen.h"
#include "game/ui/PerfectClick.h"
#include "game/ui/PlayerUI.h"

namespace Fendra::Scenes {
namespace {

constexpr int HudSortingOrder = -1;

constexpr glm::vec2 HealthBarSize{420.0f, 44.0f};
// Below the top bar.
constexpr float HealthBarsTop = -TopBarHeight - 10.0f;
constexpr float HealthBarsInset = 40.0f;
constexpr glm::vec2 StaminaGaugeSize{420.0f, 40.0f};
// Above the dodge buttons.
constexpr float StaminaGaugeBottom = 640.0f;
constexpr float BarInset = 6.0f;
constexpr float HintHeight = 130.0f;
constexpr float HintFontSize = 72.0f;
// Level with the dodge buttons' middle.
constexpr float DodgeHintBottom = 430.0f;
// Below the health bars and the score.
constexpr float ZoneHintTop = -330.0f;

constexpr glm::vec4 PlayerHealth{0.3f, 0.85f, 0.4f, 1.0f};
constexpr glm::vec4 EnemyHealth{0.92f, 0.26f, 0.22f, 1.0f};
constexpr glm::vec4 Stamina{0.32f, 0.7f, 1.0f, 1.0f};
constexpr glm::vec4 Overheat{1.0f, 0.4f, 0.15f, 1.0f};

// A filled bar inside a frame; the bar spans the frame less its inset.
Engine::Image& FilledBar(Engine::GameObject& frame, const glm::vec4& color) {
    Engine::GameObject& fill = frame.CreateChild("Fill");
    auto& rect = fill.UseTransform<Engine::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({-2.0f * BarInset, -2.0f * BarInset});
    Engine::Image& image = Picture(fill, "Rounded", color);
    image.SetFillMethod(Engine::ImageFillMethod::Horizontal);
    return image;
}

void HealthBar(Engine::GameObject& hud, const char* name, glm::vec2 corner, float x,
               FightingSystem::Fighter& fighter, const glm::vec4& color) {
    Engine::GameObject& frame = Element(hud, name, corner, {x, HealthBarsTop}, HealthBarSize);
    Picture(frame, "Rounded", Palette::Shade);
    auto& slider = frame.AddComponent<Engine::Slider>();
    slider.SetInteractable(false);
    slider.SetFillRect(&FilledBar(frame, color).GetGameObject().UseTransform<Engine::RectTransform>());
    auto& bar = frame.AddComponent<UI::FighterUI>();
    bar.fighter = &fighter;
    bar.healthSlider = &slider;
}

void StaminaGauge(Engine::GameObject& hud, Player::PlayerController& player) {
    Engine::GameObject& display =
        Element(hud, "Player Display", {0.5f, 0.0f}, {0.0f, StaminaGaugeBottom}, StaminaGaugeSize);
    Engine::GameObject& frame = Element(display, "Stamina", {0.5f, 0.5f}, {0.0f, 0.0f}, StaminaGaugeSize);
    auto& ui = hud.AddComponent<Player::PlayerUI>();
    ui.playerController = &player;
    ui.canvas = &display;
    ui.staminaSliderContainer = &Picture(frame, "Rounded", Palette::Shade);
    ui.staminaSlider = &FilledBar(frame, Stamina);
    Picture(Element(frame, "Icon", {0.0f, 0.5f}, {-64.0f, 0.0f}, {60.0f, 60.0f}), "Icon_Stamina",
            Palette::White);
    Engine::GameObject& overheat = Element(frame, "Overheat", {1.0f, 0.5f}, {64.0f, 0.0f}, {60.0f, 60.0f});
    ui.overheatImage = &Picture(overheat, "Icon_Warning", Overheat);
    overheat.SetActive(false);
    display.SetActive(false);
}

void TimingBar(Engine::GameObject& hud) {
    Engine::GameObject& object = hud.CreateChild("Timing Bar");
    object.UseTransform<Engine::RectTransform>();
    auto& bar = object.AddComponent<UI::PerfectClick>();
    bar.canvasGroup = &object.AddComponent<Engine::CanvasGroup>();
    Engine::GameObject& area = Element(object, "Area", {0.5f, 0.5f}, {0.0f, 0.0f}, {220.0f, 220.0f});
    bar.area = &area.UseTransform<Engine::RectTransform>();
    bar.fillImage = &Picture(Element(area, "Fill", {0.5f, 0.5f}, {0.0f, 0.0f}, {220.0f, 220.0f}), "Circle",
                             Palette::White);
    bar.borderImage = &Picture(Element(area, "Border", {0.5f, 0.5f}, {0.0f, 0.0f}, {220.0f, 220.0f}),
                               "Circle", Palette::White);
    bar.center = &Picture(Element(area, "Center", {0.5f, 0.5f}, {0.0f, 0.0f}, {56.0f, 56.0f}), "Circle",
                          Palette::Gold);
    bar.borderColor = {1.0f, 1.0f, 1.0f, 0.35f};
    bar.fillColor = Engine::Gradient({{0.0f, {0.3f, 0.95f, 0.4f, 0.85f}}, {1.0f, {1.0f, 0.3f, 0.2f, 0.85f}}});
}

// A hint in a dark pill, built hidden, that pops in when it shows. `seenValue` names the saved value
// that remembers it was seen.
UI::FirstTimeHints::Hint HintView(Engine::GameObject& hud, const char* name, glm::vec2 anchor, float y,
                                  float width, const char* text, const char* seenValue) {
    Engine::GameObject& view = Element(hud, name, anchor, {0.0f, y}, {width, HintHeight});
    Picture(view, "Rounded", Palette::Shade);
    Engine::Text& label = Caption(view, "Text", {0.5f, 0.5f}, {0.0f, 0.0f},
                                  {width - 40.0f, HintHeight - 20.0f}, HintFontSize, text);
    label.SetColor(Palette::Gold);
    auto& pop = view.AddComponent<Vantor::UI::Animation::AnimateItemIdle>();
    pop.duration = 0.3f;
    view.SetActive(false);
    using Vantor::Modules::SaveValueSystem::SaveValueBool;
    return {LoadRequired<SaveValueBool>(seenValue, "that hint is never shown"), &view, &label};
}

void FirstTimeHints(Engine::GameObject& hud, EnemySystem::Enemy& enemy, Engine::GameObject* callToAction) {
    auto& hints = hud.AddComponent<UI::FirstTimeHints>();
    hints.enemy = &enemy;
    // In the place of the start page's call to action, so that a first start shows one of them.
    hints.tapToPunch = HintView(hud, "Tap To Punch Hint", {0.5f, 0.0f}, CallToActionBottom,
                                CallToActionSize.x, "Tap to punch", "TapToPunchHint");
    hints.tapToPunch.replaces = callToAction;
    // Between the dodge buttons, its arrows pointing at them.
    hints.dodge = HintView(hud, "Dodge Hint", {0.5f, 0.0f}, DodgeHintBottom, 500.0f, "\u00ab Dodge! \u00bb",
                           "DodgeHint");
    // Along the top, clear of the enemy's fist and the timing bar over it.
    hints.timingZone = HintView(hud, "Timing Zone Hint", {0.5f, 1.0f}, ZoneHintTop, 700.0f,
                                "Tap in the zone!", "TimingZoneHint");
}

} // namespace

void BuildFightHud(Engine::Scene& scene, FightingSystem::FightingManager& fight,
                   Player::PlayerController& player, EnemySystem::Enemy& enemy,
                   Engine::GameObject* callToAction) {
    Engine::GameObject& hud = scene.CreateGameObject("Fight HUD");
    hud.UseTransform<Engine::RectTransform>();
    // Beneath the interface's pages: a page that opens over the fight (pause, win, lose) covers it.
    hud.AddComponent<Engine::Canvas>().SetSortingOrder(HudSortingOrder);
    // Scaled as the pages are, so that the display and the pages over it keep their places together.
    hud.AddComponent<UI::FitCanvasToScreen>();
    hud.AddComponent<Engine::CanvasGroup>().SetBlocksRaycasts(false);
    hud.AddComponent<UI::GameUI>().fightingManager = &fight;
    HealthBar(hud, "Player Health", {0.0f, 1.0f}, HealthBarsInset, player, PlayerHealth);
    HealthBar(hud, "Enemy Health", {1.0f, 1.0f}, -HealthBarsInset, enemy, EnemyHealth);
    StaminaGauge(hud, player);
    TimingBar(hud);
    FirstTimeHints(hud, enemy, callToAction);
}

} // namespace Fendra::Scenes
