/*
 * Builds two mirrored round buttons on the game page and hands them to the input component, which
 * sits on the canvas instead. Each button is a circular face with a radial fill and two labels
 * over it; a slot on the same object ties the button and the fill to the dodge action.
 */
#include "game/scenes/FightControls.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/DodgeAction.h"
#include "game/player/PlayerInputs.h"
#include "game/scenes/InterfaceBuilders.h"
#include "game/scenes/SceneAssets.h"
#include "game/ui/PlayerActionUISlot.h"

namespace Fendra::Scenes {
namespace {

constexpr glm::vec2 ButtonSize{230.0f, 230.0f};
// Clear of the shop's row along the bottom of the other pages, where thumbs rest between fights.
constexpr float ButtonsBottom = 380.0f;
constexpr float ButtonsInset = 36.0f;
// Low in the corners of a screen wider than tall, where the thumbs hold it.
constexpr float ButtonsBottomInLandscape = 120.0f;
constexpr float ButtonsInsetInLandscape = 60.0f;
constexpr glm::vec4 CoolDownFill{1.0f, 0.78f, 0.2f, 0.45f};

// A dodge button, with its action's cool-down filling round it.
Engine::Button& DodgeButton(Engine::GameObject& page, const char* name, glm::vec2 corner, float x,
                            const char* arrow) {
    Engine::GameObject& object = Element(page, name, corner, {x, ButtonsBottom}, ButtonSize);
    // Turns the landscape inset inwards from the corner: at x = 0 it gives +60, at x = 1 it gives
    // -60. The upright offset `x` needs no such step, as the caller passes it signed.
    const float side = corner.x < 0.5f ? 1.0f : -1.0f;
    InLandscape(object, {corner, {side * ButtonsInsetInLandscape, ButtonsBottomInLandscape}, ButtonSize});
    auto& button = object.AddComponent<Engine::Button>();
    Engine::Image& face = Picture(object, "Circle", Palette::Panel);
    face.SetRaycastTarget(true);
    button.SetTargetGraphic(&face);
    Engine::Image& fill =
        Picture(Element(object, "Cool-down", {0.5f, 0.5f}, {0.0f, 0.0f}, ButtonSize), "Circle", CoolDownFill);
    fill.SetFillMethod(Engine::ImageFillMethod::Radial360);
    // The fill is as large as the face and lies over it, so the face stays the one target for
    // taps.
    fill.SetRaycastTarget(false);
    auto& slot = object.AddComponent<UI::PlayerActionUISlot>();
    // `name` is both the object's name and the asset's: renaming a button here changes which
    // action it loads.
    slot.playerAction = LoadRequired<Player::DodgeAction>(name, "its button shows no cool-down");
    slot.button = &button;
    slot.fillImage = &fill;
    Label(Element(object, "Arrow", {0.5f, 0.5f}, {0.0f, 18.0f}, {200.0f, 120.0f}), 110.0f, {0.5f, 0.5f})
        .SetText(arrow);
    Label(Element(object, "Title", {0.5f, 0.0f}, {0.0f, 34.0f}, {200.0f, 44.0f}), 36.0f, {0.5f, 0.5f})
        .SetText("DODGE");
    return button;
}

} // namespace

Player::PlayerInputs& BuildFightControls(Engine::GameObject& canvas, Engine::GameObject& gamePage) {
    auto& inputs = canvas.AddComponent<Player::PlayerInputs>();
    inputs.dodgeLeftButton = &DodgeButton(gamePage, "Dodge Left", {0.0f, 0.0f}, ButtonsInset, "\u00ab");
    inputs.dodgeRightButton = &DodgeButton(gamePage, "Dodge Right", {1.0f, 0.0f}, -ButtonsInset, "\u00bb");
    return inputs;
}

} // namespace Fendra::Scenes
