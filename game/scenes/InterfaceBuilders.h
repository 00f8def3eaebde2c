#pragma once
// The helpers every screen is built with, and the game's one palette.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace Engine {
class GameObject;
class Image;
class Text;
} // namespace Engine

namespace Fendra::Scenes {

namespace Palette {
inline constexpr glm::vec4 Ink{0.16f, 0.13f, 0.27f, 1.0f};
inline constexpr glm::vec4 Panel{1.0f, 1.0f, 1.0f, 0.85f};
inline constexpr glm::vec4 Gold{1.0f, 0.78f, 0.2f, 1.0f};
inline constexpr glm::vec4 White{1.0f, 1.0f, 1.0f, 1.0f};
// The dark of the banner and the card's empty bar.
inline constexpr glm::vec4 Shade{0.16f, 0.13f, 0.27f, 0.92f};
} // namespace Palette

// An element pinned to a point of its parent (anchor and pivot alike).
Engine::GameObject& Element(Engine::GameObject& parent, std::string name, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size);

// A label in the ink colour on `object`.
Engine::Text& Label(Engine::GameObject& object, float fontSize, glm::vec2 alignment);

// A picture (or a built-in shape) tinted `color` on `object`.
Engine::Image& Picture(Engine::GameObject& object, const std::string& sprite, const glm::vec4& color);

} // namespace Fendra::Scenes
