#pragma once
// The helpers every screen is built with, and the game's one palette and set of font sizes.
//
// Labels and pictures built here are no ray targets, so taps pass through them to whatever lies
// beneath (a button's own picture, or the fight); a button's picture is its touch area.

#include "engine/EngineFwd.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/OrientedPlacement.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace Fendra::Scenes {

namespace Palette {
inline constexpr glm::vec4 Ink{0.16f, 0.13f, 0.27f, 1.0f};
inline constexpr glm::vec4 Panel{1.0f, 1.0f, 1.0f, 0.85f};
// The panels of pages laid over other pages, which must not show through.
inline constexpr glm::vec4 Sheet{0.97f, 0.96f, 1.0f, 1.0f};
inline constexpr glm::vec4 Gold{1.0f, 0.78f, 0.2f, 1.0f};
inline constexpr glm::vec4 White{1.0f, 1.0f, 1.0f, 1.0f};
// The dark of the banner and the card's empty bar.
inline constexpr glm::vec4 Shade{0.16f, 0.13f, 0.27f, 0.92f};
// Laid over the fight behind a page that asks for the player's attention.
inline constexpr glm::vec4 Dim{0.06f, 0.05f, 0.12f, 0.6f};
// Lighter, for a page that leaves the scene behind it in view.
inline constexpr glm::vec4 Veil{0.06f, 0.05f, 0.12f, 0.3f};
// Buttons that go on with the game, and those that go back; both dark enough for their white captions
// to stand out 4.5:1.
inline constexpr glm::vec4 Go{0.13f, 0.52f, 0.22f, 1.0f};
inline constexpr glm::vec4 Back{0.33f, 0.38f, 0.8f, 1.0f};
inline constexpr glm::vec4 On{0.3f, 0.78f, 0.36f, 1.0f};
inline constexpr glm::vec4 Off{0.86f, 0.3f, 0.3f, 1.0f};
} // namespace Palette

namespace FontSize {
inline constexpr float Title = 150.0f;
inline constexpr float Heading = 96.0f;
inline constexpr float Button = 64.0f;
inline constexpr float Body = 56.0f;
inline constexpr float Small = 40.0f;
} // namespace FontSize

// The strip along the top of every page that holds the coins and the settings or pause button, from the
// screen's top edge down.
inline constexpr float TopBarHeight = 180.0f;

// An element pinned to a point of its parent (anchor and pivot alike).
Engine::GameObject& Element(Engine::GameObject& parent, std::string name, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size);

// Moves `object`, placed for a screen held upright, to `landscape` while the screen is wider than tall.
void InLandscape(Engine::GameObject& object, const UI::Placement& landscape);

// An element covering its parent.
Engine::GameObject& Stretched(Engine::GameObject& parent, std::string name);

// A label in the ink colour on `object`, in the display face at heading size and above (titles,
// banners, big numbers) and in the text face below.
Engine::Text& Label(Engine::GameObject& object, float fontSize, glm::vec2 alignment);

// Sets `text` in the display face, for a title or a figure smaller than a heading.
Engine::Text& InDisplayFace(Engine::Text& text);

// A centred label on a new element.
Engine::Text& Caption(Engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size, float fontSize, const std::string& text);

// A picture (or a built-in shape) tinted `color` on `object`.
Engine::Image& Picture(Engine::GameObject& object, const std::string& sprite, const glm::vec4& color);

// A clickable element: a rounded picture in `color` as its touch area, and a centred white caption.
Engine::Button& PlainButton(Engine::GameObject& parent, std::string name, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size, const std::string& caption,
                            const glm::vec4& color, float fontSize = FontSize::Button);

// A plain button with the framework's button component T on it (an action or menu button).
template <class T>
T& TextButton(Engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
              glm::vec2 size, const std::string& caption, const glm::vec4& color,
              float fontSize = FontSize::Button) {
    Engine::Button& button =
        PlainButton(parent, std::move(name), anchor, position, size, caption, color, fontSize);
    T& component = button.GetGameObject().template AddComponent<T>();
    component.button = &button;
    return component;
}

} // namespace Fendra::Scenes
