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
#include "game/ui/TapRefusalCue.h"

namespace Fendra::Scenes {
namespace {

constexpr int HudSortingOrder = -1;

// The health bars flank the screen's middle, the player's to the left: below the top bar, across a phone
// held upright; on a screen wider than tall, in the top bar between the coins and the pause button.
constexpr glm::vec2 HealthBarSize{420.0f, 44.0f};
constexpr float HealthBarsTop = -TopBarHeight - 10.0f;
constexpr float HealthBarsGap = 160.0f;
constexpr glm::vec2 HealthBarSizeInLandscape{480.0f, 52.0f};
constexpr float HealthBarsTopInLandscape = -84.0f;
constexpr float HealthBarsGapInLandscape = 60.0f;
constexpr float StaminaGaugeBottomInLandscape = 80.0f;
constexpr float DodgeHintBottomInLandscape = 170.0f;
constexpr float ZoneHintBottomInLandscape = 380.0f;
constexpr glm::vec2 StaminaGaugeSize{420.0f, 40.0f};
// Above the dodge buttons.
constexpr float StaminaGaugeBottom = 640.0f;
constexpr float BarInset = 6.0f;
constexpr float HintHeight = 130.0f;
constexpr float HintFontSize = 72.0f;
// Level with the dodge buttons' middle.
constexpr float DodgeHintBottom = 430.0f;
constexpr float ZoneHintBottom = 760.0f;

constexpr float TimingBarSize = 220.0f;
constexpr float TimingBarEdge = 8.0f;
constexpr glm::vec4 TimingBarTrack{0.07f, 0.06f, 0.16f, 1.0f};
// Both between a relative luminance of 0.12 and 0.3: at least 3:1 against the track and the white.
constexpr glm::vec4 TimingFillSmall{0.05f, 0.6f, 0.2f, 1.0f};
constexpr glm::vec4 TimingFillLarge{1.0f, 0.3f, 0.12f, 1.0f};

constexpr glm::vec4 PlayerHealth{0.3f, 0.85f, 0.4f, 1.0f};
constexpr glm::vec4 EnemyHealth{0.92f, 0.26f, 0.22f, 1.0f};
// The stamina gauge's heat: cool blue when rested, through amber, to red when spent.
constexpr glm::vec4 Cool{0.32f, 0.7f, 1.0f, 1.0f};
constexpr glm::vec4 Warm{1.0f, 0.78f, 0.2f, 1.0f};
constexpr glm::vec4 Hot{1.0f, 0.32f, 0.12f, 1.0f};
constexpr glm::vec4 Overheat{1.0f, 0.4f, 0.15f, 1.0f};
constexpr glm::vec4 OverheatPulse{1.0f, 0.9f, 0.75f, 1.0f};
constexpr float TapRingSize = 160.0f;
// Over the gauge, whose overheat it explains, and clear of the timing bar.
constexpr float OverheatHintBottom = 760.0f;

// A filled bar inside a frame; the bar spans the frame less its inset.
Engine::Image& FilledBar(Engine::GameObject& frame, const glm::vec4& color) {
    // The anchors sit in opposite corners of the frame, so the size delta is added to the frame's
    // size instead of being a size of its own. With an inset of 6 it is -12 each way, and the bar
    // follows if the frame's size is changed.
    Engine::GameObject& fill = frame.CreateChild("Fill");
    auto& rect = fill.UseTransform<Engine::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({-2.0f * BarInset, -2.0f * BarInset});
    Engine::Image& image = Picture(fill, "Rounded", color);
    image.SetFillMethod(Engine::ImageFillMethod::Horizontal);
    return image;
}

// `side` is -1 for the bar left of the middle, 1 for the one right of it.
Engine::RectTransform& HealthBar(Engine::GameObject& hud, const char* name, float side,
                                 FightingSystem::Fighter& fighter, const glm::vec4& color) {
    Engine::GameObject& frame =
        Element(hud, name, {0.5f, 1.0f}, {side * 0.5f * (HealthBarsGap + HealthBarSize.x), HealthBarsTop},
                HealthBarSize);
    InLandscape(frame, {{0.5f, 1.0f},
                        {side * 0.5f * (HealthBarsGapInLandscape + HealthBarSizeInLandscape.x),
                         HealthBarsTopInLandscape},
                        HealthBarSizeInLandscape});
    Picture(frame, "Rounded", Palette::Shade);
    auto& slider = frame.AddComponent<Engine::Slider>();
    slider.SetInteractable(false);
    slider.SetFillRect(&FilledBar(frame, color).GetGameObject().UseTransform<Engine::RectTransform>());
    auto& bar = frame.AddComponent<UI::FighterUI>();
    bar.fighter = &fighter;
    bar.healthSlider = &slider;
    return frame.UseTransform<Engine::RectTransform>();
}

void StaminaGauge(Engine::GameObject& hud, Player::PlayerController& player) {
    Engine::GameObject& display =
        Element(hud, "Player Display", {0.5f, 0.0f}, {0.0f, StaminaGaugeBottom}, StaminaGaugeSize);
    InLandscape(display, {{0.5f, 0.0f}, {0.0f, StaminaGaugeBottomInLandscape}, StaminaGaugeSize});
    Engine::GameObject& frame = Element(display, "Stamina", {0.5f, 0.5f}, {0.0f, 0.0f}, StaminaGaugeSize);
    auto& ui = hud.AddComponent<Player::PlayerUI>();
    ui.playerController = &player;
    ui.canvas = &display;
    ui.staminaSliderContainer = &Picture(frame, "Rounded", Palette::Shade);
    ui.staminaSlider = &FilledBar(frame, Cool);
    ui.heatColors = Engine::Gradient({{0.0f, Cool}, {0.6f, Warm}, {1.0f, Hot}});
    ui.overheatColor = OverheatPulse;
    Picture(Element(frame, "Icon", {0.0f, 0.5f}, {-64.0f, 0.0f}, {60.0f, 60.0f}), "Icon_Stamina",
            Palette::White);
    Engine::GameObject& overheat = Element(frame, "Overheat", {1.0f, 0.5f}, {64.0f, 0.0f}, {60.0f, 60.0f});
    ui.overheatImage = &Picture(overheat, "Icon_Warning", Overheat);
    overheat.SetActive(false);
    display.SetActive(false);
}

// The timing bar reads over any scene: a dark track ringed in white and then in black, so that one of
// the two rings stands out from whatever is behind; the zone a white band on the track, its edges
// ringed again over the fill; the fill a solid disc, dark enough to stand out from the white and light
// enough to stand out from the track, edged in the track's colour.
void TimingBar(Engine::GameObject& hud, Engine::RectTransform& healthBars) {
    Engine::GameObject& object = hud.CreateChild("Timing Bar");
    object.UseTransform<Engine::RectTransform>();
    auto& bar = object.AddComponent<UI::PerfectClick>();
    bar.canvasGroup = &object.AddComponent<Engine::CanvasGroup>();
    Engine::GameObject& area = Element(object, "Area", {0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(TimingBarSize));
    bar.area = &area.UseTransform<Engine::RectTransform>();
    // Over a fist raised high on a wide screen, it would reach into them.
    bar.keepBelow = &healthBars;
    bar.ringsBeyondArea = 2.0f * TimingBarEdge;
    const auto disc = [&](const char* name, const char* shape, float diameter, const glm::vec4& color) {
        return &Picture(Element(area, name, {0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(diameter)), shape, color);
    };
    disc("Outline", "Circle", TimingBarSize + 4.0f * TimingBarEdge, TimingBarTrack);
    disc("Rim", "Circle", TimingBarSize + 2.0f * TimingBarEdge, Palette::White);
    bar.borderImage = disc("Border", "Circle", TimingBarSize, TimingBarTrack);
    const float zoneOuter = (bar.perfectSize + bar.perfectSizeOffset) * TimingBarSize;
    const float zoneInner = (bar.perfectSize - bar.perfectSizeOffset) * TimingBarSize;
    bar.center = disc("Zone", "Circle", zoneOuter, Palette::White);
    disc("Zone Hole", "Circle", zoneInner, TimingBarTrack);
    bar.fillImage = disc("Fill", "Circle", TimingBarSize, Palette::White);
    Picture(
        Element(bar.fillImage->GetGameObject(), "Edge", {0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(TimingBarSize)),
        "Ring", TimingBarTrack);
    // A ring's edge is a tenth of its size thick, inwards: these two lie inside the band's edges.
    disc("Zone Outer Edge", "Ring", zoneOuter, Palette::White);
    disc("Zone Inner Edge", "Ring", zoneInner * 1.25f, Palette::White);
    bar.borderColor = TimingBarTrack;
    // In and out quickly: half seen, it reads half as well.
    bar.fadeOutDuration = 0.2f;
    bar.fillColor = Engine::Gradient({{0.0f, TimingFillSmall}, {1.0f, TimingFillLarge}});
}

// A hint across the middle of the screen, `bottom` above its bottom edge.
constexpr UI::Placement CentredHint(float bottom, float width) {
    return {{0.5f, 0.0f}, {0.0f, bottom}, {width, HintHeight}};
}

// A hint in a dark pill across the screen held upright, `y` above its bottom edge, and at `inLandscape`
// (as wide) on a turned screen; built hidden, it pops in when it shows. `seenValue` names the saved
// value that remembers it was seen.
UI::FirstTimeHints::Hint HintView(Engine::GameObject& hud, const char* name, float y,
                                  const UI::Placement& inLandscape, const char* text, const char* seenValue) {
    const float width = inLandscape.size.x;
    Engine::GameObject& view = Element(hud, name, {0.5f, 0.0f}, {0.0f, y}, {width, HintHeight});
    InLandscape(view, inLandscape);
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

void FirstTimeHints(Engine::GameObject& hud, EnemySystem::Enemy& enemy, Player::PlayerInputs& inputs,
                    Engine::GameObject* callToAction) {
    auto& hints = hud.AddComponent<UI::FirstTimeHints>();
    hints.enemy = &enemy;
    hints.inputs = &inputs;
    // In the place of the start page's call to action, so that a first start shows one of them.
    hints.tapToPunch = HintView(hud, "Tap To Punch Hint", CallToActionBottom, CallToActionInLandscape,
                                "Tap to punch", "TapToPunchHint");
    hints.tapToPunch.replaces = callToAction;
    // Between the dodge buttons, its arrows pointing at them.
    hints.dodge =
        HintView(hud, "Dodge Hint", DodgeHintBottom, CentredHint(DodgeHintBottomInLandscape, 500.0f),
                 "\u00ab Dodge! \u00bb", "DodgeHint");
    // On the enemy's body above the stamina gauge: well below the raised fist and the timing bar over
    // it.
    hints.timingZone =
        HintView(hud, "Timing Zone Hint", ZoneHintBottom, CentredHint(ZoneHintBottomInLandscape, 700.0f),
                 "Tap in the zone!", "TimingZoneHint");
    hints.overheated =
        HintView(hud, "Overheated Hint", OverheatHintBottom, CentredHint(ZoneHintBottomInLandscape, 980.0f),
                 "Overheated! Wait for it to cool", "OverheatedHint");
}

// A ring where a refused tap lifted, on top of the fight's display.
void TapRefusalCue(Engine::GameObject& hud, Player::PlayerInputs& inputs) {
    Engine::GameObject& layer = hud.CreateChild("Tap Cues");
    layer.UseTransform<Engine::RectTransform>();
    Engine::GameObject& ring = Element(layer, "Ring", {0.5f, 0.5f}, {0.0f, 0.0f}, {TapRingSize, TapRingSize});
    auto& cue = hud.AddComponent<UI::TapRefusalCue>();
    cue.inputs = &inputs;
    cue.ring = &Picture(ring, "Circle", Palette::White);
    ring.SetActive(false);
}

} // namespace

void BuildFightHud(Engine::Scene& scene, FightingSystem::FightingManager& fight,
                   Player::PlayerController& player, EnemySystem::Enemy& enemy, Player::PlayerInputs& inputs,
                   Engine::GameObject* callToAction) {
    Engine::GameObject& hud = scene.CreateGameObject("Fight HUD");
    hud.UseTransform<Engine::RectTransform>();
    // Beneath the interface's pages: a page that opens over the fight (pause, win, lose) covers it.
    hud.AddComponent<Engine::Canvas>().SetSortingOrder(HudSortingOrder);
    // Scaled as the pages are, so that the display and the pages over it keep their places together.
    hud.AddComponent<UI::FitCanvasToScreen>();
    hud.AddComponent<Engine::CanvasGroup>().SetBlocksRaycasts(false);
    hud.AddComponent<UI::GameUI>().fightingManager = &fight;
    Engine::RectTransform& healthBars = HealthBar(hud, "Player Health", -1.0f, player, PlayerHealth);
    HealthBar(hud, "Enemy Health", 1.0f, enemy, EnemyHealth);
    StaminaGauge(hud, player);
    TimingBar(hud, healthBars);
    FirstTimeHints(hud, enemy, inputs, callToAction);
    TapRefusalCue(hud, inputs);
}

} // namespace Fendra::Scenes
