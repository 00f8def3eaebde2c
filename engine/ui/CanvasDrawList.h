#pragma once
// What the interface looks like this frame, flattened for a renderer: every visible image and text of
// every active canvas, back to front (canvases by sorting order, then hierarchy order within each).
//
// Positions are screen pixels with the origin at the bottom-left corner, after the canvas has scaled
// its reference resolution to the screen. Colours carry the alpha of every enclosing canvas group.
// The views into names and texts stay valid until the interface changes, so draw in the same frame.

#include "engine/EngineFwd.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

namespace Engine {

enum class ImageFillMethod { None, Horizontal, Vertical, Radial360 };
// The interface's two faces: the display face for titles, banners and big numbers, the text face for
// the rest. The values index a renderer's faces.
enum class FontFace { Text, Display };
inline constexpr int FontFaceCount = 2;

struct CanvasDrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    // The element's rectangle before rotation, and its rotation in radians about `pivot`.
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 pivot{0.0f};
    float rotation = 0.0f;
    glm::vec4 color{1.0f};
    // Images: the sprite's name (empty for a plain rectangle; "Circle" and "Rounded" are built-in
    // shapes) and how much of it is filled. Horizontal fills from the left, vertical from the bottom,
    // radial clockwise from the top.
    std::string_view sprite;
    ImageFillMethod fillMethod = ImageFillMethod::None;
    float fillAmount = 1.0f;
    // Texts: the string, its face, its height in pixels, and where it sits in the rectangle (0 left or
    // bottom, 0.5 centred, 1 right or top).
    std::string_view text;
    FontFace face = FontFace::Text;
    float fontSize = 0.0f;
    glm::vec2 alignment{0.5f};
};

void BuildCanvasDrawList(SceneManager& scenes, glm::ivec2 screenSize, std::vector<CanvasDrawItem>& items);

} // namespace Engine
