/*
 * Builds two mirrored round buttons and hands both to the input component it adds to the same
 * canvas, so the input reads its dodges from buttons that already exist.
 */
#include "game/scenes/FightControls.h"

#include "game/player/PlayerInputs.h"
#include "game/scenes/InterfaceBuilders.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Fendra::Scenes {
namespace {

constexpr glm::vec2 ButtonSize{230.0f, 230.0f};
// Clear of the shop's row along the bottom.
constexpr float ButtonsBottom = 380.0f;
constexpr float ButtonsInset = 36.0f;

// `corner` serves as anchor and pivot alike, so `x` is the gap between the button and its side of
// the screen: 36 on the left, -36 on the right. The arrow sits 18 above the middle, leaving room
// for the title 34 above the lower edge.
Engine::Button& DodgeButton(Engine::GameObject& canvas, const char* name, glm::vec2 corner, float x,
                            const char* arrow) {
    Engine::GameObject& object = Element(canvas, name, corner, {x, ButtonsBottom}, ButtonSize);
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&Picture(object, "Circle", Palette::Panel));
    Label(Element(object, "Arrow", {0.5f, 0.5f}, {0.0f, 18.0f}, {200.0f, 120.0f}), 110.0f, {0.5f, 0.5f})
        .SetText(arrow);
    Label(Element(object, "Title", {0.5f, 0.0f}, {0.0f, 34.0f}, {200.0f, 44.0f}), 36.0f, {0.5f, 0.5f})
        .SetText("DODGE");
    return button;
}

} // namespace

void BuildFightControls(Engine::GameObject& canvas) {
    auto& inputs = canvas.AddComponent<Player::PlayerInputs>();
    inputs.dodgeLeftButton = &DodgeButton(canvas, "Dodge Left", {0.0f, 0.0f}, ButtonsInset, "\u00ab");
    inputs.dodgeRightButton = &DodgeButton(canvas, "Dodge Right", {1.0f, 0.0f}, -ButtonsInset, "\u00bb");
}

} // namespace Fendra::Scenes
